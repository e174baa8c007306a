/*
 * Drives the tower's result board and its chest rows as the running game would, and reads back
 * what they show. The board is steered by notifications alone: one starts the shutters, one brings
 * the server's result, one clears the way for a fight, and the driver lets time pass so that the
 * shutters can close. The chest rows read the user's tower state instead, which a test must fill
 * before it creates or updates a row.
 */
#include "base/Text.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "demo/pack/world/Numbers.h"
#include "features/battle/FightEnding.h"
#include "features/battle/PerFightLoading.h"
#include "features/tower/BaoxiangDetail.h"
#include "features/tower/ShilianResultLayer.h"
#include "tests/shell/ShellFixture.h"
#include "toolkit/Layout.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

constexpr Rewards kCoins{GoodsKind::Value, static_cast<int>(PureNumType::DragonCoins), 15};

// Starts a test from reset game data with the panels' atlases loaded. The destructor then demands
// a log without failed checks, so a test that provokes one on purpose has to clear the log itself.
class TowerScreens : public ShellFixture {
protected:
    TowerScreens()
    {
        gameData().Reset();
        loadAtlases({"shilian_panel.plist", "fbBalance_panel.plist", "commonResource.plist"});
    }
    ~TowerScreens() override { EXPECT_THAT(log.failedChecks(), testing::IsEmpty()); }
};

TEST_F(TowerScreens, TheBoardWaitsForBothTheShuttersAndTheAnswerInEitherOrder)
{
    auto* board = city->add(create<ShilianResultLayer>());
    const int fight = demo::towerFightId(1, 1);

    // The closing shutters take time, so the driver has to run before their state is read. Closed
    // shutters alone draw nothing.
    notify(kShowTowerVictory);
    driver.runFor(1);
    EXPECT_TRUE(board->shuttersClosed());
    EXPECT_FALSE(board->isDrawn());
    notify(kTowerResult, {fight, 3, kCoins});
    EXPECT_TRUE(board->isDrawn()) << "the answer after the shutters";

    // Hiding returns the same board to its open state. If the shutters still counted as closed,
    // the next result would be drawn at once and the check before the second run of the driver
    // would fail.
    board->hideShilianResultPanel();
    notify(kTowerResult, {fight, 2, kCoins});
    notify(kShowTowerVictory);
    EXPECT_FALSE(board->isDrawn());
    driver.runFor(1);
    EXPECT_TRUE(board->isDrawn()) << "the answer before the shutters";
}

TEST_F(TowerScreens, ASweepsResultIsForgottenWhenAFightStarts)
{
    auto* board = city->add(create<ShilianResultLayer>());
    notify(kTowerResult, {demo::towerFightId(1, 2), 3, kCoins});
    EXPECT_TRUE(board->hasResult()) << "a sweep stores its result without a board";
    notify(kHideTowerForFight);
    EXPECT_FALSE(board->hasResult());
    notify(kShowTowerVictory);
    driver.runFor(1);
    EXPECT_FALSE(board->isDrawn()) << "the win waits for its own answer, not the sweep's";
    notify(kTowerResult, {demo::towerFightId(1, 1), 3, kCoins});
    EXPECT_TRUE(board->isDrawn());
}

TEST_F(TowerScreens, TheAwardReadsTheCountOnlyForMoreThanOne)
{
    auto* board = city->add(create<ShilianResultLayer>());
    notify(kTowerResult, {demo::towerFightId(1, 1), 3, {kCoins.kind, kCoins.id, 1}});
    // The award for a count of 1 serves as the base text, so the test does not depend on how the
    // goods are named: a count of 5 must add just the separator and the digit.
    const std::string single = board->awardText();
    notify(kTowerResult, {demo::towerFightId(1, 1), 3, {kCoins.kind, kCoins.id, 5}});
    EXPECT_EQ(board->awardText(), single + text("chenghao") + "5");
}

TEST_F(TowerScreens, AReusedChestRowForgetsTheChestsOfItsFormerFloor)
{
    TowerState& tower = user().tower;
    tower.highestFloor = 3;
    // Only floor 1 gets chests. Rows count from 0 and floors from 1, so row 0 shows these four and
    // row 1 finds nothing stored for floor 2.
    for (int number = 1; number <= 4; ++number)
        tower.chests[demo::towerFightId(1, number)] = kCoins;
    auto* cell = city->add(create<BaoxiangDetailCell>());
    cell->setContentSize({882, 118});
    cell->onCreateViewCell(0);
    ASSERT_TRUE(cell->dropIcon(0));
    // The second floor is not known yet: its row waits with empty chests for the answer.
    cell->onUpdateViewCell(1);
    EXPECT_EQ(cell->floor(), 2);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_FALSE(cell->dropIcon(slot)) << slot;
}

TEST_F(TowerScreens, AChestThatTheTablesDoNotKnowIsLoggedAndLeftOut)
{
    TowerState& tower = user().tower;
    for (int number = 1; number <= 4; ++number)
        tower.chests[demo::towerFightId(1, number)] = kCoins;
    // The bad chest sits between good ones, to show that the row goes on after it: slot 1 stays
    // empty while slots 0 and 2 get their icons.
    tower.chests[demo::towerFightId(1, 2)] = {GoodsKind::Item, 999'999, 2};
    auto* cell = city->add(create<BaoxiangDetailCell>());
    cell->setContentSize({882, 118});
    cell->onCreateViewCell(0);
    EXPECT_TRUE(cell->dropIcon(0));
    EXPECT_FALSE(cell->dropIcon(1));
    EXPECT_TRUE(cell->dropIcon(2));
    EXPECT_THAT(log.failedChecks(), testing::Contains(testing::HasSubstr("GoodConfig has no goods 999999")));
    // The failed check was expected; left in the log, it would fail the test in the fixture's
    // destructor.
    log.clear();
}

} // namespace
} // namespace wuxia::test
