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
    const Random dice = utilRandom::generator();
    const auto* layer = driver.show(create<LeafAni>());
    const WeakRef<Node> first = layer->getChildren().front().get();
    driver.runFor(25);
    EXPECT_FALSE(first);
    EXPECT_EQ(layer->getChildren().size(), 60u);
    EXPECT_EQ(utilRandom::generator(), dice);
}

TEST_F(Petals, OfTheCityStayHiddenForTwentySeconds)
{
    driver.show(create<LeafAni2>())->setPosition(400, 300);
    EXPECT_FALSE(driver.runUntil([&] { return !driver.pictures().empty(); }, 19.9f));
    EXPECT_TRUE(driver.waitForPicture("denglu_flower.png", 11));
}

} // namespace
} // namespace wuxia::test
