/*
 * Paints the parts of a building, each scaled to the size of its canvas. The table at the end
 * gives every painter a name, the settings it reads with a value for each, and its function.
 * Within a painter the order of drawing matters, since later shapes cover earlier ones: walls come
 * before posts, and wide dark strokes before the narrower coloured ones that they outline.
 */
#include "demo/pack/art/Painters.h"

namespace wuxia::demo {

namespace {

constexpr double kLine = 1.2;

/// A tiled roof from the front: it sweeps down from a ridge that is "ridge" of its width to upturned corners.
void paintRoof(const Canvas& canvas)
{
    Pen& pen = canvas.pen;
    const auto [width, height] = canvas.size;
    const Ink tile = canvas.ink("color");
    const double ridge = canvas.number("ridge");
    // `across` runs from -1 at the left corner to 1 at the right.
    const auto top = [&](double across) { return Spot{width / 2 * (1 + across * ridge), height * 0.16}; };
    // The fifth power keeps the eave almost level and lifts only its ends: halfway out it rises by
    // 0.36 / 32, about 0.01 of the height, and at the corner by 0.36.
    const auto eave = [&](double across) {
        return Spot{width / 2 * (1 + across * 0.98), height * (0.88 - 0.36 * std::pow(std::abs(across), 5))};
    };
    // The bend point lies below the straight line from ridge to eave, which makes the slope sag.
    const auto hollow = [&](double across) {
        return Spot{std::lerp(top(across).x, eave(across).x, 0.3), height * 0.68};
    };
    const auto slope = [&](double across) -> Pen& { return pen.move(top(across)).bend(hollow(across), eave(across)); };
    // Adds 41 points from `from` across to its opposite, so -1 runs from left to right; `drop`
    // shifts them all down.
    const auto alongEave = [&](double from, double drop) -> Pen& {
        for (int step = 0; step <= 40; ++step)
            pen.line(eave(from * (1 - step / 20.0)) + Spot{0, drop});
        return pen;
    };

    // The dark underside comes first, so that the tiles painted next cover its upper edge.
    pen.move(eave(-1));
    alongEave(-1, 0)
        .line({width * 0.84, height})
        .line({width * 0.16, height})
        .close()
        .ink(kVermilion.darker(0.55), kSoot, kLine);
    // The outline goes down the left slope, along the eave and up the right slope, whose points
    // are therefore given in reverse; closing it draws the ridge.
    slope(-1);
    alongEave(-1, 0)
        .bend(hollow(1), top(1))
        .close()
        .ink({{}, {0, height}, {tile.darker(0.35), tile, tile.lighter(0.3)}}, kSoot, kLine);
    // A width of 140 gives 20 rows and 19 lines, from -0.9 to 0.9 across. The outermost slopes are
    // left to the beams below.
    const int rows = std::max(6.0, width / 7);
    for (int row = 1; row < rows; ++row)
        slope(2.0 * row / rows - 1).stroke(tile.darker(0.55).faded(0.6), 1.1);
    alongEave(-1, 0).stroke(kSoot, 4);
    alongEave(-1, -0.3).stroke(canvas.ink("edge"), 2);

    const double beam = std::clamp(height * 0.08, 2.0, 5.0);
    // Both sides get their dark stroke before either gets the light one, so no dark line crosses
    // the joint at the middle of the ridge. The dark stroke is 2 * kLine wider, which leaves a rim
    // of kLine on each side.
    for (const auto& [ink, thickness] : {std::pair{kSoot, beam + 2 * kLine}, {tile.lighter(0.35), beam}}) {
        for (double side : {-1.0, 1.0}) {
            slope(side).stroke(ink, thickness - beam * 0.3);
            const Spot end = top(side);
            pen.move(top(0))
                .line(end)
                .bend(end + Spot{side * beam * 1.5, 0}, end + Spot{side * beam, -height * 0.1})
                .stroke(ink, thickness);
        }
    }
}

void paintLattice(Pen& pen, Spot corner, Spot size, Ink wood)
{
    pen.rect(corner, size)
        .ink({corner, corner + Spot{0, size.y}, {rgb(0xd99a45), rgb(0xffe9a8)}}, wood.darker(0.4), 1.5);
    // All six bars go into one path, which a single stroke then paints.
    for (double share : {0.25, 0.5, 0.75}) {
        pen.move(corner + Spot{size.x * share, 0}).line(corner + Spot{size.x * share, size.y});
        pen.move(corner + Spot{0, size.y * share}).line(corner + Spot{size.x, size.y * share});
    }
    pen.stroke(wood.darker(0.3), 0.9);
}

/// Columns with windows between them and a door in the middle; with walls of "none", an open hall.
void paintStorey(const Canvas& canvas)
{
    Pen& pen = canvas.pen;
    const auto [width, height] = canvas.size;
    const Ink wall = canvas.ink("wall");
    const Ink wood = canvas.ink("posts");
    // At least one bay, as the width is divided by this number.
    const int bays = std::max(1.0, canvas.number("bays"));
    const double post = std::clamp(width / 30, 3.0, 8.0);
    // One post is taken off first, because there is one more post than bays. A width of 308 with 3
    // bays has posts of 8 at 0, 100, 200 and 300, the last ending exactly at the edge.
    const double bay = (width - post) / bays;
    pen.rect({}, canvas.size).fill({{}, {0, height}, {wall.darker(0.45), wall.darker(0.05), wall, wall.darker(0.1)}});
    for (int index = 0; index < bays && wall.a > 0; ++index) {
        const Spot corner{post / 2 + bay * (index + 0.2), height * 0.3};
        // Only an odd number of bays has a middle one: with 3 it is index 1, since 1 * 2 + 1 = 3.
        // With 4 no index fits, and every bay gets a window whatever "door" says.
        if (index * 2 + 1 != bays || canvas.number("door") == 0) {
            paintLattice(pen, corner, {bay * 0.6, height * 0.4}, wood);
            continue;
        }
        // The door is wider than a window by 0.06 of a bay on each side, and reaches the floor, as
        // 0.3 + 0.7 of the height makes the whole.
        pen.rect(corner - Spot{bay * 0.06, 0}, {bay * 0.72, height * 0.7})
            .ink({corner, {corner.x, height}, {kSoot, rgb(0x9a5526)}}, wood.darker(0.3), 2);
    }
    pen.rect({0, height * 0.06}, {width, height * 0.13}).ink(rgb(0x24605f), kSoot, 1);
    for (int index = 0; index <= bays; ++index) {
        const double x = index * bay;
        pen.rect({x, 0}, {post, height})
            .ink({{x, 0}, {x + post, 0}, {wood.darker(0.3), wood.lighter(0.2), wood}}, kSoot, 1);
        // There are fewer bays than posts, so the last post has no leaf after it. The leaf's
        // height of 0.125 is the middle of the beam, which spans 0.06 to 0.19.
        if (index < bays)
            pen.leaf({x + bay * 0.3, height * 0.125}, {x + bay * 0.55, height * 0.125}, {x + bay * 0.8, height * 0.125},
                     height * 0.07)
                .fill(kGold);
    }
}

/// A battered wall of stone courses.
void paintMasonry(const Canvas& canvas)
{
    constexpr Spot kStone{20, 9};
    Pen& pen = canvas.pen;
    const auto [width, height] = canvas.size;
    const Ink stone = canvas.ink("color");
    const double batter = height * 0.14;
    const std::vector<Spot> corners = {{batter, 0}, {width - batter, 0}, {width, height}, {0, height}};
    Dice dice(width);
    {
        const auto saved = pen.save();
        // The stones are laid as whole rectangles over the full width, and the clip cuts them to
        // the slanting sides.
        pen.polygon(corners).clip();
        // Odd courses start half a stone further left, at -10, so that the joints of neighbouring
        // courses do not line up.
        for (int course = 0; course * kStone.y < height; ++course)
            for (double x = course % 2 * -kStone.x / 2; x < width; x += kStone.x)
                pen.rect({x, course * kStone.y}, kStone)
                    .ink(stone.darker(dice.between(0, 0.14)), stone.darker(0.4), 0.8);
        pen.wash({{}, {0, height}, {kWhite.faded(0.15), kSoot.faded(0.22)}});
    }
    pen.polygon(corners).stroke(kSoot, kLine);
    // The capping course sticks out by 2 beyond the wall's top at either end.
    pen.rect({batter - 2, -1}, {width - 2 * batter + 4, 4}).ink(stone.lighter(0.4), kSoot, 1);
}

void paintRailing(const Canvas& canvas)
{
    const auto [width, height] = canvas.size;
    // A width of 60 gives 5 spans and so 6 posts, 12 apart; narrow railings still get 2 spans.
    const int spans = std::max(2.0, width / 12);
    // The whole railing is stroked dark and then again in its colour, which leaves a rim of 0.8
    // and no dark lines where posts and rails cross.
    for (const auto& [ink, thickness] : {std::pair{kSoot, 3.4}, {canvas.ink("color"), 1.8}}) {
        for (int post = 0; post <= spans; ++post)
            canvas.pen.move({width * post / spans, 0}).line({width * post / spans, height});
        for (double y : {height * 0.25, height})
            canvas.pen.move({0, y}).line({width, y});
        canvas.pen.stroke(ink, thickness);
    }
}

} // namespace

std::vector<Painter> buildingPainters()
{
    return {{"roof", "color=teal ridge=0.55 edge=gold", paintRoof},
            {"storey", "bays=3 wall=cream posts=red door=1", paintStorey},
            {"masonry", "color=grey+40", paintMasonry},
            {"railing", "color=red", paintRailing}};
}

} // namespace wuxia::demo
