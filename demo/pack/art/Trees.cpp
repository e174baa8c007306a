/*
 * Grows random trees out of strokes and leaves. paintTrees places them along the box, and
 * paintTree moves the origin to a root, scales the drawing and calls the function for the kind.
 * Blossom, willow and bare trees share the forking limbs of growLimbs, whose tips carry the
 * foliage, while pine and bamboo build their own stems. One Dice runs through everything, so an
 * added or removed draw changes whatever is drawn after it.
 */
#include "demo/pack/art/Trees.h"

namespace wuxia::demo {

namespace {

constexpr Ink kBark = rgb(0x45322a);

/// A tree grows up from the origin to a height of about 100. Small ones get fewer leaves.
struct Sapling {
    Pen& pen;
    Dice& dice;
    Ink leaves;
    // 1 for a tree 160 high. Blossom, willow and pine multiply their number of leaves by it and
    // make each leaf larger or thicker as it falls.
    double lushness;

    Ink anyLeaf() const
    {
        return dice.chance(0.5) ? leaves.lighter(dice.between(0, 0.35)) : leaves.darker(dice.between(0, 0.22));
    }
};

/// Paints a limb and its twigs, and collects their tips.
void branch(const Sapling& tree, Spot from, double angle, double length, int forks, std::vector<Spot>& tips)
{
    const Spot to = from + polar(angle, length);
    const Spot kink = (from + to) * 0.5 + polar(angle + 90, tree.dice.around(length * 0.25));
    // The trunk has 4 forks left and is 5.4 wide; the last twigs have 0 and are 0.6 wide.
    tree.pen.move(from).bend(kink, to).stroke(kBark, 0.6 + forks * forks * 0.3);
    // The trunk and its first two limbs stay bare. The 4, 8 and 16 limbs after them give 28 tips.
    if (forks < 3)
        tips.push_back(to);
    for (int side = -1; side <= 1 && forks > 0; side += 2)
        branch(tree, to, angle + side * tree.dice.between(14, 44), length * tree.dice.between(0.62, 0.85), forks - 1,
               tips);
}

std::vector<Spot> growLimbs(const Sapling& tree)
{
    std::vector<Spot> tips;
    branch(tree, {}, -90 + tree.dice.around(10), 30, 4, tips);
    return tips;
}

void growBlossom(const Sapling& tree)
{
    const std::vector<Spot> tips = growLimbs(tree);
    // The haze goes under all the petals, hence a loop of its own; in one loop, the haze of a
    // later tip would veil earlier petals.
    for (Spot tip : tips)
        tree.pen.circle(tip, 14).fill(Paint::radial(tip, {14, 11}, {tree.leaves.faded(0.55), tree.leaves.faded(0)}));
    for (Spot tip : tips) {
        for (int petal = 0; petal < 16 * tree.lushness; ++petal) {
            const Spot at = tip + Spot{tree.dice.around(10), tree.dice.around(7)};
            // The root keeps the covered area about even: at lushness 0.25 a tip has 4 petals
            // instead of 16, each with twice the radius.
            const double radius = tree.dice.between(0.8, 1.8) / std::sqrt(tree.lushness);
            tree.pen.circle(at, radius).fill(tree.anyLeaf().faded(0.9));
        }
    }
}

void growWillow(const Sapling& tree)
{
    for (Spot tip : growLimbs(tree)) {
        for (int strand = 0; strand < 5 * tree.lushness; ++strand) {
            // Strands hang outwards: a tip 30 to the right of the root shifts their ends by
            // another 6. The control point above the tip makes them arch before they fall.
            const Spot to = tip + Spot{tip.x * 0.2 + tree.dice.around(12), tree.dice.between(22, 48)};
            tree.pen.leaf(tip, {to.x, tip.y - 10}, to, 1.1 / tree.lushness).fill(tree.anyLeaf().faded(0.8));
        }
    }
}

void growPine(const Sapling& tree)
{
    const double lean = tree.dice.around(20);
    const auto trunk = [&](double share) {
        return Spot{lean * share + 7 * std::sin(share * 6) * (lean < 0 ? -1 : 1), -90 * share};
    };
    // The limit stays clear of 1 because adding 0.05 repeatedly is inexact, and a rounding error
    // could otherwise add a segment past the top.
    for (double share = 0; share < 0.99; share += 0.05)
        tree.pen.move(trunk(share)).line(trunk(share + 0.05)).stroke(kBark, 5.5 - 4 * share);
    for (int tier = 0; tier < 7; ++tier) {
        const double share = 0.42 + tier * 0.097;
        // Pads alternate sides and close in on the trunk: the lowest is 18 to 33 away, the seventh
        // sits on the top.
        const Spot pad = trunk(share) + Spot{(tier % 2 ? 1 : -1) * (6 - tier) * tree.dice.between(3, 5.5), -2};
        const double reach = 19 - tier;
        tree.pen.move(trunk(share - 0.06)).bend({pad.x * 0.7, pad.y + 7}, pad).stroke(kBark, 1.6);
        tree.pen.leaf(pad - Spot{reach, -1}, pad - Spot{0, 7}, pad + Spot{reach, 1}, 8)
            .fill(tree.leaves.darker(0.25).faded(0.85));
        for (int tuft = 0; tuft < 12 * tree.lushness; ++tuft) {
            const double off = tree.dice.around(1);
            const Spot root = pad + Spot{off * reach, 1 - tree.dice.between(0, 7) * (1 - off * off)};
            // Seven needles fan out upwards, from -170 to -8 degrees. They gather in one path, so
            // a single stroke gives the tuft one colour.
            for (double angle = -170; angle < 0; angle += 27)
                tree.pen.move(root).line(root + polar(angle, 4.2));
            tree.pen.stroke(tree.anyLeaf(), 0.55 / tree.lushness);
        }
    }
}

void growBamboo(const Sapling& tree)
{
    for (int cane = 0; cane < 3; ++cane) {
        const Ink ink = tree.anyLeaf();
        Spot joint{tree.dice.around(12), 0};
        const double lean = tree.dice.around(1.4);
        for (int node = 0; node < 8; ++node) {
            const Spot next = joint + polar(-90 + lean * (node + 1), 12.5);
            // Ends 1.6 below the joint, as y grows downwards, while the next section starts at the
            // joint itself.
            tree.pen.move(joint).line(next + Spot{0, 1.6}).stroke(ink.darker(0.1), 1.9 - node * 0.14);
            joint = next;
            const Spot twig = joint + Spot{tree.dice.around(9), -3};
            // The three lowest joints stay bare.
            for (int leaf = 0; leaf < 6 && node > 2; ++leaf) {
                // 90 degrees points down, so this range makes nearly all the leaves droop.
                const Spot way = polar(tree.dice.between(-10, 190), tree.dice.between(7, 13));
                tree.pen.leaf(twig, twig + way * 0.4 - Spot{0, 1}, twig + way, 1.8).fill(tree.anyLeaf().faded(0.9));
            }
        }
    }
}

const std::map<std::string_view, void (*)(const Sapling&)> kSpecies = {
    {"pine", growPine},
    {"blossom", growBlossom},
    {"willow", growWillow},
    {"bamboo", growBamboo},
    {"bare", [](const Sapling& tree) { growLimbs(tree); }}};

} // namespace

void paintTree(const Canvas& canvas, Spot root, double height, Dice& dice)
{
    const auto saved = canvas.pen.save();
    // Moving comes before scaling, so the root is in the canvas's units. Line widths are scaled
    // along with the tree.
    canvas.pen.translate(root).scale(height / 100);
    canvas.choice("kind", kSpecies)({canvas.pen, dice, canvas.ink("leaves"), std::clamp(height / 160, 0.25, 1.8)});
}

void paintTrees(const Canvas& canvas)
{
    Dice dice(canvas.number("seed"));
    const int count = static_cast<int>(canvas.number("count"));
    if (count == 1)
        return paintTree(canvas, {canvas.size.x / 2, canvas.size.y * 0.97}, canvas.size.y * 0.92, dice);
    for (int index = 0; index < count; ++index) {
        // Each tree may stray a fifth of its share to either side: with 4 trees across 400, the
        // second stands between 80 and 220.
        const Spot root{canvas.size.x * (index + dice.between(-0.2, 1.2)) / count,
                        canvas.size.y * dice.between(0.92, 1)};
        paintTree(canvas, root, canvas.size.y * dice.between(0.55, 0.92), dice);
    }
}

} // namespace wuxia::demo
