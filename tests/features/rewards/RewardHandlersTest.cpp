/*
 * Feeds encoded server messages into the network and checks what the reward handlers make of them:
 * changes to the user's data and the activity list, notifications to the screens, prompts, and the
 * release of the input lock. The fixture subscribes to the notifications and keeps their names in
 * posted in order of arrival, with some payloads beside them. answer() takes the lock before it
 * delivers, so a later locked() shows whether the handler let go; receive() delivers without
 * touching the lock. A test that provokes a failed check has to name it in expectedChecks, or the
 * fixture's destructor reports it.
 */
#include "base/Text.h"
#include "data/Outlets.h"
#include "data/UserInfo.h"
#include "data/rewards/ActivityManager.h"
#include "data/rewards/RewardManager.h"
#include "features/rewards/RewardMessages.h"
#include "features/rewards/RewardsFeature.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Tasks.h"
#include "shell/net/Network.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "tests/shell/ConnectedShellFixture.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// 500 copper, as a goods list carries it.
const msg::GoodsList kCopper{{{static_cast<int>(PureNumType::Copper), 500}}, {}, {}};
constexpr int kFund = 2;

// Counts listener calls apart from the kGrowthFundChanged notification, because the two do not go
// together: a refused purchase posts the notification and leaves this count alone.
class GrowthListener : public IRewardListener {
public:
    void onGrowUpRewardChanged() override { ++changes; }
    int changes = 0;
};

/// The handlers in a bare city, connected, with a log of what they tell the screens.
class RewardHandlers : public ConnectedShellFixture {
protected:
    RewardHandlers()
    {
        registerRewards();
        // These are recorded by name alone. The lambda copies the loop variable, since it runs
        // long after the loop has ended.
        for (const auto notification :
             {kSignInPanelUpdate, kUpdateSignTip, kUpdateIphoneTip, kClearDailyNotice, kGrowthFundChanged})
            m_watching.push_back(
                observe(notification, [this, notification] { posted.emplace_back(notification.name); }));
        m_watching.push_back(observe(kShowSignFlag, [this](SignFlag flag) {
            posted.emplace_back(kShowSignFlag.name);
            flags.push_back(flag);
        }));
        // Unlike flags and notices, faces keeps just the latest draw, and stays empty until the
        // first one arrives.
        m_watching.push_back(observe(kFlipLottery, [this](const LotteryFaces& shown) {
            posted.emplace_back(kFlipLottery.name);
            faces = shown;
        }));
        m_watching.push_back(observe(kAddDailyNotice, [this](const SystemMsg& notice) {
            posted.emplace_back(kAddDailyNotice.name);
            notices.push_back(notice);
        }));
        m_watching.push_back(rewards().addListener(growth));
    }

    ~RewardHandlers() override
    {
        // Matching is by substring, and one fitting part is enough. An expected check that never
        // failed goes unnoticed here, so a test that needs the failure to happen asks the log
        // itself.
        for (const std::string& failed : log.failedChecks())
            EXPECT_TRUE(std::ranges::any_of(expectedChecks, [&](std::string_view part) {
                return failed.find(part) != std::string::npos;
            })) << failed;
    }

    template <class Message>
    void receive(const Message& message)
    {
        network().OnReceiveData(Message::kId, msg::encode(message));
    }

    /// Delivers a reply to the request that took a hold on the locker.
    template <class Reply>
    void answer(const Reply& reply)
    {
        lockInput();
        receive(reply);
    }

    void showSignIn() { windows().show(EWindowShowId::SignIn); }

    // Takes the key of a text, not the text, and runs the driver for a moment first so that a
    // prompt raised by the handler can appear.
    testing::AssertionResult shows(std::string_view key)
    {
        driver.runFor(0.1f);
        return driver.showsText(text(key));
    }

    static bool locked() { return GetGameSystemPtr()->isLocked(); }
    static SignInState& signIn() { return user().signIn; }

    std::vector<std::string_view> posted;
    std::vector<SignFlag> flags;
    std::optional<LotteryFaces> faces;
    std::vector<SystemMsg> notices;
    GrowthListener growth;
    std::vector<std::string> expectedChecks;

private:
    // Declared after the containers and the listener that the callbacks write to, so the
    // subscriptions are destroyed before them.
    std::vector<Subscription> m_watching;
    Node* m_signIn = city->add(create<Layer>());
    // Has to follow m_signIn, because members are initialised in the order of their declaration
    // and the binding takes that pointer.
    WindowBinding m_signInWindow{EWindowShowId::SignIn, m_signIn};
};

TEST_F(RewardHandlers, TheSignInAnswerSignsTodayAndRedrawsOnlyAVisibleWindow)
{
    struct Case {
        std::int16_t result;
        bool visible;
        bool signs;
        std::vector<std::string_view> posted;
    };
    const Case cases[] = {
        {msg::kSuccess, true, true, {kSignInPanelUpdate.name}},
        {msg::kSuccess, false, true, {}},
        // A full bag leaves the day as it was, and the window says so.
        {msg::kBagFull, true, false, {kSignInPanelUpdate.name}},
    };
    for (const auto& [result, visible, signs, expected] : cases) {
        // Every value starts different from what the reply brings, today 3 against 4 and lottery
        // count 3 against 2, so an applied reply can be told from an ignored one.
        signIn() = {.lotteryCount = 3, .today = 3, .signState = msg::SignInCalendar::kRewardWaiting};
        user().copper = 0;
        posted.clear();
        if (visible)
            showSignIn();
        else
            windows().hide(EWindowShowId::SignIn);

        // The refused case carries the same day, count and copper as the successful ones, so the
        // check below also proves that none of them is applied with kBagFull.
        answer(msg::TakeSignInRewardReply{result, 4, 2, kCopper});

        // Five facts are compared with the one flag: either all of them hold or none does.
        EXPECT_EQ(std::tuple(signIn().days[4].signedIn, signIn().today == 4, signIn().lotteryCount == 2,
                             signIn().signState == msg::SignInCalendar::kJustSigned, user().copper == 500),
                  std::tuple(signs, signs, signs, signs, signs))
            << result << visible;
        EXPECT_EQ(posted, expected) << result << visible;
        EXPECT_FALSE(locked()) << result;
    }
    EXPECT_FALSE(log.contains("fatal error"));
}

TEST_F(RewardHandlers, ADayOutsideTheCalendarMarksNothingAndTheRestIsApplied)
{
    expectedChecks = {"no calendar day"};
    // Days count from 0 to 29, so 30 is the first index past the end and -1, in the next reply,
    // lies just before the start.
    answer(msg::TakeSignInRewardReply{msg::kSuccess, 30, 2, kCopper});
    answer(msg::MakeUpSignInReply{msg::kSuccess, -1, 1, kCopper});
    EXPECT_TRUE(log.contains("OnSUB_S_GIVE_REWARD: no calendar day 30"));
    EXPECT_TRUE(log.contains("onSUB_S_FILL_CHECK: no calendar day -1"));
    EXPECT_TRUE(std::ranges::none_of(signIn().days, &SignInState::Day::signedIn));
    // Both replies carried 500 copper and the purse holds 500, not 1000: the amount in a goods
    // list is the new total and is not added. The lottery count 1 comes from the second reply.
    EXPECT_EQ(std::pair(signIn().lotteryCount, user().copper), std::pair(1, std::int64_t{500}));
    EXPECT_FALSE(locked());
}

TEST_F(RewardHandlers, TheDrawFlipsTheCardsOfTheFacesItCarries)
{
    const msg::PreviewGoods prize{GoodsKind::Value, static_cast<int>(PureNumType::Ingots), 50};
    const msg::PreviewGoods other{GoodsKind::Item, 4001, 2};
    answer(msg::DrawLotteryReply{msg::kSuccess, {prize, other, other, other}, 3, kCopper});
    ASSERT_TRUE(faces);
    EXPECT_EQ((*faces)[0], SGoods::value(PureNumType::Ingots, 50));
    EXPECT_EQ((*faces)[3], SGoods::item(4001, 2));
    // The sign-in window was not opened in this test, so these two notifications do not depend on
    // it.
    EXPECT_EQ(posted, (std::vector{kFlipLottery.name, kUpdateIphoneTip.name}));
    EXPECT_EQ(std::pair(signIn().lotteryCount, user().copper), std::pair(3, std::int64_t{500}));
    EXPECT_FALSE(locked());

    // Three faces are a failed check; the fourth card stays blank.
    expectedChecks = {"onSUB_S_DRAW"};
    answer(msg::DrawLotteryReply{msg::kSuccess, {prize, other, other}, 3});
    EXPECT_TRUE(log.contains("onSUB_S_DRAW"));
    // The first draw had put item 4001 in this place, so a blank here shows that no face is
    // carried over from an earlier draw.
    EXPECT_EQ((*faces)[3], SGoods{});
    EXPECT_FALSE(locked());
}

TEST_F(RewardHandlers, AMadeUpDayIsStampedInAVisibleWindowAndAFullBagSaysSo)
{
    showSignIn();
    answer(msg::MakeUpSignInReply{msg::kSuccess, 2, 1, kCopper});
    EXPECT_TRUE(signIn().days[2].signedIn);
    // With the window visible, a made-up day posts the stamp and both tips. With it hidden, as
    // below, the day is still marked but not even the tips are posted.
    EXPECT_EQ(posted, (std::vector{kShowSignFlag.name, kUpdateSignTip.name, kUpdateIphoneTip.name}));
    EXPECT_THAT(flags, ElementsAre(SignFlag{2, true}));

    windows().hide(EWindowShowId::SignIn);
    posted.clear();
    answer(msg::MakeUpSignInReply{msg::kSuccess, 5, 0, {}});
    EXPECT_TRUE(signIn().days[5].signedIn);
    EXPECT_THAT(posted, IsEmpty());

    answer(msg::MakeUpSignInReply{msg::kBagFull});
    // The prompt appears although the window is hidden by now.
    EXPECT_TRUE(shows("beibaoyiman"));
    // Days 2 and 5 from the two successes; the refusal has marked no further day.
    EXPECT_EQ(std::ranges::count(signIn().days, true, &SignInState::Day::signedIn), 2);
    EXPECT_FALSE(locked());
}

TEST_F(RewardHandlers, NoticesReachAVisibleWindowAsSentAndLeaveTheLockerAlone)
{
    const msg::SignInNotice win{{{.type = msg::NoticeItem::kPlayer, .id = 9, .name = "Li"},
                                 {.type = msg::NoticeItem::kReward, .itemType = 2, .id = 4001, .count = 3}}};
    // Taken by hand and held to the end of the test: neither the notices nor the day change may
    // release a lock that belongs to some other request.
    lockInput();
    showSignIn();
    receive(msg::SignInNotices{msg::kSuccess, {win, win}});
    // One clearing comes first, then one addition for each of the two notices, so the window does
    // not keep lines of an earlier list.
    EXPECT_EQ(posted, (std::vector{kClearDailyNotice.name, kAddDailyNotice.name, kAddDailyNotice.name}));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].promptInfoId, 8008);
    ASSERT_EQ(notices[0].items.size(), 2u);
    EXPECT_EQ(std::tuple(notices[0].items[0].type, notices[0].items[0].name),
              std::tuple(SystemMsgItem::Type::Player, std::string("Li")));
    // The window names the reward when it shows it.
    EXPECT_EQ(
        std::tuple(notices[0].items[1].type, notices[0].items[1].id, notices[0].items[1].num, notices[0].items[1].name),
        std::tuple(SystemMsgItem::Type::Reward, 4001, 3, std::string()));

    windows().hide(EWindowShowId::SignIn);
    posted.clear();
    receive(msg::SignInNotices{msg::kSuccess, {win}});
    // A hidden window still has its list cleared, but the notice itself is not passed on.
    EXPECT_EQ(posted, (std::vector{kClearDailyNotice.name}));

    // A new day, pushed: today's reward waits to be asked for.
    receive(msg::SignInDayChanged{});
    EXPECT_EQ(signIn().signState, msg::SignInCalendar::kRewardWaiting);
    EXPECT_TRUE(locked());
}

TEST_F(RewardHandlers, TheCalendarOfTheLoginHasThirtyDaysAndBringsTodaysRewardWhenJustSigned)
{
    msg::SignInCalendar calendar{
        .today = 6, .signState = msg::SignInCalendar::kJustSigned, .lotteryCount = 2, .granted = kCopper};
    calendar.days.assign(30, {{GoodsKind::Value, static_cast<int>(PureNumType::Copper), 1000}, 1, 0});
    // Just one day is marked, with the same zero-based index as today, so a calendar read one
    // place off would fail the check of days 5 and 6.
    calendar.days[6].signedFlag = 1;
    receive(calendar);
    // The copper comes from the granted list inside the calendar, so no separate reply is needed
    // for today's reward.
    EXPECT_EQ(std::tuple(signIn().today, signIn().signState, signIn().lotteryCount, user().copper),
              std::tuple(6, 0, 2, std::int64_t{500}));
    EXPECT_TRUE(signIn().days[6].signedIn && !signIn().days[5].signedIn);
    EXPECT_EQ(signIn().days[29].reward, SGoods::value(PureNumType::Copper, 1000));

    expectedChecks = {"onSUB_S_LOGON_INFO"};
    // One day short is a failed check but not a rejection: the sign state that comes with it is
    // still taken over.
    calendar.days.resize(29);
    calendar.signState = msg::SignInCalendar::kSignedBefore;
    receive(calendar);
    EXPECT_TRUE(log.contains("onSUB_S_LOGON_INFO"));
    EXPECT_EQ(signIn().signState, msg::SignInCalendar::kSignedBefore);
}

TEST_F(RewardHandlers, TheGrowthFundIsListedBoughtAndPaidOut)
{
    // A leftover of fund 9 that the reply does not mention. It must be gone afterwards, since the
    // listing replaces the whole map and does not merge into it.
    user().growthFund.takenLevels[9] = {10};
    answer(msg::GrowthFunds{msg::kSuccess, 1700000000, {{kFund, {10, 30}}, {3, {}}}});
    // A reference, so the checks further down see what later replies change.
    const GrowthFundState& fund = user().growthFund;
    EXPECT_TRUE(fund.loaded);
    EXPECT_EQ(fund.endTime, 1700000000);
    EXPECT_EQ(fund.takenLevels, (std::map<int, std::vector<int>>{{kFund, {10, 30}}, {3, {}}}));
    EXPECT_EQ(posted, (std::vector{kGrowthFundChanged.name}));
    EXPECT_FALSE(locked());

    // Bought again, a fund starts with nothing taken.
    answer(msg::BuyGrowthFundReply{msg::kSuccess, kFund, 700});
    // The listing had given this fund the levels 10 and 30; the purchase empties its list and
    // keeps the entry.
    EXPECT_THAT(fund.takenLevels.at(kFund), IsEmpty());
    // One listener call so far, made by the purchase: the listing before it posted its
    // notification without calling the listener.
    EXPECT_EQ(std::pair(user().ingots, growth.changes), std::pair(std::int64_t{700}, 1));

    answer(msg::TakeGrowthFundPayoutReply{msg::kSuccess, kFund, 10, 1000});
    EXPECT_THAT(fund.takenLevels.at(kFund), ElementsAre(10));
    // 700 and then 1000 are balances after the step, not amounts to add, otherwise 1700 would
    // stand here.
    EXPECT_EQ(std::pair(user().ingots, growth.changes), std::pair(std::int64_t{1000}, 2));
    EXPECT_TRUE(shows("lingquchenggong"));
    EXPECT_FALSE(locked());

    // An offer that has ended changes nothing, and the page still redraws.
    driver.runFor(2);
    posted.clear();
    answer(msg::BuyGrowthFundReply{msg::BuyGrowthFundReply::kOfferEnded});
    EXPECT_TRUE(shows("huodongjiesu"));
    // Still two funds and two listener calls, so the refusal reached neither the data nor the
    // listener.
    EXPECT_EQ(std::pair(fund.takenLevels.size(), growth.changes), std::pair(std::size_t{2}, 2));
    EXPECT_EQ(posted, (std::vector{kGrowthFundChanged.name}));
    EXPECT_FALSE(locked());

    lockInput();
    // Arrives without a request, so it moves the end time and leaves the lock held.
    receive(msg::GrowthFundEndTime{1800000000});
    EXPECT_EQ(fund.endTime, 1800000000);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(log.contains("fatal error"));
}

TEST_F(RewardHandlers, AnOpenedDailyBoxSetsItsCurrenciesWithoutALineInTheChangeLog)
{
    answer(msg::OpenDailyBoxReply{.boxId = 4, .goods = kCopper});
    EXPECT_EQ(user().copper, 500);
    EXPECT_FALSE(log.contains("setCoin2"));
    EXPECT_FALSE(locked());
}

TEST_F(RewardHandlers, ABoxRefusedForAFullBagIsToldAndAnyOtherRefusalIsFatal)
{
    // A full bag is an ordinary refusal that the player is told about; kHeartBagFull stands for
    // the results this handler does not expect and ends in a fatal error.
    const std::pair<std::int16_t, bool> cases[] = {{msg::kBagFull, false}, {msg::kHeartBagFull, true}};
    for (const auto& [result, fatal] : cases) {
        // Starts every case with an empty log, so that a line from one case cannot decide the
        // next.
        log.clear();
        answer(msg::OpenDailyBoxReply{.result = result});
        EXPECT_EQ(log.contains("fatal error"), fatal) << result;
    }
}

TEST_F(RewardHandlers, ActivitiesAreAssembledFromTheirPiecesAndTheEndReleasesTheLocker)
{
    const Body bytes = msg::encode(msg::SActivity{"Festival", "Today", "Lanterns", "All day", "Ingots"});
    // The division rounds down, so for an odd length the closing message carries the extra byte:
    // 61 bytes split into 30 and 31.
    const std::size_t half = bytes.size() / 2;
    lockInput();
    receive(msg::ActivityListStart{});
    // The second round shows that the bytes collected for the first activity are not left in front
    // of the next one.
    for (int times = 0; times < 2; ++times) {
        // The opening message announces the full length, and the closing one brings the last bytes
        // itself, so an activity is complete only after ActivityEnd.
        receive(msg::ActivityBegin{static_cast<int>(bytes.size())});
        receive(msg::ActivityPart{Body(bytes.begin(), bytes.begin() + half)});
        receive(msg::ActivityEnd{Body(bytes.begin() + half, bytes.end())});
    }
    // Two finished activities do not release the lock; that waits for the end of the whole list.
    EXPECT_TRUE(locked());
    receive(msg::ActivityListEnd{});
    ASSERT_EQ(activityManager().activities().size(), 2u);
    EXPECT_EQ(activityManager().activities()[1].reward, "Ingots");
    EXPECT_TRUE(activityManager().isComplete());
    EXPECT_FALSE(locked());

    // A new list starts afresh.
    lockInput();
    receive(msg::ActivityListStart{});
    receive(msg::ActivityListEnd{});
    // The start of a list drops the two activities from before, and a list without entries still
    // completes and releases the lock.
    EXPECT_THAT(activityManager().activities(), IsEmpty());
    EXPECT_FALSE(locked());
}

} // namespace
} // namespace wuxia::test
