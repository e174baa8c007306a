/*
 * Keeps a fixed number of petals falling. Each petal gets a LeafInfo from the builder chosen at
 * construction, becomes a sprite in addLeafByInfo, and runs its move, swing and tumble side by
 * side. When the move ends, resetLeaf removes the sprite and draws a new petal, so the loop feeds
 * itself without an update method. Both builders share drawMotion and add start, end and opacity
 * themselves.
 */
#include "features/login/LeafAni.h"

#include "base/Clock.h"
#include "toolkit/Layout.h"

#include <cmath>

namespace wuxia {
namespace {

constexpr int kLeafZ = 100;

/// A whole number from 0 to `count` - 1.
float below(Random& random, int count)
{
    return static_cast<float>(random.next() % count);
}

/// All but the start, the end and the opacity.
LeafInfo drawMotion(Random& random)
{
    LeafInfo leaf;
    leaf.delay = below(random, 100) * 0.1f;
    // One draw sets both the first angle and the swing time: 17 gives 170 degrees and 2.7 seconds,
    // 0 gives no tilt and 1 second.
    const float tilt = below(random, 18);
    leaf.rotation = tilt * 10;
    leaf.scale = below(random, 5) * 0.1f + 0.5f;
    leaf.moveTime = below(random, 6) + 7;
    // A draw that no longer shapes the petal; it keeps the later draws where they fall.
    random.next();
    leaf.swingTime = tilt * 0.1f + 1;
    leaf.swingLeft = -(below(random, 5) * 10 + 80);
    leaf.swingRight = below(random, 5) * 10 + 80;
    return leaf;
}

/// Petals grow fainter with their distance from the tree.
float opacityFrom(Point start)
{
    // At x 100 the opacity is 150, and at 790, the furthest start that LeafInfoBuilder draws,
    // about 21. A start must stay within some 805 of x 100, since a negative result would not fit
    // the byte it is later cast to.
    return 150 - std::abs(start.x - 100) / 800 * 149;
}

/// Petals drawn in the same microsecond still differ.
std::int64_t freshSeed()
{
    static int s_petalsDrawn = 0;
    return wallTime().time_since_epoch() / std::chrono::microseconds(1) + s_petalsDrawn++;
}

} // namespace

LeafInfo LeafInfoBuilder::build(Random& random, Size visible)
{
    LeafInfo leaf = drawMotion(random);
    leaf.start = {below(random, 100) * 10 - 200, visible.height + 20};
    leaf.end = {leaf.start.x + 250 + below(random, 50), visible.height / 2 - below(random, 250)};
    leaf.opacity = opacityFrom(leaf.start);
    return leaf;
}

LeafInfo LeafInfoBuilder2::build(Random& random, Size /*visible*/)
{
    LeafInfo leaf = drawMotion(random);
    // Added to the shared draw of 0 to 9.9 seconds, so these petals wait between 20 and 29.9
    // seconds.
    leaf.delay += 20;
    leaf.start = {below(random, 15), 30};
    leaf.end = {leaf.start.x + 80 + below(random, 50), -below(random, 20)};
    leaf.opacity = opacityFrom(leaf.start);
    return leaf;
}

LeafAni::LeafAni(int count, Builder builder, bool shownWhileWaiting)
    : m_build(builder), m_shownWhileWaiting(shownWhileWaiting)
{
    loadAtlas("login/login_scene.plist");
    for (int i = 0; i < count; ++i)
        addLeafByInfo(drawLeaf());
}

LeafInfo LeafAni::drawLeaf()
{
    m_random = Random(freshSeed());
    return m_build(m_random, visibleSize());
}

void LeafAni::addLeafByInfo(const LeafInfo& info)
{
    auto* leaf = add(sprite("denglu_flower.png"), {.at = info.start,
                                                   .anchor = info.anchor,
                                                   .z = kLeafZ,
                                                   .scale = info.scale,
                                                   .rotation = info.rotation,
                                                   .visible = m_shownWhileWaiting});
    leaf->setOpacity(static_cast<std::uint8_t>(info.opacity));
    playLeafAnim(leaf, info);
}

void LeafAni::playLeafAnim(Node* leaf, const LeafInfo& info)
{
    const auto swing = [&](float degrees) { return act::easeInOut(act::rotateBy(info.swingTime, degrees), 3); };
    const auto endless = [](Action action) { return act::repeat(std::move(action), UINT32_MAX); };

    // All three actions begin with the same delay, so that swing and tumble set in as the fall
    // does. The half swings are drawn separately and need not cancel out: -80 followed by 120
    // leaves the petal turned 40 degrees further after each round.
    leaf->run(act::sequence(act::delay(info.delay), act::show(), act::moveTo(info.moveTime, info.end),
                            act::call([this, leaf] { resetLeaf(leaf); })));
    leaf->run(
        act::sequence(act::delay(info.delay), endless(act::sequence(swing(info.swingLeft), swing(info.swingRight)))));
    leaf->run(act::sequence(act::delay(info.delay), endless(act::tumble(5, 360, 45))));
}

void LeafAni::resetLeaf(Node* leaf)
{
    leaf->removeFromParent();
    addLeafByInfo(drawLeaf());
}

} // namespace wuxia
