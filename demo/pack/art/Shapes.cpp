/*
 * Paints simple shapes, paper grain and a brush stroke into the box of a canvas. The table from
 * shapePainters ties each name to its arguments and its function. The shapes that can have an
 * outline build a path on the pen, inset by marginOf, and leave it to finish, which fills and
 * outlines it. The arc, the grain and the swash use up their paths themselves and take no outline.
 */
#include "demo/pack/art/Painters.h"

namespace wuxia::demo {

namespace {

void finish(const Canvas& canvas)
{
    canvas.pen.ink(canvas.paint("fill"), canvas.paint("stroke"), canvas.length("width"));
}

/// How far a shape must stay from the edge of its box for its outline to lie inside.
Spot marginOf(const Canvas& canvas)
{
    // A stroke straddles its path, so half of it falls outside: a width of 3 needs a margin of
    // 1.5.
    const double margin = canvas.text("stroke") == "none" ? 0 : canvas.length("width") / 2;
    return {margin, margin};
}

void paintRect(const Canvas& canvas)
{
    // Where the curve of a corner is pulled to, along the diagonal and in radii.
    static const std::map<std::string_view, double> kCorners = {{"round", 0}, {"cut", 0.5}, {"notch", 0.95}};
    // With a radius of 10, "cut" puts the control point at (5, 5) from the corner, right on the
    // line between the curve's ends, which makes a straight bevel. "notch" puts it at (9.5, 9.5),
    // beyond that line, so the corner bows inwards.
    const double pull = canvas.choice("corner", kCorners);
    const Spot low = marginOf(canvas);
    const Spot high = canvas.size - low;
    const double r = std::min(canvas.length("radius"), canvas.side() / 2 - low.x);
    const double p = r * pull;
    if (pull == 0) {
        canvas.pen.rect(low, high - low, r);
    } else {
        // Runs clockwise from the left end of the top left corner; the final close draws the left
        // side.
        canvas.pen.move({low.x, low.y + r}).bend({low.x + p, low.y + p}, {low.x + r, low.y});
        canvas.pen.line({high.x - r, low.y}).bend({high.x - p, low.y + p}, {high.x, low.y + r});
        canvas.pen.line({high.x, high.y - r}).bend({high.x - p, high.y - p}, {high.x - r, high.y});
        canvas.pen.line({low.x + r, high.y}).bend({low.x + p, high.y - p}, {low.x, high.y - r}).close();
    }
    finish(canvas);
}

void paintEllipse(const Canvas& canvas)
{
    canvas.pen.ellipse(canvas.centre(), canvas.centre() - marginOf(canvas));
    finish(canvas);
}

void paintPath(const Canvas& canvas)
{
    {
        // The path is built in units of a hundredth of the box, but the scale must be gone before
        // finish, or the outline would be stretched with it. Cairo keeps the path itself when the
        // transformation is restored.
        const auto saved = canvas.pen.save();
        const Spot room = canvas.size - marginOf(canvas) * 2;
        canvas.pen.translate(marginOf(canvas)).scale(room.x / 100, room.y / 100).path(canvas.text("d"));
    }
    finish(canvas);
}

void paintPolygon(const Canvas& canvas)
{
    // Outer and inner corners alternate, so 5 points make 10 corners.
    const int count = 2 * std::max(2.0, canvas.number("points"));
    const Spot radii = canvas.centre() - marginOf(canvas);
    // Without "inner", the inner corners fall on the middles of the sides and the shape is a
    // regular polygon: for 5 points the factor is cos 36°, about 0.81.
    const double inner = canvas.has("inner") ? canvas.number("inner") : std::cos(kTurn / count);
    std::vector<Spot> corners;
    for (int index = 0; index < count; ++index) {
        const Spot step = polar(360.0 * index / count - 90, index % 2 ? inner : 1);
        corners.push_back(canvas.centre() + Spot{step.x * radii.x, step.y * radii.y});
    }
    canvas.pen.polygon(corners);
    finish(canvas);
}

/// A sweep along the box's ellipse that swells towards its head, like the trail of a blade.
void paintArc(const Canvas& canvas)
{
    constexpr int kSteps = 40;
    const double from = canvas.number("from");
    const double to = canvas.number("to");
    const double thickness = canvas.length("thick");
    std::vector<Spot> corners(2 * kSteps + 2);
    for (int step = 0; step <= kSteps; ++step) {
        const double share = 1.0 * step / kSteps;
        const Spot way = polar(std::lerp(from, to, share), 1);
        corners[step] = canvas.centre() + Spot{way.x * canvas.size.x / 2, way.y * canvas.size.y / 2};
        // The inner edge is stored backwards from the end, so that the array runs along one edge
        // and returns along the other. The thickness is 0 at both ends and greatest where
        // share^1.7 is 0.5, about two thirds of the way.
        corners[2 * kSteps + 1 - step] = corners[step] - way * (thickness * std::sin(std::pow(share, 1.7) * kTurn / 2));
    }
    canvas.pen.polygon(corners).fill(canvas.paint("fill"));
}

/// The fibres and stains of hand-made paper.
void paintGrain(const Canvas& canvas)
{
    Dice dice(canvas.number("seed"));
    const Ink ink = canvas.ink("color");
    const double area = canvas.size.x * canvas.size.y;
    // Braces guarantee that x is drawn before y; as arguments of an ordinary call the two draws
    // could come in either order.
    const auto anywhere = [&] { return Spot{dice.between(0, canvas.size.x), dice.between(0, canvas.size.y)}; };
    // The counts follow the area: a box of 400 by 300 gets 12 stains and 343 fibres.
    for (int stain = 0; stain < 2 + area / 12000; ++stain) {
        const Spot centre = anywhere();
        const Spot radii{dice.between(30, 90), dice.between(15, 50)};
        canvas.pen.ellipse(centre, radii).fill(Paint::radial(centre, radii, {ink.faded(0.45), ink.faded(0)}));
    }
    for (int fibre = 0; fibre < area / 350; ++fibre) {
        const Spot from = anywhere();
        const Spot to = from + Spot{dice.around(7), dice.around(2.5)};
        canvas.pen.move(from).line(to).stroke(ink.faded(dice.between(0.2, 0.8)), 0.7);
    }
}

/// One pass of a wide, half-dry brush from left to right.
void paintSwash(const Canvas& canvas)
{
    constexpr int kBristles = 46;
    Dice dice(canvas.number("seed"));
    const auto [width, height] = canvas.size;
    for (int bristle = 0; bristle < kBristles; ++bristle) {
        const double across = 2.0 * bristle / (kBristles - 1) - 1;
        // 0 for the middle bristle and 1 for the outermost, which therefore start later and end
        // sooner.
        const double edge = across * across;
        const double y = height * (0.5 + across * 0.42);
        const Spot from{height * (0.06 + edge * 0.35 + dice.between(0, 0.12)), y + height * 0.02};
        const Spot to{width * (0.99 - edge * 0.12 - dice.between(0, 0.16)), y + dice.around(height * 0.03)};
        const Spot middle{width * 0.3, y + across * height * 0.06};
        canvas.pen.leaf(from, middle, to, height * 0.09).fill(canvas.paint("fill"));
        // Bristles lie about 0.019 of the height apart and these lines are 0.03 wide, so they
        // overlap into a solid body. Further right only the tapering leaves go on.
        canvas.pen.move(from).line({width * 0.6, y}).stroke(canvas.paint("fill"), height * 0.03);
    }
}

} // namespace

std::vector<Painter> shapePainters()
{
    // "inner" is listed without a value, which is why paintPolygon asks whether it is there.
    return {{"rect", "fill=none radius=0 stroke=none width=1.5 shade=down corner=round", paintRect},
            {"ellipse", "fill=none stroke=none width=1.5 shade=down", paintEllipse},
            {"path", "d fill=none stroke=none width=1.5 shade=down", paintPath},
            {"polygon", "points=5 inner fill=gold stroke=none width=1.5 shade=down", paintPolygon},
            {"arc", "fill=white from=0 to=180 thick=10% shade=down", paintArc},
            {"grain", "color=brown/14 seed=1", paintGrain},
            {"swash", "fill=ink/80 seed=1 shade=across", paintSwash}};
}

} // namespace wuxia::demo
