/*
 * Checks the rules of raising a hero's rank: which refusal code a request gets, how the tip is cut
 * out of a rank's name, and where the circles of the ranks stand. The rules are plain functions,
 * so each test passes its values in and needs no game state.
 */
#include "features/growth/invest/InvestRules.h"

#include "config/HeroTables.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

TEST(InvestRules, OnlyTheNextRankWithTheLevelAndBothPiecesMayBeTaken)
{
    XuanRankConfigData row;
    row.Build_Level = 20;
    row.Scroll_Num = 5;
    row.Stone_Num = 8;
    const RankUpState ready{.heroRank = 2, .playerLevel = 20, .scrollPieces = 5, .stonePieces = 8};
    // The hero has rank 2, so only 3 may be taken: 4 skips one and 2 is already held.
    EXPECT_EQ(rankUpRefusal(3, ready, &row), std::nullopt);
    EXPECT_EQ(rankUpRefusal(4, ready, &row), 1074);
    EXPECT_EQ(rankUpRefusal(2, ready, &row), 1074);
    // Without a table row there are no requirements to fail, but the order of ranks still holds.
    EXPECT_EQ(rankUpRefusal(3, ready, nullptr), std::nullopt);
    EXPECT_EQ(rankUpRefusal(4, ready, nullptr), 1074);
    // Level and pieces both fall short here; the level is reported first.
    EXPECT_EQ(rankUpRefusal(3, {2, 19, 0, 0}, &row), 1007);
    EXPECT_EQ(rankUpRefusal(3, {2, 20, 4, 8}, &row), 1517);
    EXPECT_EQ(rankUpRefusal(3, {2, 20, 5, 7}, &row), 1517);
}

TEST(InvestRules, TheTipCutsTheNameBySixAndThreeBytesAndNeverInsideACharacter)
{
    // A Chinese character has three bytes in UTF-8, so six bytes hold two characters and the next
    // three hold one; the rest is dropped. The second part ends at byte 9 of the name even when
    // the first cut moved back, which is why it can be four bytes long, as in the last case.
    EXPECT_EQ(rankUpTip("青铜一", "品"), "青铜 - 一品");
    EXPECT_EQ(rankUpTip("青铜一段", "品"), "青铜 - 一品");
    EXPECT_EQ(rankUpTip("青", "品"), "青 - 品");
    EXPECT_EQ(rankUpTip("", "品"), " - 品");
    EXPECT_EQ(rankUpTip("abcd", "!"), "abcd - !");
    EXPECT_EQ(rankUpTip("Bronze12345", "!"), "Bronze - 123!");
    // Two-byte characters: the cut at byte 6 falls inside one and moves before it.
    EXPECT_EQ(rankUpTip("aéééé", "!"), "aéé - éé!");
}

TEST(InvestRules, CirclesRepeatTheirFourStepsEvery560Points)
{
    EXPECT_EQ(rankCirclePos(0), Point(44, 115));
    EXPECT_EQ(rankCirclePos(3), Point(466, 164));
    EXPECT_EQ(rankCirclePos(6), Point(884, 70));
    // Circle 29 is seven rounds of four plus step 1: 7 × 560 = 3920, and 3920 + 182 = 4102.
    EXPECT_EQ(rankCirclePos(29), Point(4102, 164));
}

} // namespace
} // namespace wuxia::test
