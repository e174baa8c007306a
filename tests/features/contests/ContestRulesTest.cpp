/*
 * Checks the timing rules of the melee and the layout, answer and reward rules of the poem
 * contest. These are plain functions of their arguments, with clock times passed in, so no fixture
 * is needed.
 */
#include "features/contests/MeleeRules.h"
#include "features/contests/PoemRules.h"

#include <gmock/gmock.h>

#include <limits>

namespace wuxia::test {
namespace {

// Matches follow the start at fixed pauses. At 19:02:15, 135 seconds have passed and the next
// multiple of 60 is 180, which leaves 45. Exactly on a match the full pause is shown.
TEST(MeleeRules, TheCountdownRunsToTheNextMatchFromTheStart)
{
    const ClockTime start{19, 0, 0};
    EXPECT_EQ(getTimeCountString(60, start, {19, 0, 0}), "01:00");
    EXPECT_EQ(getTimeCountString(60, start, {19, 2, 15}), "00:45");
    EXPECT_EQ(getTimeCountString(120, start, {19, 3, 30}), "00:30");
}

// 90 is refused although it is longer than a minute, because only whole minutes count. Without a
// usable pause the results are not reported as late either.
TEST(MeleeRules, APauseOfLessThanAMinuteOrOfNoWholeMinutesGivesNoCount)
{
    for (const int pause : {0, 30, 90, -60})
        EXPECT_EQ(getTimeCountString(pause, {19, 0, 0}, {19, 1, 0}), std::nullopt) << pause;
    EXPECT_FALSE(isServerTimeDelay(0, 30, {19, 0, 0}, {19, 5, 0}));
}

// After 150 seconds with a pause of 60 the third match is under way: 3 paired rounds are up to
// date, 2 are behind.
TEST(MeleeRules, TheResultsAreBehindWhileTheMatchUnderWayHasNotBeenPaired)
{
    const ClockTime start{19, 0, 0};
    EXPECT_FALSE(isServerTimeDelay(3, 60, start, {19, 2, 30}));
    EXPECT_TRUE(isServerTimeDelay(2, 60, start, {19, 2, 30}));
}

TEST(MeleeRules, AStartFromATableAtTheEndsOfAnIntCountsWithoutOverflow)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    const ClockTime far{kMost, 59, 0};
    EXPECT_EQ(getTimeCountString(60, far, {19, 0, 30}), "00:30");
    // The largest pause of whole minutes that an int can hold, together with a start as far back
    // as possible.
    EXPECT_EQ(getTimeCountString(kMost / 60 * 60, {-kMost, 0, 0}, {19, 0, 0}).has_value(), true);
    EXPECT_TRUE(isServerTimeDelay(0, 60, far, {19, 0, 0}));
    EXPECT_TRUE(isServerTimeDelay(0, 60, {-kMost, 0, 0}, {19, 0, 0}));
}

// A line has seven places, so index 8 is the second place of the second line. Columns are 102
// apart, which puts column 4 at 89 + 4 * 102 = 497 in either area.
TEST(PoemRules, TilesStandInTwoLinesOfSevenAboveAndOneRowBelow)
{
    EXPECT_EQ(GetPoemCharPos(true, 0), (Point{89, 451}));
    EXPECT_EQ(GetPoemCharPos(true, 8), (Point{191, 364}));
    EXPECT_EQ(GetPoemCharPos(false, 4), (Point{497, 205}));
    EXPECT_EQ(upperPlace(1, 2), 9);
}

TEST(PoemRules, OnlyTheWholeCoupletInOrderIsRightAndBothLinesAreSent)
{
    const std::vector<std::string> couplet{"a", "b", "c", "d"};
    EXPECT_TRUE(poemLinesRight({"a", "b", "c", "d"}, couplet));
    EXPECT_FALSE(poemLinesRight({"a", "b", "d", "c"}, couplet));
    // A missing tile makes the answer wrong even though the others are in order.
    EXPECT_FALSE(poemLinesRight({"a", "b", "c"}, couplet));
    EXPECT_EQ(poemAnswer({"a", "b", "c", "d"}), "abcd");
}

// The arguments are rewards taken, rewards reached and rewards in all. With 2 taken and 3 reached
// one is waiting; with 3 of 3 the next has not been reached yet.
TEST(PoemRules, TheLadderTellsWhatCanBeClaimed)
{
    EXPECT_EQ(checkPoemAward(10, 10, 10), PoemAward::AllTaken);
    EXPECT_EQ(checkPoemAward(2, 3, 10), PoemAward::Claimable);
    EXPECT_EQ(checkPoemAward(3, 3, 10), PoemAward::NotReached);
    // Ten seconds left already counts as urgent.
    EXPECT_TRUE(poemCountdownUrgent(10));
    EXPECT_FALSE(poemCountdownUrgent(11));
}

} // namespace
} // namespace wuxia::test
