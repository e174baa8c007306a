/*
 * Checks the calculations of the heart screens on plain values: the level and bars predicted for
 * feeding, which heart eats which, the order of the list for changing hearts, and the conditions
 * and scrolling of the hunt. Nothing here touches the bag or the network.
 */
#include "features/hearts/HeartRules.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

/// Five levels: 100 to reach level 2, then 200, 300, 400.
const HeartLevels kLevels{{0, 0, 100, 200, 300, 400}};

TEST(HeartPrediction, FeedingStaysInTheLevelCrossesSeveralOrStopsAtTheTop)
{
    // The level and the experience already in it, then the experience fed. The old bar is what was
    // there before; it is 0 once the level changes, as the bar starts afresh.
    struct Case {
        int level, inLevel, gain;
        HeartPrediction expected;
    };
    const Case cases[] = {
        {1, 30, 50, {1, 30, 80}},   // short of the next level: both bars in this level
        {1, 30, 70, {2, 0, 0}},     // exactly the rest of the level
        {1, 30, 370, {3, 0, 100}},  // 70 to level 2, 200 to level 3, 100 left
        {1, 0, 5000, {5, 0, 4000}}, // the top level keeps the remainder
        {5, 0, 100, {5, 0, 0}},     // nothing is predicted at the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.inLevel << " " << c.gain);
        const HeartPrediction got = predictLevel(kLevels, c.level, c.inLevel, c.gain);
        // Feeding 5000 from the start of level 1 uses up 100 + 200 + 300 + 400 = 1000, which
        // leaves 4000 at level 5.
        EXPECT_EQ(got.level, c.expected.level);
        EXPECT_EQ(got.oldBar, c.expected.oldBar);
        EXPECT_EQ(got.newBar, c.expected.newBar);
    }
    EXPECT_EQ(kLevels.need(4), 400);
    // The top level has no next one and repeats the last need instead of reading past the table.
    EXPECT_EQ(kLevels.need(5), 400);
}

TEST(HeartMerging, CombiningAllLeavesLockedGoldenAndWornHeartsOut)
{
    const CombineAllPlan plan = planCombineAll({
        {.uid = 1, .quality = 3, .level = 4, .bagPos = 5, .value = 10},
        {.uid = 2, .quality = 5, .level = 9, .bagPos = 1, .value = 100}, // golden: fed by hand
        {.uid = 3, .quality = 3, .level = 4, .bagPos = 2, .value = 20},  // equal, earlier position: eats
        {.uid = 4, .quality = 4, .level = 1, .bagPos = 7, .locked = true, .value = 30},
        {.uid = 5, .quality = 2, .level = 8, .bagPos = 3, .value = 40},
        {.uid = 6, .quality = 4, .level = 2, .bagPos = 0, .value = 50}, // worn
    });
    // Candidates come in the order of their bag positions 2, 3 and 5.
    EXPECT_THAT(plan.candidates, ElementsAre(3, 5, 1));
    // Quality counts before level, so heart 5 loses despite its level 8. Hearts 1 and 3 are equal,
    // and the earlier position decides.
    EXPECT_EQ(plan.eater, 3);
    // The values of the eaten hearts, 40 + 10; the eater's own 20 is not part of it.
    EXPECT_EQ(plan.gain, 50);
    EXPECT_EQ(planCombineAll({}).eater, 0);
}

TEST(HeartMerging, TheStrongerOfTwoDroppedHeartsEatsAndTheDraggedOneOnATie)
{
    const HeartStanding blue10{.quality = 3, .level = 10}, blue12{.quality = 3, .level = 12},
        purple1{.quality = 4, .level = 1};
    // The dragged heart is the first argument. Quality is compared first, so a purple heart of
    // level 1 eats a blue one of level 12.
    EXPECT_FALSE(draggedEats(blue10, blue12));
    EXPECT_TRUE(draggedEats(blue10, blue10));
    EXPECT_TRUE(draggedEats(purple1, blue12));
    EXPECT_FALSE(draggedEats(blue12, purple1));
}

TEST(HeartChange, GroupsPutFreeHeartsFirstAndIdleConflictsLast)
{
    // The arguments are whether the heart is worn and whether it conflicts. A conflicting heart
    // ranks higher if it is worn than if it is idle.
    EXPECT_LT(changeGroup(false, false), changeGroup(true, false));
    EXPECT_LT(changeGroup(true, false), changeGroup(true, true));
    EXPECT_LT(changeGroup(true, true), changeGroup(false, true));
}

TEST(HeartHunting, OneKeyAndSummonFollowTheirRequirements)
{
    // Any one of the three conditions is enough; the second needs at least 60.
    EXPECT_FALSE(oneKeyQualifies(0, 59, false));
    EXPECT_TRUE(oneKeyQualifies(0, 60, false));
    EXPECT_TRUE(oneKeyQualifies(1, 1, false));
    EXPECT_TRUE(oneKeyQualifies(0, 1, true));

    XinfaFindInfo info{.placeOpen = {true, true, false, false, false}};
    // The first two places do not count as higher ones, but the cash mode does even with those
    // alone.
    EXPECT_FALSE(higherPlacesBusy(info));
    info.cashMode = true;
    EXPECT_TRUE(higherPlacesBusy(info));
    // Assigning a whole new value also turns the cash mode off, so only the open fifth place makes
    // the difference.
    info = {.placeOpen = {true, false, false, false, true}};
    EXPECT_TRUE(higherPlacesBusy(info));

    // Ingots are the last resort, when neither a free summon nor a token is left.
    EXPECT_EQ(summonWay(1, 0), SummonWay::Free);
    EXPECT_EQ(summonWay(0, 2), SummonWay::Token);
    EXPECT_EQ(summonWay(0, 0), SummonWay::Ingots);
}

TEST(HeartHunting, TheFoundHeartScrollFollowsItsRows)
{
    // Nine hearts fit without scrolling, which -1 stands for; at eighty the scroll has reached
    // cell 0.
    EXPECT_EQ(scrollCellFor(9), -1);
    EXPECT_EQ(scrollCellFor(10), 22);
    EXPECT_EQ(scrollCellFor(80), 0);
    struct Case {
        int slot, cell;
    };
    // Slots count from 1 here, as the player sees them filling.
    for (const Case c : {Case{4, -1}, {7, 23}, {8, -1}, {10, 22}, {79, -1}}) {
        SCOPED_TRACE(c.slot);
        // The function counts slots from 0. A scroll comes with every third slot from 7 on, one
        // cell lower each time: 7 gives 23 and 10 gives 22. Slot 79 would be 23 - 24 = -1, so
        // nothing scrolls any more.
        EXPECT_EQ(scrollCellAfterAdding(c.slot - 1), c.cell);
    }
}

} // namespace
} // namespace wuxia::test
