/*
 * Checks the small decisions of the friends window: which row is selected after a removal, where
 * rows and tiles stand, how absence is worded and when flowers may be given. The functions work on
 * plain numbers and return positions, texts or coloured runs. The fixture is there for the text
 * table that some of them read.
 */
#include "features/social/friends/FriendsRules.h"

#include "base/Text.h"
#include "tests/features/social/SocialFixture.h"

namespace wuxia::test {
namespace {

using namespace friendsRules;

class FriendsRules : public SocialFixture {};

TEST_F(FriendsRules, TheSelectionPassesToTheRowInThePlaceOfTheRemovedOne)
{
    struct Case {
        std::optional<int> removed;
        int remaining;
        std::optional<int> chosen;
    };
    // The second number counts the friends left after the removal. Removing row 3 with 3 left
    // points past the end, so the choice falls back to row 2.
    for (const auto& [removed, remaining, chosen] : {
             Case{1, 3, 1},            // the next row moves up into its place
             Case{3, 3, 2},            // the last went: the new last
             Case{0, 0, std::nullopt}, // the only friend went
             Case{std::nullopt, 2, 0}, // not in the list: the first
         })
        EXPECT_EQ(rowAfterRemoval(removed, remaining), chosen) << remaining;
}

TEST_F(FriendsRules, RowsAndTilesStandWhereTheWindowsWantThem)
{
    // Rows are 133 high with a gap of 6, and y grows upwards: the first of three stands two steps
    // of 139 above the last, whose centre is at 66.5.
    EXPECT_FLOAT_EQ(friendRowY(3, 0, 133), 2 * 139 + 66.5f);
    EXPECT_FLOAT_EQ(friendRowY(3, 2, 133), 66.5f);
    EXPECT_EQ(recommendationAt(0), (Point{209, 382}));
    EXPECT_EQ(recommendationAt(3), (Point{551, 216}));
}

TEST_F(FriendsRules, PresenceCountsDaysThenWeeks)
{
    const std::int64_t now = 10'000'000;
    EXPECT_EQ(presenceText(true, now, 0), text("zaixian"));
    EXPECT_EQ(presenceText(false, now, now - 3600), "1" + text("tianqian"));
    // Started days are counted, so an hour gives 1 and exactly seven days give 8. One second more
    // switches to weeks.
    EXPECT_EQ(presenceText(false, now, now - 604800), "8" + text("tianqian"));
    EXPECT_EQ(presenceText(false, now, now - 604801), text("yizhouqian"));
    EXPECT_EQ(presenceText(false, now, now - 1209601), text("liangzhouqian"));
}

TEST_F(FriendsRules, ANameWithAHashStaysItsOwnRun)
{
    const auto runs = requestRuns("#ff0000x");
    // The name is a run of its own between two pieces of text, so a name that looks like a colour
    // code is shown as typed.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "#ff0000x");
    EXPECT_EQ(runs[1].color, (Color{243, 152, 0}));
}

TEST_F(FriendsRules, AGiftWaitsForItsLockAndNamesWhatItBrings)
{
    // The lock must have passed: at the very second it ends, giving is still refused.
    EXPECT_FALSE(mayGiveFlowers(100, 100));
    EXPECT_TRUE(mayGiveFlowers(99, 100));
    EXPECT_EQ(flowerGain({GoodsKind::None, 0, 0}).text, "");
    const SegmentAndColor copper = flowerGain({GoodsKind::Value, static_cast<int>(PureNumType::Copper), 5000});
    EXPECT_NE(copper.text.find("5000"), std::string::npos);
}

} // namespace
} // namespace wuxia::test
