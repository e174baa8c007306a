/*
 * Drives the reward requests against the demo server and compares what the client then holds with
 * the server's own player. A test logs in, sends one request at a time through the fixture, which
 * waits for the input lock to clear, and then reads the client's user data. The order matters,
 * because each expectation builds on the balances and days that the earlier requests left behind.
 */
#include "protocol/messages/Rewards.h"

#include "config/RewardTables.h"
#include "data/UserInfo.h"
#include "data/rewards/ActivityManager.h"
#include "demo/server/Session.h"
#include "demo/server/state/Player.h"
#include "shell/net/Messages.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

using msg::SignInCalendar;

/// The sign-in window and the growth page are still to come, so the tests send what they would.
class Rewards : public PlayTest {
protected:
    // A failed wait ends this helper but not the calling test, which goes on to its own
    // expectations.
    void ask(const auto& request)
    {
        sendAndLock(request);
        ASSERT_TRUE(waitForUnlock());
        driver->step();
    }

    // Copies the player while withPlayer holds the session, so the caller can compare at leisure.
    // It looks up "master", so the test must have logged in under that name.
    demo::Player truth()
    {
        demo::Player player;
        server.withPlayer("master", [&](demo::Session& session) { player = session.player; });
        return player;
    }
};

TEST_F(Rewards, TheCalendarIsSignedMadeUpAndDrawnAsTheServerKeepsIt)
{
    ASSERT_TRUE(logIn());
    ASSERT_EQ(user().signIn.signState, SignInCalendar::kRewardWaiting);
    const int first = user().signIn.today;
    ask(msg::TakeSignInReward{});
    EXPECT_EQ(user().signIn.signState, SignInCalendar::kJustSigned);
    EXPECT_TRUE(user().signIn.days[first].signedIn);

    // A day is missed; the next is signed, the missed one made up, and the third sign-in brings a draw.
    server.advanceTime(std::chrono::hours(48));
    // The state still reads kJustSigned from the first sign-in, so this wait ends only when the
    // client has taken in the new day.
    ASSERT_TRUE(driver->runUntil([] { return user().signIn.signState == SignInCalendar::kRewardWaiting; }));
    ask(msg::TakeSignInReward{});
    // Read after the second reward, so that the difference of 10 is the price of the make-up
    // alone.
    const std::int64_t ingots = user().ingots;
    ask(msg::MakeUpSignIn{});
    EXPECT_EQ(user().ingots, ingots - 10);
    ASSERT_EQ(user().signIn.lotteryCount, 0);
    ask(msg::DrawLottery{});
    send(msg::GetSignInNotices{});
    driver->step(2);

    const demo::Player player = truth();
    for (int day = 0; day < SignInCalendar::kDays; ++day)
        EXPECT_EQ(user().signIn.days[day].signedIn, player.signIn.days[day].signedFlag == 1) << day;
    EXPECT_EQ(std::tuple(user().signIn.today, user().signIn.lotteryCount, user().ingots, user().copper),
              std::tuple(player.signIn.today, player.signIn.lotteryCount, player.user.ingots, player.user.copper));
}

TEST_F(Rewards, AGrowthFundIsBoughtAndPaysOutAtTheLevelsReached)
{
    // A fixed purse makes the balances predictable: 5000 less BuyCost after the purchase, then
    // TakeNum10 more after the payout.
    ASSERT_TRUE(logIn("master", [](demo::Session& session) { session.player.user.ingots = 5000; }));
    const auto& [fundId, fund] = *GrowUpMoneyConf::instance()->GetGrowUpMoneys().begin();
    ask(msg::GetGrowthFunds{});
    EXPECT_TRUE(user().growthFund.loaded);
    EXPECT_GE(user().growthFund.endTime, user().level) << "the bound is a level, and the veteran is below it";

    ask(msg::BuyGrowthFund{fundId});
    EXPECT_EQ(user().ingots, 5000 - fund.BuyCost);
    ASSERT_GE(user().level, 10);
    ask(msg::TakeGrowthFundPayout{fundId, 10});
    EXPECT_EQ(user().ingots, 5000 - fund.BuyCost + fund.TakeNum10);
    EXPECT_EQ(user().growthFund.takenLevels.at(fundId), std::vector{10});
    EXPECT_EQ(user().ingots, truth().user.ingots);
}

TEST_F(Rewards, TheActivitiesArriveWhole)
{
    ASSERT_TRUE(logIn());
    activityManager().sendGetActivityMsg();
    ASSERT_TRUE(waitForUnlock());
    EXPECT_TRUE(activityManager().isComplete());
    // Fatal on a mismatch, because the next line indexes the first activity.
    ASSERT_EQ(activityManager().activities().size(), 2u);
    EXPECT_FALSE(activityManager().activities()[0].content.empty());
}

} // namespace
} // namespace wuxia::test
