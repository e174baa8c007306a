/*
 * Runs the petal layers on the driver's time and checks what stays on screen, and replays a random
 * generator beside LeafInfoBuilder to compute the expected value of a leaf's fields draw by draw.
 */
#include "features/login/LeafAni.h"

#include "tests/driver/Driver.h"
#include "tests/support/DemoPack.h"
#include "tests/support/Sandbox.h"

namespace wuxia::test {
namespace {

class Petals : public testing::Test {
protected:
    Petals() { useDemoPack(); }

    Sandbox sandbox;
    Driver driver;
};

TEST_F(Petals, AreReplacedOneForOneWithoutTouchingTheGamesDice)
{
    // This is a copy, so the comparison at the end shows whether 25 seconds of petals drew from
    // the shared generator.
    const Random dice = utilRandom::generator();
    const auto* layer = driver.show(create<LeafAni>());
    const WeakRef<Node> first = layer->getChildren().front().get();
    driver.runFor(25);
    EXPECT_FALSE(first);
    EXPECT_EQ(layer->getChildren().size(), 60u);
    EXPECT_EQ(utilRandom::generator(), dice);
}

TEST(PetalDraws, FollowTheirOrderWithOneDrawLeftUnusedAfterTheFallTime)
{
    Random dice(42);
    Random expected = dice;
    const auto r = [&](int n) { return static_cast<float>(expected.next() % n); };
    const LeafInfo leaf = LeafInfoBuilder::build(dice, {960, 640});

    EXPECT_FLOAT_EQ(leaf.delay, r(100) * 0.1f);
    // One draw serves two fields: a k of 5 gives rotation 50 here and a swing time of 1.5 below.
    const float k = r(18);
    EXPECT_FLOAT_EQ(leaf.rotation, 10 * k);
    EXPECT_FLOAT_EQ(leaf.scale, r(5) * 0.1f + 0.5f);
    EXPECT_FLOAT_EQ(leaf.moveTime, r(6) + 7);
    // Without this discarded draw the expectations below would run one draw behind the builder.
    expected.next();
    EXPECT_FLOAT_EQ(leaf.swingTime, k * 0.1f + 1);
    EXPECT_FLOAT_EQ(leaf.swingLeft, -(r(5) * 10 + 80));
    EXPECT_FLOAT_EQ(leaf.swingRight, r(5) * 10 + 80);
    const float x = r(100) * 10 - 200;
    EXPECT_EQ(leaf.start, Point(x, 660));
    const float endX = x + 250 + r(50);
    EXPECT_EQ(leaf.end, Point(endX, 320 - r(250)));
    // x runs from -200 to 790, so opacity peaks at 150 where x is 100 and is about 94 at x = -200.
    EXPECT_FLOAT_EQ(leaf.opacity, 150 - std::abs(x - 100) / 800 * 149);
    EXPECT_EQ(dice, expected);
}

TEST_F(Petals, OfTheCityStayHiddenForTwentySeconds)
{
    driver.show(create<LeafAni2>())->setPosition(400, 300);
    EXPECT_FALSE(driver.runUntil([&] { return !driver.pictures().empty(); }, 19.9f));
    EXPECT_TRUE(driver.waitForPicture("denglu_flower.png", 11));
}

} // namespace
} // namespace wuxia::test
