/*
 * Calls the tower's rule functions with literal numbers and compares the results, without a
 * screen, game tables or messages. Sweeping and the blood sum read a TowerState that the test
 * fills itself; the other rules turn numbers into numbers, texts, picture names or points. No
 * state passes from one test to the next, so their order does not matter.
 */
#include "features/tower/TowerRules.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

using namespace towerRules;

TEST(TowerRules, OnlyFightsWonBeforeFarBelowTheHighestFloorAreSwept)
{
    TowerState tower{.highestFloor = 10, .won = {101}};
    EXPECT_TRUE(canSweep(tower, 101, 5));
    EXPECT_FALSE(canSweep(tower, 101, 6)) << "floor 6 is not below 10 - 4";
    EXPECT_FALSE(canSweep(tower, 102, 1)) << "never won";
    // A highest floor of 0 moves the bound to -4, so floor 1 is refused although fight 101 is
    // still in the won set.
    tower.highestFloor = 0;
    EXPECT_FALSE(canSweep(tower, 101, 1));
}

TEST(TowerRules, FloorsUpToOneAboveTheHighestAreOpen)
{
    EXPECT_TRUE(isFloorOpen(1, 0));
    EXPECT_FALSE(isFloorOpen(2, 0)) << "the rule, not the example of two open floors";
    EXPECT_TRUE(isFloorOpen(35, 34));
    EXPECT_FALSE(isFloorOpen(36, 34));
}

TEST(TowerRules, TheStripWritesFloorsAsChineseNumeralsWithColonForTen)
{
    // Above ten a tens digit is written only from 2 on: 19 is ":9", but 20 is "2:" and 36 is
    // "3:6". Floor 0 gives an empty text.
    const std::pair<int, std::string_view> cases[] = {{1, "1"},   {9, "9"},   {10, ":"},   {11, ":1"}, {19, ":9"},
                                                      {20, "2:"}, {30, "3:"}, {36, "3:6"}, {0, ""}};
    for (const auto& [floor, shown] : cases)
        EXPECT_EQ(floorNumeral(floor), shown) << floor;
}

TEST(TowerRules, BloodLeftIsTheSumOfTheStoredSlotsAndZeroWithoutThem)
{
    TowerState tower;
    EXPECT_EQ(bloodLeft(tower, 7), 0);
    // Empty slots are stored as 0 and add nothing: 10 + 20 + 5 = 35.
    tower.enemyBlood[7] = {10, 0, 20, 0, 0, 0, 0, 0, 5};
    EXPECT_EQ(bloodLeft(tower, 7), 35);
    EXPECT_EQ(percentOf(35, 70), 50);
    EXPECT_EQ(percentOf(35, 0), 0) << "a fight without blood in the tables";
}

TEST(TowerRules, PricesListsViewsAndCounts)
{
    EXPECT_EQ(vigourPrice(10, 5, 5), 35);
    // The row count keeps between 4 and 36: 3 is raised to 4, 37 is cut to 36, and 13 passes
    // unchanged.
    EXPECT_EQ(chestListRows(3), 4);
    EXPECT_EQ(chestListRows(37), 36);
    EXPECT_EQ(chestListRows(13), 13);
    EXPECT_EQ(offsetToShow(35, 489), 0) << "floor 1";
    EXPECT_EQ(offsetToShow(198, 489), 0) << "floor 2";
    EXPECT_EQ(offsetToShow(361, 489), -191) << "floor 3";
    // The product is spelled out because the rounding comes first: a fifth of 1234 is cut to 246
    // and then tripled to 738, while tripling first would give 740.
    EXPECT_EQ(enemyFightValue(1234, 3), 246 * 3);
    EXPECT_EQ(ratingPicture(1), "word_pingjia_01.png");
    EXPECT_EQ(ratingPicture(2), "word_pingjia_02.png");
    EXPECT_EQ(ratingPicture(0), "word_pingjia_03.png");
    EXPECT_EQ(ratingPicture(4), "word_pingjia_03.png");
    EXPECT_EQ(shownCount({GoodsKind::Item, 1, 5}), 5);
    EXPECT_EQ(shownCount({GoodsKind::Item, 1, 1}), 1);
    EXPECT_EQ(shownCount({GoodsKind::Xinfa, 1, 4}), 1) << "a heart is never counted";
}

TEST(TowerRules, TheCarouselTurnsTheEntrancesThatCrossTheGapFurther)
{
    EXPECT_EQ(restAngle(0), 145);
    EXPECT_EQ(restAngle(3), 325);
    EXPECT_EQ(restAngle(4), 0);
    // Half a drag covers half the way to the neighbouring rest angle. From 145 to 35 is 110
    // degrees, so 55; from 35 on to 325 is only 70, so 35.
    EXPECT_EQ(draggedAngle(0, 0.5f), 90) << "145 - 55";
    EXPECT_EQ(draggedAngle(1, 0.5f), 0) << "35 - 35";
    EXPECT_EQ(draggedAngle(1, -0.5f), 90) << "35 + 55";
    EXPECT_EQ(wrapAngle(-10), 350);
    EXPECT_EQ(wrapAngle(370), 10);
    const Point right = carouselPoint(0);
    EXPECT_EQ(right.x, 703);
    EXPECT_EQ(right.y, -250);
}

} // namespace
} // namespace wuxia::test
