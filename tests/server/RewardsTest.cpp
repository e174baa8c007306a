/*
 * Tests sign-in, lottery, payments, gift codes, growth funds and activities against a small server
 * that runs only the rewards and presents handlers. The fixture writes its own short config
 * tables, so the expected sums follow from the constants below. Each test talks to the server as a
 * client would, and uses withLi() to set or inspect the player's state directly and advanceTime()
 * to let days pass. Replies are mostly compared field by field in declaration order, so reordering
 * a message's fields affects these expectations.
 */
#include "protocol/messages/Rewards.h"

#include "demo/server/Rules.h"
#include "protocol/messages/Shop.h"
#include "tests/server/SmallWorld.h"

namespace wuxia::demo {
// Declared here by hand, so the signatures and the namespace must match the definitions or the
// test won't link.
void serveRewards(Handlers& handlers);
void servePresents(Handlers& handlers);
} // namespace wuxia::demo

namespace wuxia::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using demo::Session;
using msg::SignInCalendar;

// Starting from 1000 ingots, buying the fund leaves 500, and its payout at level 10 brings that to
// 800.
constexpr int kFund = 1, kFundPrice = 500, kPayoutAt10 = 300;
// The first purchase credits 60 + 30 = 90 ingots, each later one 60 + 5 = 65, so two purchases
// come to 155.
constexpr int kProduct = 2, kProductIngots = 60, kProductPrice = 6, kFirstGift = 30, kNormalGift = 5;

// The tables and the handlers are set in the constructor, before any test body calls server().
class RewardsServer : public SmallWorld {
protected:
    RewardsServer()
    {
        // The second fund costs 1 ingot and pays nothing. It is there so that a test can still try
        // to buy a fund once the first is owned.
        m_folder.write("pack/config/GrowUpMoney.xml",
                       fmt::format(R"(<Root><Item Id="{}" BuyCost="{}" TakeNum10="{}" TakeNum30="1" TakeNum50="1"
                                            TakeNum70="1"/><Item Id="{}" BuyCost="1"/></Root>)",
                                   kFund, kFundPrice, kPayoutAt10, kFund + 1));
        // The placeholders are filled in order, so the arguments must follow the attributes.
        // Product 1 only keeps the product under test from being the first row.
        m_folder.write("pack/config/vip/YuanBaoShopConfig.xml",
                       fmt::format(R"(<Root><Item PayItemID="1" CashCount="10" Price="1"/>
                                            <Item PayItemID="{}" CashCount="{}" Price="{}" FirstGift="{}"
                                                  NormalGift="{}"/></Root>)",
                                   kProduct, kProductIngots, kProductPrice, kFirstGift, kNormalGift));
        // The presents hold the demo's small experience pill.
        m_folder.write("pack/config/GoodConfig.xml",
                       R"(<Root><Item ID="100" T="11"/><Item ID="200" T="5"/><Item ID="4001" T="11"/></Root>)");
        // Levels 1 and 2 start at 50 and 100, so one purchase of 60 ingots reaches the first and
        // two, 120 in all, reach the second.
        m_folder.write("pack/config/vip/VipConfig.xml",
                       R"(<Root><Item VIP_Level="0" LevelExp="1"/><Item VIP_Level="1" LevelExp="50"/>
                                <Item VIP_Level="2" LevelExp="100"/></Root>)");
        m_feature = [](demo::Handlers& handlers) {
            demo::serveRewards(handlers);
            demo::servePresents(handlers);
        };
    }

    /// Logs in with ingots to spend.
    void logIn(BareClient& client, std::int64_t ingots = 1000)
    {
        // A failed assertion leaves only this helper, not the test that called it. Only the
        // account "li" is set up here; other players log in by themselves.
        ASSERT_TRUE(client.logIn("li"));
        withLi([ingots](Session& session) { session.player.user.ingots = ingots; });
    }
};

// Days are counted from 0. The test signs day 0, skips day 1, signs day 2 and then makes up day 1.
TEST_F(RewardsServer, EachDayIsSignedOnceAndAMissedOneIsMadeUpForIngots)
{
    BareClient client(server());
    logIn(client);
    const auto calendar = client.last<SignInCalendar>();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(std::tuple(calendar->today, calendar->signState, calendar->days.size()),
              std::tuple(0, SignInCalendar::kRewardWaiting, std::size_t{30}));

    const auto signedIn = client.ask<msg::TakeSignInRewardReply>(msg::TakeSignInReward{});
    ASSERT_TRUE(signedIn);
    // The 2 is what remains of three signings before a draw; it reaches 0 with the third, which
    // here is the made-up day.
    EXPECT_THAT(*signedIn, FieldsAre(msg::kSuccess, 0, 2, Field(&msg::GoodsList::values, SizeIs(1))));
    EXPECT_EQ(client.ask<msg::TakeSignInRewardReply>(msg::TakeSignInReward{})->result, demo::kNotAllowed);
    // Nothing has been missed on the first day, so there is nothing to make up.
    EXPECT_EQ(client.ask<msg::MakeUpSignInReply>(msg::MakeUpSignIn{})->result, demo::kNotAllowed);

    // A day passes unsigned; the next is signed, then the missed one made up.
    server().advanceTime(48h);
    // Two days have gone by, yet the client is told once.
    EXPECT_THAT(client.all<msg::SignInDayChanged>(), SizeIs(1));
    EXPECT_EQ(client.ask<msg::TakeSignInRewardReply>(msg::TakeSignInReward{})->day, 2);
    const auto madeUp = client.ask<msg::MakeUpSignInReply>(msg::MakeUpSignIn{});
    ASSERT_TRUE(madeUp);
    EXPECT_EQ(std::pair(madeUp->day, madeUp->lotteryCount), std::pair(1, 0));
    // The goods carry the new balance and not the change: 1000 ingots less the 10 that making up
    // costs.
    EXPECT_THAT(madeUp->goods.values, Contains(FieldsAre(static_cast<int>(PureNumType::Ingots), 990)));
    withLi([](Session& session) {
        EXPECT_EQ(session.player.user.ingots, 990);
        EXPECT_EQ(session.player.signIn.signState, SignInCalendar::kSignedBefore);
        for (const int day : {0, 1, 2})
            EXPECT_EQ(session.player.signIn.days[day].signedFlag, 1) << day;
    });
}

// Time moves on after each signing, because a day can be signed only once.
TEST_F(RewardsServer, TheLotteryDrawsAfterThreeSignInsAndEveryoneReadsTheWin)
{
    BareClient client(server());
    logIn(client);
    EXPECT_EQ(client.ask<msg::DrawLotteryReply>(msg::DrawLottery{})->result, demo::kNotAllowed);
    for (int day = 0; day < 3; ++day) {
        ASSERT_EQ(client.ask<msg::TakeSignInRewardReply>(msg::TakeSignInReward{})->result, msg::kSuccess);
        server().advanceTime(24h);
    }
    const auto draw = client.ask<msg::DrawLotteryReply>(msg::DrawLottery{});
    ASSERT_TRUE(draw);
    ASSERT_THAT(draw->faces, SizeIs(4));
    // The draw starts the count again at three signings, so a second draw has to be earned anew.
    EXPECT_EQ(draw->lotteryCount, 3);
    // The first face is the one won; the notice below must name the same face and count.
    EXPECT_EQ(draw->goods.values.at(0).type, draw->faces[0].id);

    const auto notices = client.ask<msg::SignInNotices>(msg::GetSignInNotices{});
    ASSERT_TRUE(notices);
    ASSERT_THAT(notices->notices, SizeIs(1));
    const auto& items = notices->notices[0].items;
    ASSERT_THAT(items, SizeIs(2));
    EXPECT_EQ(items[0].type, msg::NoticeItem::kPlayer);
    EXPECT_EQ(std::tuple(items[1].type, items[1].id, items[1].count),
              std::tuple(msg::NoticeItem::kReward, draw->faces[0].id, draw->faces[0].count));
}

// Two orders for the same product are open at once, which shows that they are kept apart by id and
// not by product.
TEST_F(RewardsServer, AnOrderIsCreditedOnlyToThePlayerItWasIssuedToAndOnlyOnce)
{
    BareClient li(server()), wang(server());
    // Starting at 0 ingots makes the balance at the end equal to what the payments credited.
    logIn(li, 0);
    server().createAccount("wang");
    ASSERT_TRUE(wang.logIn("wang"));
    const auto first = li.ask<msg::PaymentOrder>(msg::RequestPayment{kProduct});
    const auto second = li.ask<msg::PaymentOrder>(msg::RequestPayment{kProduct});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->amount, kProductPrice);
    EXPECT_NE(first->orderId, second->orderId);
    // Product 3 isn't in the table, so no order is issued for it.
    EXPECT_EQ(li.ask<msg::PaymentOrder>(msg::RequestPayment{kProduct + 1})->result, demo::kNotAllowed);

    // Someone else's order, an invented one and an unpaid one are refused, and the order stays open for its owner.
    EXPECT_EQ(wang.ask<msg::PaymentCredited>(msg::ConfirmPayment{first->orderId})->result, demo::kNotAllowed);
    EXPECT_EQ(li.ask<msg::PaymentCredited>(msg::ConfirmPayment{"demo-1-99"})->result, demo::kNotAllowed);
    // The 0 marks the order as unpaid; the confirmations that succeed leave that field at its
    // default.
    EXPECT_EQ(li.ask<msg::PaymentCredited>(msg::ConfirmPayment{first->orderId, 0})->result, demo::kNotAllowed);

    // Both orders of li's are good, in either order; the first purchase of the product brings its first gift.
    EXPECT_THAT(*li.ask<msg::PaymentCredited>(msg::ConfirmPayment{second->orderId}),
                FieldsAre(msg::kSuccess, kProductIngots + kFirstGift, 1, kProductIngots, kProduct));
    EXPECT_THAT(li.all<msg::FirstRechargeMade>(), SizeIs(1));
    // The balance is now 90 + 65 = 155, while the recharged total is 120, as gifts don't count
    // towards it. The second order was credited first, so the first gift follows the order of
    // crediting and not of issuing.
    EXPECT_THAT(
        *li.ask<msg::PaymentCredited>(msg::ConfirmPayment{first->orderId}),
        FieldsAre(msg::kSuccess, 2 * kProductIngots + kFirstGift + kNormalGift, 2, 2 * kProductIngots, kProduct));
    EXPECT_THAT(li.all<msg::FirstRechargeMade>(), IsEmpty()) << "the first recharge is made once";
    // An order is credited once.
    EXPECT_EQ(li.ask<msg::PaymentCredited>(msg::ConfirmPayment{first->orderId})->result, demo::kNotAllowed);
    withLi([](Session& session) {
        EXPECT_EQ(session.player.user.ingots, 2 * kProductIngots + kFirstGift + kNormalGift);
        // The present only becomes ready; it is not handed out along with the payment.
        EXPECT_EQ(session.player.firstRechargePresent.state, msg::Present::kReady);
    });
}

// Pins the limit loosely: of 30 open orders the oldest must be gone and the tenth from the end
// must still be good, so the limit may change between those without touching the test.
TEST_F(RewardsServer, OnlyTheNewestOrdersStayOpenHoweverManyAreAskedFor)
{
    BareClient li(server());
    logIn(li, 0);
    std::vector<std::string> orders;
    for (int i = 0; i < 30; ++i)
        orders.push_back(li.ask<msg::PaymentOrder>(msg::RequestPayment{kProduct}).value().orderId);
    EXPECT_EQ(li.ask<msg::PaymentCredited>(msg::ConfirmPayment{orders.front()})->result, demo::kNotAllowed);
    // With 30 orders this is index 20, the tenth newest.
    EXPECT_EQ(li.ask<msg::PaymentCredited>(msg::ConfirmPayment{orders[orders.size() - 10]})->result, msg::kSuccess);
    EXPECT_EQ(li.ask<msg::PaymentCredited>(msg::ConfirmPayment{orders.back()})->result, msg::kSuccess);
}

TEST_F(RewardsServer, AGiftCodeIsTakenOncePerAccount)
{
    BareClient li(server()), wang(server());
    logIn(li, 0);
    server().createAccount("wang");
    ASSERT_TRUE(wang.logIn("wang"));
    // Codes are matched by case, and a failed try doesn't use up the real code.
    EXPECT_EQ(li.ask<msg::RedeemGiftCodeReply>(msg::RedeemGiftCode{"jianghu"})->result, msg::kNoSuchCode);
    const auto taken = li.ask<msg::RedeemGiftCodeReply>(msg::RedeemGiftCode{"JIANGHU"});
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->result, msg::kSuccess);
    EXPECT_THAT(taken->contents, Not(IsEmpty()));
    EXPECT_EQ(li.ask<msg::RedeemGiftCodeReply>(msg::RedeemGiftCode{"JIANGHU"})->result, msg::kGiftTaken);
    // Li's use doesn't spend the code for others; it is remembered for each account.
    EXPECT_EQ(wang.ask<msg::RedeemGiftCodeReply>(msg::RedeemGiftCode{"JIANGHU"})->result, msg::kSuccess);
    EXPECT_EQ(wang.ask<msg::RedeemGiftCodeReply>(msg::RedeemGiftCode{"JIANGHU"})->result, msg::kGiftTaken);
}

// Covers both limits of a fund: payouts need the level to be reached, while buying needs the level
// not to be passed.
TEST_F(RewardsServer, AGrowthFundPaysEachLevelOnceAndIsSoldOnlyUpToItsLevel)
{
    BareClient client(server());
    logIn(client);
    const auto none = client.ask<msg::GrowthFunds>(msg::GetGrowthFunds{});
    ASSERT_TRUE(none);
    EXPECT_THAT(none->funds, IsEmpty());
    // The fund list's bound is a level, the highest at which a fund may still be bought.
    const std::int64_t bound = none->endTime;
    EXPECT_GT(bound, 10);
    EXPECT_LT(bound, 100);

    EXPECT_THAT(*client.ask<msg::BuyGrowthFundReply>(msg::BuyGrowthFund{kFund}),
                FieldsAre(msg::kSuccess, kFund, 1000 - kFundPrice));
    EXPECT_EQ(client.ask<msg::BuyGrowthFundReply>(msg::BuyGrowthFund{kFund})->result, demo::kNotAllowed);
    // The fund is owned but level 10 isn't reached yet, so owning it alone doesn't pay.
    EXPECT_EQ(client.ask<msg::TakeGrowthFundPayoutReply>(msg::TakeGrowthFundPayout{kFund, 10})->result,
              demo::kNotAllowed);

    withLi([](Session& session) { session.player.user.level = 12; });
    EXPECT_THAT(*client.ask<msg::TakeGrowthFundPayoutReply>(msg::TakeGrowthFundPayout{kFund, 10}),
                FieldsAre(msg::kSuccess, kFund, 10, 1000 - kFundPrice + kPayoutAt10));
    // Level 10 is already taken, 30 is not reached at level 12, and 11 is reached but has no
    // payout in the table.
    for (const int level : {10, 30, 11})
        EXPECT_EQ(client.ask<msg::TakeGrowthFundPayoutReply>(msg::TakeGrowthFundPayout{kFund, level})->result,
                  demo::kNotAllowed)
            << level;
    EXPECT_THAT(client.ask<msg::GrowthFunds>(msg::GetGrowthFunds{})->funds,
                ElementsAre(FieldsAre(kFund, ElementsAre(10))));

    // One level above the bound has its own code, kOfferEnded; at the bound itself the same
    // purchase goes through. The second fund is used because the first is owned and would be
    // refused for that.
    withLi([&](Session& session) { session.player.user.level = static_cast<int>(bound) + 1; });
    EXPECT_EQ(client.ask<msg::BuyGrowthFundReply>(msg::BuyGrowthFund{kFund + 1})->result,
              msg::BuyGrowthFundReply::kOfferEnded);
    withLi([&](Session& session) { session.player.user.level = static_cast<int>(bound); });
    EXPECT_EQ(client.ask<msg::BuyGrowthFundReply>(msg::BuyGrowthFund{kFund + 1})->result, msg::kSuccess);
}

// Puts the activities together as a client would: middle pieces arrive as 251/4, and 251/5 brings
// the last piece and closes the activity.
TEST_F(RewardsServer, ActivitiesComeInPiecesThatMakeThemWhole)
{
    BareClient client(server());
    logIn(client);
    // Drops what came with the login, so the first id seen belongs to the answer.
    client.forget();
    client.send(msg::GetActivities{});
    const std::vector<std::string> ids = client.ids();
    ASSERT_THAT(ids, Not(IsEmpty()));
    EXPECT_EQ(ids.front(), "251/2");
    EXPECT_EQ(ids.back(), "251/6");

    const std::vector<msg::ActivityBegin> begins = client.all<msg::ActivityBegin>();
    // The bodies are listed by kind, which loses how they were interleaved; the ids, in order of
    // arrival, give that back.
    const std::vector<Body> parts = client.bodies({251, 4}), ends = client.bodies({251, 5});
    EXPECT_THAT(parts, Not(IsEmpty())) << "no activity longer than a piece";
    std::vector<msg::SActivity> activities;
    Body bytes;
    auto part = parts.begin();
    auto end = ends.begin();
    // For the ids 4, 4, 5, 5 the first activity is made of two parts and the first end, and the
    // second of its end alone.
    for (const std::string& id : ids) {
        if (id == "251/4")
            bytes.insert(bytes.end(), part->begin(), part->end()), ++part;
        if (id != "251/5")
            continue;
        bytes.insert(bytes.end(), end->begin(), end->end()), ++end;
        // Guards the index on the next line: the number of activities finished so far is the index
        // of the one being closed.
        ASSERT_LT(activities.size(), begins.size());
        // The size announced at the start must equal the sum of the pieces, checked before
        // decoding, so a lost piece shows up as a wrong size.
        EXPECT_EQ(bytes.size(), static_cast<std::size_t>(begins[activities.size()].size));
        activities.push_back(msg::decode<msg::SActivity>(bytes));
        // Must be emptied before the next activity, or its bytes would be appended to this one's.
        bytes.clear();
    }
    ASSERT_THAT(activities, SizeIs(2));
    EXPECT_EQ(activities[0].title, "每日签到");
    EXPECT_THAT(activities[1].reward, Not(IsEmpty()));
}

} // namespace
} // namespace wuxia::test
