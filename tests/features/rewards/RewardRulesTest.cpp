/*
 * Pins down the arithmetic and the choices behind the reward pages: which page an open type leads
 * to, how lists and bonuses are counted, what a sign-in day gives and where a daily task sends the
 * player. The tests hand literal values to free functions and compare what comes back, so no
 * scene, server message or stored player data is involved. Many inputs sit on either side of a
 * limit, which makes a changed comparison or rounding show up here first.
 */
#include "features/rewards/window/RewardRules.h"

#include "features/rewards/signin/SignInRules.h"
#include "features/rewards/tasks/DailyTaskRules.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

TEST(RewardRules, OpenTypesSelectTheirPagesAndTheWaitingRewardDecidesTypeSix)
{
    using namespace rewardRules;
    struct Case {
        int openType;
        EGetRewardType pending;
        std::optional<int> page;
    };
    // An empty page means that the open type chooses nothing. The pending reward counts only for
    // kOpenPending: kOpenRecharge with a Vip reward waiting still gives the recharge page, and the
    // unknown type 7 gives none although a reward waits.
    const Case cases[] = {
        {kOpenRecharge, EGetRewardType::Vip, kRechargePage},
        {kOpenGrowth, EGetRewardType::None, kGrowthPage},
        {kOpenGift, EGetRewardType::None, kGiftPage},
        {kOpenVip, EGetRewardType::None, kVipPage},
        {kOpenFirstRecharge, EGetRewardType::None, kRechargePage},
        {kOpenPending, EGetRewardType::FirstRecharge, kRechargePage},
        {kOpenPending, EGetRewardType::Vip, kVipPage},
        // A growth payment or nothing waiting keeps the page shown last.
        {kOpenPending, EGetRewardType::GrowthFund, std::nullopt},
        {kOpenPending, EGetRewardType::None, std::nullopt},
        {0, EGetRewardType::None, std::nullopt},
        {7, EGetRewardType::Vip, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageOfOpenType(c.openType, c.pending), c.page) << c.openType << " " << static_cast<int>(c.pending);
}

TEST(RewardRules, TheRechargeListHoldsTheGiftAndTheProductsTwoToARow)
{
    // The gift takes the first cell, so 5 products make 6 cells in 3 rows, and 6 products make 7
    // cells, which need a fourth row.
    EXPECT_EQ(rewardRules::rechargeRowCount(5), 3) << "products 4 and 5 share the third row";
    EXPECT_EQ(rewardRules::rechargeRowCount(6), 4) << "product 6 stands alone";
    EXPECT_EQ(rewardRules::rechargeBonus(60, 6, false), 60);
    EXPECT_EQ(rewardRules::rechargeBonus(60, 6, true), 6);
    EXPECT_EQ(rewardRules::rechargeBonus(0, 6, false), 6) << "no first gift: the normal one even the first time";
}

TEST(RewardRules, AGrowthFundPaysTheLowestLevelReachedAndNotTaken)
{
    using rewardRules::nextGrowthPayout;
    EXPECT_EQ(nextGrowthPayout({}, 9), std::nullopt);
    EXPECT_EQ(nextGrowthPayout({}, 35), 10);
    // With 10 taken, level 35 leads straight to 30, so the search goes on past a taken level to
    // the next one reached.
    EXPECT_EQ(nextGrowthPayout({10}, 35), 30);
    EXPECT_EQ(nextGrowthPayout({10, 30}, 35), std::nullopt) << "nothing due: nothing is sent";
    // A gap below a payout already taken is still filled: 30 is gone and level 80 is reached, yet
    // 10 comes first.
    EXPECT_EQ(nextGrowthPayout({30}, 80), 10);
}

TEST(SignInRules, TheVipFactorRaisesValuesItemsAndHeartsOnly)
{
    SignInState signIn;
    signIn.days[0] = {SGoods::value(PureNumType::Copper, 100), 5, false};
    signIn.days[1] = {SGoods::item(200, 2), 1, false};
    // The expected counts agree with adding the day's factor times the VIP level: 100 + 5 * 10 =
    // 150 and 2 + 1 * 3 = 5. This day has a factor too, but its kind is None, so its 4 stays 4.
    signIn.days[2] = {{GoodsKind::None, 0, 4}, 3, false};
    EXPECT_EQ(signInRules::GetDailyItemInfo(signIn, 0, 10)->count, 150);
    EXPECT_EQ(signInRules::GetDailyItemInfo(signIn, 0, 0)->count, 100);
    EXPECT_EQ(signInRules::GetDailyItemInfo(signIn, 1, 3)->count, 5);
    EXPECT_EQ(signInRules::GetDailyItemInfo(signIn, 2, 3)->count, 4);
}

TEST(SignInRules, MissedDaysAreThoseBeforeTodayLeftUnsigned)
{
    SignInState signIn;
    signIn.today = 3;
    signIn.days[0].signedIn = true;
    EXPECT_EQ(signInRules::GetNoSignNum(signIn), 2) << "days 1 and 2; today does not count";
    signIn.days[1].signedIn = signIn.days[2].signedIn = true;
    EXPECT_EQ(signInRules::GetNoSignNum(signIn), 0);
}

TEST(SignInRules, TheCalendarCentresADayWhereItsEndsAllow)
{
    // The lowest offset, 846 - 4230 = -3384, brings the end of 30 cells of 141 to the end of the
    // view. Day 29 would want 423 - 4089 = -3666 and is held at that limit.
    const float minimum = 846 - 30 * 141.f;
    EXPECT_EQ(signInRules::calendarOffset(0, 846, minimum, 0), 0) << "the first day cannot come to the middle";
    EXPECT_EQ(signInRules::calendarOffset(10, 846, minimum, 0), 423 - 1410);
    EXPECT_EQ(signInRules::calendarOffset(29, 846, minimum, 0), minimum);
}

TEST(SignInRules, TheLosingFacesAreShuffledBehindThePrize)
{
    const std::vector faces{1, 2, 3, 4};
    EXPECT_EQ(signInRules::shuffleLosers(faces, [](int) { return 0; }), (std::vector{1, 2, 3, 4}));
    // The callback gets the number of choices and returns an index below it. Taking the last of
    // those left draws 4, then 3, then 2, while face 1 keeps its place at the front.
    EXPECT_EQ(signInRules::shuffleLosers(faces, [](int n) { return n - 1; }), (std::vector{1, 4, 3, 2}));
}

TEST(DailyTaskRules, TheBarFillsTheSegmentBeingReached)
{
    const std::vector needs{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    EXPECT_FLOAT_EQ(dailyTaskRules::segmentFill(5, 0, needs), 0.5f) << "below the first threshold";
    // Two thresholds are reached, so the fill is measured between 20 and 30: (25 - 20) / 10 = 0.5.
    // With none reached the segment starts at zero, and with all twelve reached there is no next
    // threshold to divide by.
    EXPECT_FLOAT_EQ(dailyTaskRules::segmentFill(25, 2, needs), 0.5f);
    EXPECT_FLOAT_EQ(dailyTaskRules::segmentFill(130, 12, needs), 1);
    EXPECT_EQ(dailyTaskRules::boxColumnOffset(0, 457, 1664), 0) << "at the bottom of the column";
    EXPECT_EQ(dailyTaskRules::boxColumnOffset(12, 457, 1664), 457 - 1664);
}

TEST(DailyTaskRules, EachDestinationLeadsWhereItSays)
{
    using Kind = dailyTaskRules::Destination::Kind;
    using dailyTaskRules::destinationOf;
    EXPECT_EQ(destinationOf(1, 1), dailyTaskRules::Destination{});
    EXPECT_TRUE(destinationOf(2, 1001).mode);
    EXPECT_FALSE(destinationOf(2, 1003).mode) << "task 1003 opens the campaign in its plain mode";
    EXPECT_EQ(destinationOf(13, 1).building, 4);
    EXPECT_EQ(destinationOf(14, 1).kind, Kind::Recharge);
    EXPECT_TRUE(destinationOf(19, 1).marksRecruit);
    // Types 16 and 23 have no destination and must give Invalid, which is a different answer from
    // the default Destination of type 1.
    EXPECT_EQ(destinationOf(16, 1).kind, Kind::Invalid);
    EXPECT_EQ(destinationOf(23, 1).kind, Kind::Invalid);
}

} // namespace
} // namespace wuxia::test
