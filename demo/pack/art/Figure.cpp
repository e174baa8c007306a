/*
 * Draws a person or a beast in one pose, or a weapon by itself, from small path pieces and the
 * layer's colours. paintFigure fits a view of the figure's own space, where the ground is y = 0
 * and up is negative, into the box; the Figure then takes its pose from poseOf and paints part
 * after part from back to front. The parts share the pen, whose transform builds up from hips to
 * neck to head, so the order of calls decides both what covers what and which space a part is
 * drawn in.
 */
#include "demo/pack/art/Painters.h"
#include "demo/pack/art/Poses.h"
#include "demo/pack/art/Wardrobe.h"

namespace wuxia::demo {

namespace {

constexpr Ink kOutline = rgb(0x2e1c1e);
constexpr Spot kHips{0, -35};
// Measured from the hips, as the head centre below is from the neck. Upright, unshifted and with
// head=1, the head's centre is at x = 0 + 1 + 1 = 2 and y = -35 - 33 - 21 = -89.
constexpr Spot kNeck{1, -33};
constexpr Spot kHeadCentre{1, -21};

/// The part of a figure's own space that fills the box: at least so many units wide and high, about this point.
struct View {
    Spot extent;
    Spot centre;
};

// A width of 1 leaves the height to decide the scale: in a box of 300 by 480, "stage" gives
// min(300 / 1, 480 / 240) = 2. Only "full" also has to fit in width.
const std::map<std::string_view, View> kViews = {{"stage", {{1, 240}, {0, -84}}},
                                                 {"full", {{130, 156}, {-2, -72}}},
                                                 {"half", {{1, 118}, {2, -84}}},
                                                 {"bust", {{1, 88}, {1, -92}}}};
const std::map<std::string_view, View> kBeastViews = {{"stage", {{1, 240}, {0, -84}}},
                                                      {"full", {{136, 124}, {0, -52}}},
                                                      {"half", {{1, 100}, {14, -52}}},
                                                      {"bust", {{1, 80}, {28, -56}}}};

struct Expression {
    /// How far the brows dip towards the nose, and how much of the eye the lid covers.
    double frown;
    double lid;
    // A path in the head's space. paintHead strokes it unless pain or a strike opens the mouth.
    std::string_view mouth;
};

const std::map<std::string_view, Expression> kExpressions = {{"calm", {1.2, 0.22, "M5 16.5Q8 17.5 11 16.3"}},
                                                             {"bright", {-0.6, 0, "M4 15Q8 19.5 12 15"}},
                                                             {"fierce", {3.4, 0.3, "M4 17.5Q8 15 12 17"}},
                                                             {"sly", {2, 0.45, "M4 17Q10 18 13 14.5"}},
                                                             {"serene", {-1, 1, "M4 15.5Q8 18.5 12 15.5"}}};

/// Paints one figure in one pose, from the back to the front.
class Figure {
public:
    // Line widths are in figure units and shrink more slowly than the scale grows, so a large
    // figure has thicker lines, though not in proportion: at scale 4 a line is 0.78 units wide, or
    // 3.1 in the box, against 1.45 at scale 1. The scale must be above 0.
    Figure(const Canvas& canvas, double scale)
        : m_canvas(canvas), m_pen(canvas.pen), m_line(1.45 / std::pow(scale, 0.45))
    {}

    void paintPerson();
    void paintBeast();
    void paint(const Pieces& pieces);

private:
    Ink tone(std::string_view name) const;
    void shape(Ink ink);
    void enterTorso();
    void enterHead();
    void paintShadowAndQi();
    void paintBehind();
    void paintLeg(Spot hip, Spot foot, double shade);
    void paintRobe();
    void paintArm(Spot shoulder, Spot hand, double shade);
    void paintWeapon();
    void paintTrail();
    void paintHead();
    void paintEye(Spot centre, double inward, double width);

    const Canvas& m_canvas;
    Pen& m_pen;
    double m_line;
    // Set at the start of paintPerson and paintBeast, before a part reads it. paint, shape and
    // tone don't use it, which lets the lone weapon go without a pose.
    Pose m_pose;
};

// Resolves a colour name that may be an argument of the layer, keeping the suffix. With
// trim=cream, "trim-10" becomes "cream-10"; "slate-45" stays as it is when no argument is called
// slate.
Ink Figure::tone(std::string_view name) const
{
    const std::string_view base = name.substr(0, name.find_first_of("+-/"));
    return m_canvas.inkOf(m_canvas.has(base) ? m_canvas.text(base) + std::string(name.substr(base.size()))
                                             : std::string(name));
}

/// Fills the current path, lit from the upper right, and outlines it.
void Figure::shape(Ink ink)
{
    Spot low, high;
    // The extents cover the path without its stroke and leave it in place for the fill. With x
    // from 0 to 40, the light below runs from x = 28 at the top to x = 12 at the bottom.
    cairo_path_extents(m_pen.cairo(), &low.x, &low.y, &high.x, &high.y);
    const Paint lit({std::lerp(low.x, high.x, 0.7), low.y}, {std::lerp(low.x, high.x, 0.3), high.y},
                    {ink.lighter(0.16), ink, ink.darker(0.2)});
    m_pen.ink(lit, kOutline.mixed(ink, 0.12), m_line);
}

void Figure::paint(const Pieces& pieces)
{
    for (const Piece& piece : pieces) {
        m_pen.path(piece.path);
        // A piece without a tone is a bare line, an outlined one gets the shading of shape, and
        // the rest are flat fills.
        if (piece.tone.empty())
            m_pen.stroke(kOutline.faded(0.75), m_line * 0.8);
        else if (piece.outlined)
            shape(tone(piece.tone));
        else
            m_pen.fill(tone(piece.tone));
    }
}

void Figure::enterTorso()
{
    // Moving to the hips before turning makes the body lean about the hips. The change stays on
    // the pen until the caller's saved state is restored.
    m_pen.translate(kHips + m_pose.shift).rotate(m_pose.lean);
}

void Figure::enterHead()
{
    // Must follow enterTorso, because the neck is given in torso space. Without pain the head
    // turns back against the lean, and in pain it drops further with it: a lean of 10 leaves the
    // head at 5.2 when pain is 0 and at 13.2 when it is 1. Scaling at the neck keeps a larger head
    // attached there.
    m_pen.translate(kNeck)
        .rotate(m_pose.lean * (m_pose.pain - 0.6) * 0.8)
        .scale(m_canvas.number("head"))
        .translate(kHeadCentre);
}

void Figure::paintShadowAndQi()
{
    // Follows the body sideways but not up or down, so the shadow stays on the ground during a
    // leap.
    const Spot ground{m_pose.shift.x, 0};
    if (m_canvas.text("view") == "stage")
        m_pen.ellipse(ground, {38, 10})
            .fill(Paint::radial(ground, {38, 10}, {kSoot.faded(0.4), kSoot.faded(0.3), kSoot.faded(0)}));
    if (m_pose.power < 0.05)
        return;
    const Ink qi = tone("qi").faded(m_pose.power);
    const Spot centre = m_pose.shift + Spot{0, -62};
    m_pen.ellipse(centre, {66, 80})
        .fill(Paint::radial(centre, {66, 80}, {qi.lighter(0.6), qi.faded(0.6), qi.faded(0)}));
    m_pen.ellipse(ground, Spot{54, 13} * m_pose.power).stroke(qi.lighter(0.4), 2.5);
    // Seeded by time, so the rays of qi flicker to new places as the animation runs.
    Dice dice(m_canvas.time * 100);
    for (int ray = 0; ray < 9; ++ray) {
        const Spot foot = ground + Spot{dice.around(52), -dice.between(0, 70)};
        m_pen.leaf(foot, foot - Spot{0, 20}, foot - Spot{0, dice.between(30, 55)}, 2.5).fill(qi.lighter(0.6));
    }
}

void Figure::paintBehind()
{
    // Returns the pen to figure space at the end, which paintLeg needs next.
    const auto saved = m_pen.save();
    enterTorso();
    if (m_canvas.has("cape")) {
        const double stream = 16 * m_pose.wind;
        m_pen.move({-11, -32})
            .bend({-26 - stream / 2, -14}, {-36 - stream, 27 - stream})
            .bend({-24, 22}, {-16 - stream / 2, 31 - stream / 2});
        m_pen.bend({0, 24}, {20 - stream, 26}).line({12, -32}).close();
        shape(tone("cape"));
    }
    enterHead();
    // Swings the hair about the point (-10, -22) of the head's space, by 13 degrees for one unit
    // of wind.
    m_pen.translate({-10, -22}).rotate(m_pose.wind * 13).translate({10, 22});
    paint(m_canvas.choice("hair", kHairstyles).tail);
}

void Figure::paintLeg(Spot hip, Spot foot, double shade)
{
    const Spot ankle = foot + Spot{0, -9};
    // The control point moves forward by what the distance from hip to ankle falls short of 29. A
    // hip at (6, -33) over a foot at (6, 0) has its ankle 24 away, so the knee bends by 5; from 29
    // on the leg is straight.
    const Spot knee = (hip + ankle) * 0.5 + Spot{std::max(0.0, 29 - std::hypot(ankle.x - hip.x, ankle.y - hip.y)), 0};
    // The wide dark stroke shows m_line beyond each side of the coloured one laid over it, which
    // outlines the leg.
    m_pen.move(hip).bend(knee, ankle).stroke(kOutline, 11 + 2 * m_line);
    m_pen.move(hip).bend(knee, ankle).stroke(tone("trousers").darker(shade), 11);
    const auto saved = m_pen.save();
    // A lifted foot tips by 3 degrees per unit of height, up to 30 degrees at 10 units.
    m_pen.translate(foot).rotate(std::min(30.0, -foot.y * 3));
    paint({{"slate-45", "M-5 -12L5 -12L5 -6Q12 -6 12 0L-6 0Z"}, {"cream", "M-6 -1L12 -1L12 1L-6 1Z", false}});
}

void Figure::paintRobe()
{
    // The hips stand 35 above the ground, so a gown's hem is 6 above it. When the body sinks by 10
    // the hem shortens to 19 and stays at that height; a leap doesn't lengthen it.
    const double hem = m_canvas.number("gown") > 0 ? 29 - std::max(0.0, m_pose.shift.y) : 14;
    const double flare = 14 + hem * 0.32;
    const double stream = m_pose.wind * hem * 0.3;
    // Wind carries the back corner outwards and lifts it, while the front corner moves much less.
    const Spot back{-flare - stream, hem - std::abs(stream) * 0.5};
    const Spot front{flare - stream * 0.3, hem - 1};
    const Spot sag{0, hem + 6};
    m_pen.move({-12, -5}).bend({-17, 6}, back).bend(sag, front).bend({16, 6}, {12, -5}).close();
    shape(tone("robe"));
    m_pen.move(back).bend(sag, front).line(front + Spot{-1.3, -4}).bend(sag - Spot{0, 4}, back + Spot{1.6, -4}).close();
    shape(tone("trim"));
    m_pen.move({2, -3}).line({-3 - stream / 2, hem + 2.5}).line({10 - stream / 2, hem + 2}).line({6, -3}).close();
    shape(tone("trim").lighter(0.15));
    m_pen.move({-8, 2}).line({-12 - stream / 2, hem - 5}).stroke(tone("robe").darker(0.35), m_line * 0.7);

    paint({{"robe", "M-8 -34Q-16 -31 -15 -20L-12 -4L13 -4L15 -20Q16 -31 9 -34Z"},
           {"skin", "M-5 -35L8 -35L2 -24Z"},
           {"trim", "M-9 -33L-4 -35L4 -24L1 -19Z"},
           {"trim", "M11 -33L7 -35L-8 -11L-2 -9Z"}});
    paint(m_canvas.choice("gear", kGear));
    m_pen.leaf({-8, -4}, {-16 - stream, 2}, {-15 - 2.2 * stream - hem * 0.3, hem * 0.75 - stream}, 5);
    shape(tone("sash"));
    paint({{"sash", "M-13 -10Q0 -7 14 -10L14 -3Q0 0 -13 -3Z"}, {"gold", "M4 -10L8 -5.5L4 -1L0 -5.5Z"}});
}

void Figure::paintArm(Spot shoulder, Spot hand, double shade)
{
    const Spot reach = hand - shoulder;
    // The minimum keeps the sleeve from folding into itself when the hand comes close to the
    // shoulder.
    const double length = std::max(8.0, std::hypot(reach.x, reach.y));
    const auto saved = m_pen.save();
    // The arm is drawn along the x axis and turned to the hand. Mirroring it when the hand is
    // behind keeps the sleeve drooping downwards, since a half turn alone would put the droop on
    // top.
    m_pen.translate(shoulder).rotate(std::atan2(reach.y, reach.x) * 360 / kTurn).scale(1, reach.x < 0 ? -1 : 1);
    const double cuff = length - 3;
    const double droop = m_canvas.number("gown") > 0 ? 12 : 5;
    // The hand comes first, so the sleeve and the cuff cover the wrist.
    m_pen.circle({length + 1, 0}, 4.6);
    shape(tone("skin"));
    m_pen.move({0, -5}).line({cuff, -5}).line({cuff, droop}).bend({cuff / 2, droop + 2}, {0, 5}).bend({-7, 0}, {0, -5});
    shape(tone("robe").darker(shade));
    m_pen.rect({cuff - 3.5, -5.5}, {4, droop + 6}, 1.5);
    shape(tone("trim"));
}

void Figure::paintWeapon()
{
    const auto saved = m_pen.save();
    m_pen.translate(m_pose.weaponHand).rotate(m_pose.weaponAngle);
    paint(m_canvas.choice("weapon", kWeapons));
    // A fist over the grip, painted after the weapon so that the hand seems to close round it.
    m_pen.circle({}, 4.6);
    shape(tone("skin"));
}

void Figure::paintTrail()
{
    if (m_pose.trail < 0.05)
        return;
    const Ink qi = tone("qi").faded(std::min(1.0, m_pose.trail));
    const Spot pivot{8, -28};
    if (m_canvas.has("throws")) {
        // A thrower gets a glow ahead of the palm that grows with the trail, in place of the
        // blade's sweep.
        const Spot palm = m_pose.weaponHand + Spot{22, 0};
        const Spot radii = Spot{30, 30} * m_pose.trail;
        return m_pen.ellipse(palm, radii)
            .fill(Paint::radial(palm, radii, {qi.lighter(0.9), qi.faded(0.7), qi.faded(0)}));
    }
    // The sweep is a crescent from 95 degrees behind the blade to 4 degrees ahead of it. Its outer
    // edge runs from tail to tip and its inner edge back again, and the ink brightens towards the
    // tip.
    const Spot tail = pivot + polar(m_pose.weaponAngle - 95, 84);
    const Spot tip = pivot + polar(m_pose.weaponAngle + 4, 92);
    m_pen.move(tail).bend(pivot + polar(m_pose.weaponAngle - 45, 135), tip).line(pivot + polar(m_pose.weaponAngle, 56));
    m_pen.bend(pivot + polar(m_pose.weaponAngle - 42, 102), tail)
        .fill({tail, tip, {qi.faded(0), qi.faded(0.8), qi.lighter(0.8)}});
}

void Figure::paintEye(Spot centre, double inward, double width)
{
    const Expression& mood = m_canvas.choice("face", kExpressions);
    const bool woman = m_canvas.text("sex") == "f";
    const double frown = mood.frown + 1.5 * std::min(1.0, m_pose.trail + m_pose.power);
    const auto saved = m_pen.save();
    // After this, positive x points to the nose for either eye, so one set of shapes serves both;
    // width narrows the eye on the far side of the face.
    m_pen.translate(centre).scale(inward * width, 1);
    if (!m_canvas.has("beast"))
        m_pen.leaf({-6, -9 - frown * 0.4}, {0, -10.5}, {5, -8.5 + frown * 0.8}, woman ? 1.2 : 2.6)
            .ink(tone("locks").darker(0.2), kOutline, 0.3);
    if (m_pose.pain > 0.5)
        return m_pen.path("M-4 -4L4 0L-4 3").stroke(kOutline, 1.9);
    if (mood.lid >= 1)
        return m_pen.path("M-5 1Q0 -4 5 1").stroke(kOutline, 1.8);

    // The upper lid runs from y = -6 when wide open to 1 when shut; "calm", with 0.22, gives
    // -4.46.
    const double top = -6 + 7 * mood.lid;
    const Spot outer{-5.6, top + 2.2 - frown * 0.5};
    const Spot inner{5, top + 2 + frown * 0.5};
    // Begins the path of the upper lid. It is used twice, first closed by the lower curves as a
    // clip and later stroked alone as the lash line.
    const auto lid = [&]() -> Pen& { return m_pen.move(outer).bend({0, top - 2}, inner); };
    {
        // Ends the clip with this block, so the lash line can extend beyond the eye's opening.
        const auto unclipped = m_pen.save();
        lid().bend({5.5, 5.5}, {0, 5.5}).bend({-5.5, 5.5}, outer).clip();
        m_pen.wash(kWhite);
        // Mirroring a second time cancels the first, so the irises and highlights of both eyes
        // shift the same way instead of towards the nose.
        m_pen.scale(inward, 1)
            .ellipse({0.9, 0}, {3.9, 5.6})
            .fill({{0, -4}, {0, 6}, {kSoot, tone("iris"), tone("iris").lighter(0.45)}});
        m_pen.ellipse({1, -0.2}, {1.7, 2.6}).fill(kSoot);
        m_pen.circle({2.4, top + 3}, 1.3).fill(kWhite);
    }
    lid().stroke(kOutline, woman ? 2 : 1.6);
    if (woman)
        m_pen.move(outer).line(outer + Spot{-1.8, -1.6}).stroke(kOutline, 1.3);
}

void Figure::paintHead()
{
    const auto saved = m_pen.save();
    enterHead();
    const Ink skin = tone("skin");
    m_pen.path("M-24 -4C-25 -34 27 -34 26 -4C28 10 20 22 6 23C-10 23 -23 15 -24 -4Z")
        .ink(Paint::radial({9, 4}, {36, 32}, {skin.lighter(0.25), skin, skin.mixed(kVermilion, 0.2)}), kOutline,
             m_line);
    const Ink blush = rgb(0xf0705f).faded(m_canvas.text("sex") == "f" ? 0.55 : 0.25);
    for (Spot cheek : {Spot{-8, 13}, Spot{20, 12.5}})
        m_pen.ellipse(cheek, {6, 4}).fill(Paint::radial(cheek, {6, 4}, {blush, blush.faded(0)}));
    paintEye({-3.5, 5}, 1, 1);
    paintEye({17, 5}, -1, 0.86);
    m_pen.path("M9 10.5L9.6 11.8").stroke(skin.darker(0.35), m_line * 0.7);
    if (m_pose.pain + m_pose.trail > 0.5)
        paint({{"red-20", "M4 15L12 15Q11 21 8 20.5Q5 21 4 15Z"}});
    else
        m_pen.path(m_canvas.choice("face", kExpressions).mouth).stroke(kVermilion.darker(0.3), m_line * 0.9);
    paint(m_canvas.choice("beard", kBeards));
    paint(m_canvas.choice("mask", kMasks));
    paint(m_canvas.choice("hair", kHairstyles).front);
    // The ear goes over the front hair but under the hat.
    paint({{"skin", "M-20 2C-28 -3 -29 11 -20 11"}});
    paint(m_canvas.choice("hat", kHats));
}

void Figure::paintPerson()
{
    m_pose = poseOf(m_canvas);
    paintShadowAndQi();
    paintBehind();
    const Spot hips = kHips + m_pose.shift;
    // The legs are drawn before enterTorso because the feet are given in figure space: they stay
    // planted while the body leans.
    paintLeg(hips + Spot{6, 2}, m_pose.frontFoot, 0.2);
    paintLeg(hips + Spot{-6, 2}, m_pose.backFoot, 0);
    // Not saved, so the parts from here on are in torso space; paintHead relies on that.
    enterTorso();
    paintTrail();
    // The weapon arm lies behind the robe and the weapon in front of it, so paintWeapon has to
    // paint the fist again.
    paintArm({10, -27}, m_pose.weaponHand, 0.15);
    paintRobe();
    paintWeapon();
    paintArm({-11, -27}, m_pose.freeHand, 0);
    paintHead();
}

void Figure::paintBeast()
{
    const Breed& breed = m_canvas.choice("beast", kBreeds);
    m_pose = poseOf(m_canvas);
    paintShadowAndQi();
    const Spot body = Spot{-4, -33} + Spot{m_pose.shift.x * 1.5, m_pose.shift.y * 0.7};
    // Reuses a person's foot positions, drawn in to 0.4 of their sideways reach and 0.7 of their
    // height, so beasts need no poses of their own.
    const auto leg = [&](double x, Spot foot, double shade) {
        const Spot paw{body.x + x + foot.x * 0.4 - m_pose.shift.x * 0.4, foot.y * 0.7 - 5};
        m_pen.move(body + Spot{x, 4}).line(paw).stroke(kOutline, 12 + 2 * m_line);
        m_pen.move(body + Spot{x, 4}).line(paw).stroke(tone("robe").darker(shade), 12);
        m_pen.ellipse(paw + Spot{2, 1}, {8, 4.5});
        shape(tone("robe").darker(shade - 0.1));
    };
    // Far legs come first and darker. Legs on a diagonal share a foot of the pose, as in a trot:
    // frontFoot moves the far hind and the near fore leg, backFoot the other two.
    leg(-9, m_pose.frontFoot, 0.35);
    leg(25, m_pose.backFoot * -0.3 + Spot{0, m_pose.backFoot.y}, 0.35);
    leg(-18, m_pose.backFoot, 0.15);
    leg(10, m_pose.frontFoot, 0.15);
    m_pen.translate(body).rotate(m_pose.lean * 0.5);
    paint(breed.tail);
    m_pen.ellipse({}, {33, 20});
    shape(tone("robe"));
    paint(breed.coat);
    // Counted from the body's centre, since the transform above is still in force; the head
    // therefore follows the body's lean and adds its own.
    m_pen.translate({28, -20}).rotate(m_pose.lean * 0.4);
    paint(breed.ears);
    m_pen.ellipse({}, {24, 21});
    shape(tone("robe"));
    paintEye({-2, -2}, 1, 0.85);
    paintEye({16, -3}, -1, 0.7);
    paint(breed.face);
    for (double claw : {-9.0, 0.0, 9.0})
        m_pen.leaf({42 + claw, -26}, {64 + claw, -2}, {50 + claw, 34}, 4)
            .fill(tone("qi").lighter(0.5).faded(m_pose.trail));
}

void paintFigure(const Canvas& canvas)
{
    const bool beast = canvas.has("beast");
    const View& view = canvas.choice("view", beast ? kBeastViews : kViews);
    const double scale = std::min(canvas.size.x / view.extent.x, canvas.size.y / view.extent.y);
    // Read from the last step to the first: the view's centre goes to the origin, is scaled, and
    // lands in the middle of the box.
    canvas.pen.translate(canvas.centre()).scale(scale).translate(view.centre * -1);
    Figure figure(canvas, scale);
    beast ? figure.paintBeast() : figure.paintPerson();
}

/// A weapon alone, lying along the box's rising diagonal.
void paintWeapon(const Canvas& canvas)
{
    // The pieces are first joined into one path to measure the weapon, and that path is cleared
    // again before the painting starts.
    const Pieces& pieces = canvas.choice("kind", kWeapons);
    for (const Piece& piece : pieces)
        canvas.pen.path(piece.path);
    Spot low, high;
    cairo_path_extents(canvas.pen.cairo(), &low.x, &low.y, &high.x, &high.y);
    cairo_new_path(canvas.pen.cairo());
    // The factor 1.45 is a little over the square root of 2, so the length nearly fills the
    // diagonal, less an allowance for the weapon's thickness. The minimum of 1 avoids a division
    // by zero.
    const double scale = 1.45 * canvas.side() / std::max(1.0, high.x - low.x + 0.6 * (high.y - low.y));
    // Turns the weapon about the middle of its extents and thickens it by a quarter across its
    // length.
    canvas.pen.translate(canvas.centre()).rotate(-45).scale(scale, scale * 1.25).translate((low + high) * -0.5);
    Figure(canvas, scale * 2).paint(pieces);
}

} // namespace

std::vector<Painter> figurePainters()
{
    return {{"figure",
             "pose=stand view=full robe=blue trim=cream sash=red trousers=slate gown=0 cape gear=none hair=topknot "
             "locks=#302a38 hat=none beard=none mask=none face=calm iris=wood skin=skin sex=m weapon=none blade=silver "
             "qi=sky head=1 beast throws build=1",
             paintFigure},
            {"weapon", "kind=sword blade=silver sash=red", paintWeapon}};
}

} // namespace wuxia::demo
