/*
 * Paints mountains, mist, meadows, cliffs, water and a map-like country, and lists these painters
 * together with the one for trees. One set of dice, started from the seed argument, is handed by
 * reference through the helpers, so an added or removed draw changes what is painted after it.
 * Outlines come from noise that depends on position and seed alone, which lets the same edge be
 * computed again wherever it is needed. Within a scene, distant things are painted first and
 * nearer ones over them.
 */
#include "demo/pack/art/Painters.h"
#include "demo/pack/art/Trees.h"

namespace wuxia::demo {

namespace {

/// Smooth noise from -1 to 1 with a wavelength of about 2.
double ripple(double x, double seed)
{
    // Whole numbers have fixed random values, each from dice of its own, and the points between
    // are blended. Neighbouring cells share the value at their border, so the curve has no jumps.
    // At x = 2.25 the share is 0.25 and its eased weight 0.156.
    const double cell = std::floor(x);
    const double share = x - cell;
    return std::lerp(Dice(cell + seed * 977).around(1), Dice(cell + 1 + seed * 977).around(1),
                     share * share * (3 - 2 * share));
}

double roughness(double x, double seed)
{
    // Three ripples of rising frequency, whose weights add up to 1, so the sum stays within -1 to
    // 1.
    return ripple(x, seed) * 0.6 + ripple(x * 2.3, seed + 1) * 0.28 + ripple(x * 6.1, seed + 2) * 0.12;
}

struct Crag {
    // The middle of the bottom edge; the crag rises from here towards smaller y.
    Spot foot;
    Spot size;
};

std::vector<Spot> ridgeOf(const Crag& crag, Dice& dice)
{
    constexpr int kSteps = 70;
    // A whole number, so that the ridge has a noise pattern of its own among the seeds of ripple.
    const double seed = std::floor(dice.between(0, 1e4));
    const double skew = dice.between(0.75, 1.35);
    const double bluntness = dice.between(1.7, 2.8);
    std::vector<Spot> ridge;
    for (int step = 0; step <= kSteps; ++step) {
        const double share = 1.0 * step / kSteps;
        // Is 1 at both ends and 0 at the summit. The skew moves the summit to between about 40 and
        // 60 per cent of the width.
        const double off = std::abs(2 * std::pow(share, skew) - 1);
        const double bulk = std::pow(1 - std::pow(off, bluntness), 2.2);
        // The roughness is scaled by the root of the bulk, so it dies out at the ends and the
        // ridge meets the foot line there. The height can reach 0.88 + 0.16 = 1.04 of the crag's
        // size.
        const double height = bulk * 0.88 + 0.16 * std::sqrt(bulk) * roughness(share * 9, seed);
        ridge.push_back(crag.foot + Spot{(share - 0.5 + 0.012 * ripple(share * 22, seed)) * crag.size.x,
                                         -std::max(0.0, height) * crag.size.y});
    }
    return ridge;
}

/// The strokes that run down from a ridge and give rock its folds, and the moss dots along it.
void paintFolds(Pen& pen, const Crag& crag, const std::vector<Spot>& ridge, const Paint& ink, Dice& dice)
{
    // Leaves out six points at either end, where the slope is too low for folds. Adding to the
    // index, rather than subtracting from the unsigned size, also holds for a short ridge.
    for (size_t index = 6; index + 6 < ridge.size(); ++index) {
        const Spot from = ridge[index];
        const double length = (crag.foot.y - from.y) * dice.between(0.15, 0.6);
        // Runs from about -0.5 at the left end to 0.5 at the right. Folds start a little inwards
        // and lean outwards as they fall, and the left slope gets about twice as many as shade.
        const double outward = (from.x - crag.foot.x) / crag.size.x;
        const Spot start = from + Spot{-outward * dice.between(0, 30), dice.between(0, 0.5) * length};
        const Spot to = start + Spot{length * (outward * 0.5 + dice.around(0.12)), length};
        if (dice.chance(outward < 0 ? 0.75 : 0.35))
            pen.leaf(start, (start + to) * 0.5 + Spot{dice.around(length * 0.15), 0}, to,
                     dice.between(0.8, 2 + length * 0.05))
                .fill(ink);
        // Moss grows in patches: three points of the ridge in a row get three dots each, and the
        // next six get none.
        for (int dot = 0; dot < 3 && index % 9 < 3; ++dot)
            pen.ellipse(from + Spot{dice.around(5), dice.between(-2, 7)}, {dice.between(1.5, 4), dice.between(1, 2)})
                .fill(ink);
    }
}

void paintCrag(const Canvas& canvas, const Crag& crag, Dice& dice)
{
    Pen& pen = canvas.pen;
    const Ink color = canvas.ink("color").darker(dice.between(0, 0.1));
    const Ink base = canvas.ink("base");
    const double detail = canvas.number("detail");
    // The opacity at the foot: 0 lets the crag dissolve, 1 keeps it solid down to the base.
    const double solid = canvas.number("solid");
    const Spot top = crag.foot - Spot{0, crag.size.y};
    const std::vector<Spot> ridge = ridgeOf(crag, dice);
    pen.polygon(ridge).fill(
        {top, crag.foot, {color.darker(0.12), color, color.mixed(base, 0.55), base.faded(0.85), base.faded(solid)}});
    // Without detail the dice for the folds aren't drawn either, so the crags painted after this
    // one take other shapes than they would with it.
    if (detail <= 0)
        return;
    const Ink line = color.darker(0.65).faded(detail);
    paintFolds(pen, crag, ridge, {top, crag.foot, {line.faded(0.4), line.faded(0.3), line.faded(0.1 * solid)}}, dice);
    const Paint outline(top, crag.foot, {line.faded(0.9), line.faded(0.6), line.faded(0.5 * solid)});
    // Stroked piece by piece, because the width changes along the ridge, between 0.3 and 2.3, like
    // a brush line.
    for (size_t index = 1; index < ridge.size(); ++index)
        pen.move(ridge[index - 1]).line(ridge[index]).stroke(outline, 1.3 + ripple(index * 0.3, crag.foot.x));
}

/// Mountains that stand on the box's bottom edge and dissolve there into mist.
void paintPeaks(const Canvas& canvas)
{
    Dice dice(canvas.number("seed"));
    // At least one mountain, which also keeps the pitch below from dividing by zero. A single one
    // stands in the middle at full height, without random offsets.
    const int count = std::max(1.0, canvas.number("count"));
    const double pitch = canvas.size.x / count;
    std::vector<Crag> crags;
    for (int index = 0; index < count; ++index) {
        const double height = canvas.size.y * (count == 1 ? 1 : dice.between(0.5, 1));
        const Crag summit{{pitch * (index + 0.5 + (count == 1 ? 0 : dice.around(0.35))), canvas.size.y},
                          {count == 1 ? pitch * 0.8 : pitch * dice.between(1, 1.5), height}};
        crags.push_back(summit);
        // Gives the summit a shoulder on either side and a third, lower crag near the middle. For
        // the shoulders the height factor is 0.6 + 0.5 = 1.1, which makes them 0.44 to 0.77 of the
        // summit's height.
        for (double side : {-1.0, 1.0, dice.around(0.6)})
            crags.push_back({summit.foot + Spot{side * summit.size.x * dice.between(0.14, 0.28), 0},
                             {summit.size.x * dice.between(0.5, 0.7),
                              height * dice.between(0.4, 0.7) * (0.6 + 0.5 * std::abs(side))}});
    }
    // The tallest come first, so lower crags stand in front of them.
    std::ranges::stable_sort(crags, std::greater(), [](const Crag& crag) { return crag.size.y; });
    for (const Crag& crag : crags)
        paintCrag(canvas, crag, dice);
}

void paintMist(const Canvas& canvas)
{
    Dice dice(canvas.number("seed"));
    const Ink ink = canvas.ink("color");
    for (int index = 0; index < canvas.number("count"); ++index) {
        // The centre lies between 0.3 and 0.7 of the height and the upright radius is at most 0.3,
        // so a patch doesn't cross the top or bottom edge.
        const Spot radii{canvas.size.y * dice.between(1, 2.6), canvas.size.y * dice.between(0.12, 0.3)};
        const Spot centre{dice.between(0, canvas.size.x), canvas.size.y * dice.between(0.3, 0.7)};
        canvas.pen.ellipse(centre, radii).fill(Paint::radial(centre, radii, {ink, ink.faded(0.5), ink.faded(0)}));
    }
}

void paintTuft(Pen& pen, Spot root, double height, Ink ink, Dice& dice)
{
    for (int blade = -2; blade <= 2; ++blade) {
        // Five blades fan out from the root, the outer ones leaning furthest.
        const Spot tip = root + Spot{blade * height * 0.3, -height * dice.between(0.5, 1)};
        pen.leaf(root + Spot{blade * 1.2, 0}, {root.x + blade, tip.y + height * 0.3}, tip, height * 0.11).fill(ink);
    }
}

/// Tufts, pebbles and streaks of light, which grow towards the viewer.
void paintTurf(const Canvas& canvas, Dice& dice)
{
    Pen& pen = canvas.pen;
    const Ink dark = canvas.inks("fill").back().darker(0.45);
    // One mark for every 1700 square units, so a box of 800 by 340 gets 160. They are scattered
    // over the whole box, and the callers set a clip first to hold them on the land.
    for (int index = 0; index < canvas.size.x * canvas.size.y / 1700; ++index) {
        // Serves as both position and size: 0.03 is far off, at the top, and 1 is close, at the
        // bottom.
        const double near = dice.between(0.03, 1);
        const Spot at{dice.between(0, canvas.size.x), near * canvas.size.y};
        const Spot half{dice.between(14, 70) * (0.5 + near), 0};
        // Of the marks 14 per cent are tufts; 12 per cent of the rest, about 10 in all, are
        // pebbles, and the others are streaks.
        if (dice.chance(0.14))
            paintTuft(pen, at, 5 + near * 11, canvas.ink("grass").faded(dice.between(0.5, 0.9)), dice);
        else if (dice.chance(0.12))
            pen.ellipse(at, Spot{dice.between(2, 6), 2.2} * (0.5 + near)).ink(dark.lighter(0.45), dark.faded(0.5), 0.8);
        else
            pen.leaf(at - half, at + Spot{0, dice.around(5)}, at + half, dice.between(1, 9) * (0.4 + near))
                .fill(dice.chance(0.5) ? dark.faded(0.08) : kWhite.faded(0.09));
    }
}

/// Land seen from a little above, with an uneven far edge.
void paintGround(const Canvas& canvas)
{
    Dice dice(canvas.number("seed"));
    const double swell = canvas.length("swell");
    // Starts with the bottom right and bottom left corners; the far edge then runs from left to
    // right, and closing the polygon leads back to the first corner.
    std::vector<Spot> edge = {canvas.size, {0, canvas.size.y}};
    // Goes one step beyond the width so that the edge reaches the right side: a width of 100 ends
    // at 104.
    for (double x = 0; x < canvas.size.x + 8; x += 8)
        edge.push_back({x, swell * (1 + roughness(x / 190, canvas.number("seed")))});
    canvas.pen.polygon(edge).clip();
    canvas.pen.wash(canvas.paint("fill"));
    paintTurf(canvas, dice);
}

/// One pillar of a cliff, lit from the left. It hangs from `top`, its centre, and narrows to a ledge there.
void paintPillar(const Canvas& canvas, Spot top, Spot size, Dice& dice)
{
    Pen& pen = canvas.pen;
    const double seed = std::floor(dice.between(0, 1e4));
    // Pillars left of the middle lean left and those on the right lean right, by up to 0.08 for
    // each unit of depth, so the cliff spreads as it falls.
    const double splay = (top.x / canvas.size.x - 0.5) * 0.16;
    const auto side = [&](double across, double down) {
        // The width grows from 60 per cent at the top to its full value 0.4 * 22 = 8.8 units
        // below.
        const double half = size.x / 2 * std::min(1.0, 0.6 + down * size.y / 22);
        // Depends on the side and the depth alone, so the bands that share the edge at -1 or 1
        // follow exactly the same outline.
        const double wobble = 4.5 * roughness(down * size.y / 20, seed + across * 7);
        return top + Spot{across * half + wobble + splay * down * size.y, down * size.y};
    };
    // Traces a strip of the pillar, up its left edge and down its right one. The fractions run
    // from -1, the left outline, to 1, the right.
    const auto band = [&](double left, double right) -> Pen& {
        for (int step = 20; step >= -20; --step)
            pen.line(side(step > 0 ? left : right, std::abs(step) / 20.0));
        return pen;
    };
    const double solid = canvas.number("solid");
    // The gradient covers the whole box rather than the pillar, so pillars of different heights
    // fade at the same level.
    const auto fading = [&](Ink upper, Ink lower) {
        return Paint({}, {0, canvas.size.y},
                     {upper, upper, upper.mixed(lower, 0.6), lower.faded(0.7 + 0.3 * solid), lower.faded(solid)});
    };
    const Ink rock = canvas.ink("color").mixed(canvas.ink("base"), dice.between(0, 0.4)).lighter(dice.between(0, 0.1));
    const Ink line = canvas.ink("color").darker(0.65);

    band(-1, 1).fill(fading(rock, canvas.ink("base")));
    // Shade on the right and a highlight on the left make the pillar look round.
    band(dice.between(0.1, 0.6), 1).fill(fading(line.faded(0.3), line.faded(0.16)));
    band(-1, dice.between(-0.7, -0.4)).fill(fading(kWhite.faded(0.16), kWhite.faded(0.08)));
    band(-1, 1).stroke(fading(line.faded(0.75), line.faded(0.4)), 1.1);
    // One crack for each 16 units of height begun: a pillar of 100 gets 7.
    for (int crack = 0; crack < size.y / 16; ++crack) {
        const Spot from = side(dice.around(0.8), dice.between(0.05, 0.7));
        pen.leaf(from, from + Spot{dice.around(4), 9}, from + Spot{dice.around(4), dice.between(12, 30)}, 1.5)
            .fill(fading(line.faded(0.35), line.faded(0.15)));
    }
    const Ink moss = canvas.ink("grass");
    for (int dot = 0; dot < 9; ++dot)
        pen.ellipse(top + Spot{dice.around(size.x * 0.4), dice.between(-1, 6)},
                    {dice.between(2, 6), dice.between(1.5, 3)})
            .fill(fading(moss.lighter(dice.between(0, 0.3)), moss.faded(0.6)));
}

/// A lawn that is "top" deep, on cliffs that fill the rest of the box.
void paintMesa(const Canvas& canvas)
{
    Pen& pen = canvas.pen;
    const double seed = canvas.number("seed");
    Dice dice(seed);
    const Spot radii{canvas.size.x * 0.43, canvas.number("top") / 2};
    const Spot centre{canvas.size.x / 2, radii.y * 1.1};
    const auto rim = [&](double degrees) {
        const Spot way = polar(degrees, 1);
        // Shifting the noise for the far half gives it another shape than the near one. The factor
        // of way.y brings the roughness to 0 at the flanks, where the halves meet, so the rim
        // closes without a step.
        const double rough = roughness(way.x * 4 + (way.y < 0 ? 20 : 0), seed) * std::abs(way.y);
        return centre + Spot{way.x * radii.x, way.y * radii.y * (1 + 0.28 * rough)};
    };

    // From the flanks inwards, the tall pillars first and then the buttresses before them.
    for (const double drop : {0.0, 0.25, 0.5})
        for (double off = radii.x - 12 + drop * 26; off > -10; off -= dice.between(14, 26))
            for (const double side : {-1.0, 1.0}) {
                // Finds the near edge of the lawn above this pillar. The first offset for the
                // deepest row is the radius - 12 + 13, so the ratio is capped at 1 to stay in the
                // range of acos.
                const double edge = rim(std::acos(std::min(1.0, off / radii.x) * side) * 360 / kTurn).y;
                // Pillars at the flanks end higher than those in the middle, so the foot of the
                // cliff curves like the lawn's near edge.
                const double height = canvas.size.y - (centre.y + radii.y - edge) * 0.6 - edge;
                // Tall pillars start 3 units above the rim, where the lawn covers their tops.
                // Buttresses start about a quarter or half of the way down, and fewer than half of
                // them are painted.
                const double start = drop > 0 ? height * (drop + dice.around(0.14)) : -3;
                if (drop == 0 || dice.chance(0.45))
                    paintPillar(canvas, {centre.x + side * off, edge + start}, {dice.between(28, 44), height - start},
                                dice);
            }

    std::vector<Spot> lawn;
    for (int degrees = 0; degrees < 360; degrees += 2)
        lawn.push_back(rim(degrees));
    const Ink grass = canvas.ink("grass");
    // Clumps of grass hang over the near edge and hide the joint with the cliff. A radius of 200
    // gives steps of 0.9 degrees, or 200 clumps.
    for (double degrees = 0; degrees < 180; degrees += 180 / radii.x)
        pen.ellipse(rim(degrees) + Spot{0, dice.between(0, 5)}, {dice.between(3, 7), dice.between(2, 5)})
            .fill(grass.darker(dice.between(0, 0.3)));
    // Stroked before the clip, which would cut off the outer half of the line.
    pen.polygon(lawn).stroke(grass.darker(0.3).faded(0.7), 2);
    pen.polygon(lawn).clip();
    // The lawn's near edge lies at about 1.1 + 1 = 2.1 radii from the top, so the gradient just
    // spans it.
    pen.wash({{}, {0, 2.2 * radii.y}, canvas.inks("fill")});
    paintTurf(canvas, dice);
}

void paintWater(const Canvas& canvas)
{
    Dice dice(canvas.number("seed"));
    const Ink ink = canvas.ink("color");
    // The top is clear and the colour deepens downwards, so the far water melts into what lies
    // behind it.
    canvas.pen.rect({}, canvas.size)
        .fill({{}, {0, canvas.size.y}, {ink.lighter(0.6).faded(0), ink.lighter(0.45), ink.lighter(0.2), ink}});
    for (int index = 0; index < canvas.size.x * canvas.size.y / 900; ++index) {
        const double near = dice.between(0.15, 1);
        const Spot at{dice.between(0, canvas.size.x), near * canvas.size.y};
        const Spot half{dice.between(8, 46) * (0.4 + near), 0};
        canvas.pen.leaf(at - half, at - Spot{0, 2}, at + half, 1.4)
            .fill(dice.chance(0.6) ? kWhite.faded(0.4) : ink.darker(0.4).faded(0.25));
    }
}

double riverAt(const Canvas& canvas, double x)
{
    const double share = x / canvas.size.x;
    const double seed = canvas.number("seed");
    // Gives one height for each x from the seed alone, so paintRiver and paintRanges agree on the
    // course without passing it on. With seed 1 the river crosses the middle at about 0.56 of the
    // box's height.
    return canvas.size.y *
           (0.62 + (share - 0.5) * 0.45 * std::cos(seed * 2.4) + 0.11 * std::sin(share * 8 + seed * 1.7));
}

void paintRiver(const Canvas& canvas, Dice& dice)
{
    const Ink water = canvas.ink("river").mixed(rgb(0x7fb4c4), 0.6);
    std::vector<Spot> banks;
    // Begins and ends outside the box, which hides the strokes across the river's two ends.
    for (double x = -10; x < canvas.size.x + 10; x += 6) {
        const double half = canvas.size.y * (0.028 + 0.012 * roughness(x / 60, 1));
        // Upper points go in at the front and lower ones at the back, so the list forms a closed
        // ring without crossing itself.
        banks.insert(banks.begin(), {x, riverAt(canvas, x) - half});
        banks.push_back({x, riverAt(canvas, x) + half});
    }
    canvas.pen.polygon(banks).stroke(canvas.ink("base").darker(0.3).faded(0.3), 9);
    canvas.pen.polygon(banks).ink(water.lighter(0.2), water.darker(0.45).faded(0.7), 1.3);
    for (double x = 0; x < canvas.size.x; x += 13) {
        const double off = dice.around(canvas.size.y * 0.018);
        // Each point of a glint asks for the river's height at its own x, so the glint bends with
        // the current.
        const auto on = [&](double ahead) { return Spot{x + ahead, riverAt(canvas, x + ahead) + off}; };
        canvas.pen.leaf(on(0), on(12), on(24), 1.3).fill(kWhite.faded(0.6));
    }
}

/// Land from above as old maps show it: a river between small ranges and woods, which are tallest near the edges.
void paintRanges(const Canvas& canvas)
{
    Dice dice(canvas.number("seed"));
    const int count = static_cast<int>(canvas.number("count"));
    paintRiver(canvas, dice);
    for (int index = 0; index < count; ++index) {
        // Steps of 0.618 of the width, wrapped round, keep successive ranges apart: 0, 0.618,
        // 0.236 and so on before the random part. The foot moves down with the index, so later
        // ranges overlap earlier ones from the front.
        const Spot foot{canvas.size.x * std::fmod(index * 0.618 + dice.between(0, 0.2), 1),
                        canvas.size.y * (0.1 + 1.0 * index / count)};
        const double rim =
            std::max(std::abs(foot.x / canvas.size.x - 0.5), std::abs(foot.y / canvas.size.y - 0.55)) * 2;
        // The factor is 0.25 in the middle and 1.25 at a side edge, which leaves the centre of the
        // map low and open.
        const double height = canvas.size.y * dice.between(0.2, 0.3) * (0.25 + rim * rim);
        // Tells whether the river is too near. For a height of 100 this means from 76 above the
        // foot to 36 below it; the test is made at three places, as the river may bend under a
        // slope.
        const auto wet = [&](double x) {
            return std::abs(riverAt(canvas, x) - foot.y + height * 0.2) < 36 + height * 0.2;
        };
        if (wet(foot.x - 60) || wet(foot.x) || wet(foot.x + 60))
            continue;
        // The main crag comes first, then two smaller ones set slightly lower, so that they stand
        // before it.
        for (double side : {0.0, -0.5, 0.55})
            paintCrag(canvas,
                      {foot + Spot{side * height, std::abs(side) * 12},
                       Spot{1.7, 1} * (height * (1 - std::abs(side) * 0.75))},
                      dice);
        // Each tree stands 5 units below the last and so in front of it.
        for (int tree = 0; tree < 4; ++tree)
            paintTree(canvas, foot + Spot{dice.around(70), tree * 5.0}, dice.between(22, 38), dice);
    }
}

} // namespace

std::vector<Painter> landscapePainters()
{
    return {{"peaks", "color=teal base=paper count=5 seed=1 detail=1 solid=0", paintPeaks},
            {"mist", "color=white/60 count=8 seed=1", paintMist},
            {"ground", "fill=tan+30,tan grass=green-20 seed=1 swell=10", paintGround},
            {"mesa", "color=tan base=teal fill=lime+40,green+25 grass=green-10 seed=1 top=50 solid=0", paintMesa},
            {"water", "color=teal+25 seed=1", paintWater},
            {"ranges", "color=teal base=paper kind=pine leaves=green-25 count=26 seed=1 river=sky detail=0.9 solid=0",
             paintRanges},
            {"trees", "kind=pine leaves=green-25 count=1 seed=1", paintTrees}};
}

} // namespace wuxia::demo
