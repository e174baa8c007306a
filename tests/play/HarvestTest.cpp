/*
 * Plays a logged-in city and checks how the stores grow with the clock and how gains appear on
 * screen. The fixture sets the wood production by hand, so that the expected amounts can be worked
 * out. Each test then moves the driver's time on and compares the user's stores, the texts or the
 * pictures.
 */
#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "features/city/harvest/CollectResManager.h"
#include "features/city/harvest/GetCoinEffectLayer.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

class Harvesting : public PlayTest {
protected:
    /// Five farmers bring twenty loads of wood in a period, and nobody is at the quarry.
    void SetUp() override
    {
        ASSERT_TRUE(logIn());
        ResourceInfo& woods = gameData().CreateRescourceInfo(ResourceInfo::kLumber);
        woods.peasants = 5;
        woods.yield = 4;
        woods.period = 25;
        gameData().CreateRescourceInfo(ResourceInfo::kStone).peasants = 0;
        cap = StorageConfig::instance()->find(gameData().GetBuildInfo(building::kStorage)->level)->MaxLumber;
    }

    std::int64_t cap = 0;
};

TEST_F(Harvesting, WoodGrowsEveryTwoMinutesAndStopsShortOfTheCap)
{
    const std::int64_t stone = user().stone;
    // Two loads short of the cap: the first brings the wood to cap - 20, the second would reach
    // the cap exactly and is left out.
    user().setLumber(cap - 40, "test");
    driver->runFor(100);
    user().setStone(stone, "test");
    // The wait counts from the setStone above, so 100 + 119 seconds pass without a load, and the
    // two seconds below carry it past 120.
    driver->runFor(119);
    EXPECT_EQ(user().lumber, cap - 40) << "any word from the server restarts the wait";
    driver->runFor(2);
    EXPECT_EQ(user().lumber, cap - 20);
    driver->runFor(120);
    EXPECT_EQ(user().lumber, cap - 20) << "a load that would fill the storage";
    EXPECT_EQ(user().stone, stone);
}

TEST_F(Harvesting, TheGainOfTenSecondsRisesOverTheStorage)
{
    ResourceInfo& quarry = *gameData().GetResourceInfo(ResourceInfo::kStone);
    quarry.peasants = 3;
    quarry.period = 0;
    user().setLumber(0, "test");
    user().setStone(0, "test");
    CollectResManager::instance()->resetUpdate();

    // Five farmers with a yield of 4 and a period of 25 give 20 * 10 / 25 = 8 for ten seconds. The
    // gain is only shown: the lumber is still 0 at the end.
    driver->runFor(10.2f);
    EXPECT_TRUE(driver->showsText("+8"));
    driver->screenshot("city/gain");
    driver->runFor(1.5f);
    EXPECT_FALSE(driver->showsPicture("ico_mu_003.png"));
    EXPECT_FALSE(driver->showsPicture("ico_shi_003.png")) << "no period, no rate";
    EXPECT_EQ(user().lumber, 0);
}

TEST_F(Harvesting, CoinsFlyToTheTopBarBeforeItsNumberRolls)
{
    user().ingots = 700;
    driver->runFor(1);
    const WeakRef<Node> effect = runningScene()->add(create<GetCoinEffectLayer>(
        std::vector<GetCoinEffectParam>{{PureNumType::Ingots, 50, {480, 200}}, {PureNumType::HeartFragments, 3}}));
    user().ingots = 750;

    driver->runFor(0.45f);
    EXPECT_EQ(std::ranges::count(driver->visiblePictures(), smallIconWithPureNumType(PureNumType::Ingots)), 3);
    EXPECT_TRUE(driver->showsText(nameWithPureNumType(PureNumType::HeartFragments) + "+3"));
    EXPECT_TRUE(driver->showsText("700"));
    driver->runFor(0.3f);
    driver->screenshot("city/coins");
    driver->runFor(0.4f);
    EXPECT_TRUE(driver->showsText("+50"));
    // The weak reference turns empty once the effect is gone, which shows that it removes itself.
    EXPECT_FALSE(effect);
    driver->runFor(1);
    EXPECT_TRUE(driver->showsText("750"));
}

} // namespace
} // namespace wuxia::test
