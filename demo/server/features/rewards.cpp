/*
 * Runs the test payments, the sign-in calendar with its lottery, the growth funds and the list of
 * activities. Orders, the calendar's cycle and bought funds are kept per player, while lottery
 * wins are kept in the realm for all to read. Signing in counts lotteryCount down, a draw is
 * allowed at zero, and the draw winds the count up again. A credited payment can raise the VIP
 * level, which in turn raises the sign-in rewards, and it readies the first payment's present.
 */
#include "protocol/messages/Rewards.h"

#include "config/PlayerTables.h"
#include "config/RewardTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Shop.h"

namespace wuxia::demo {
namespace {

using msg::SignInCalendar;

/// Every third sign-in brings a draw of the lottery.
constexpr int kSignInsPerDraw = 3;
constexpr std::int64_t kMakeUpPrice = 10;
/// The newest notices of the lottery that the sign-in window shows.
constexpr std::size_t kNoticesKept = 10;
/// A player may buy a growth fund up to this level; the client greys its buy button above it.
constexpr std::int64_t kGrowthFundLevelBound = 60;
/// An activity's bytes travel in pieces of this size, so that every one of them comes in several.
constexpr std::size_t kActivityPiece = 100;

/// The calendar begins at the first day that the player sees, and moves on by one entry each day.
struct SignInCycle {
    static constexpr std::string_view kName = "signInCycle";
    // False until turnTheDay first runs, since before that there is no earlier day to count from.
    bool begun = false;
    /// The server's day that the calendar's today stands for.
    std::int64_t day = 0;
};
WUXIA_SAVED(SignInCycle, begun, day)

struct GrowthFunds {
    static constexpr std::string_view kName = "growthFunds";
    /// For each fund bought, the levels whose payout was taken.
    std::map<int, std::vector<int>> taken;
};
WUXIA_SAVED(GrowthFunds, taken)

/// Who won what in the lottery, newest last: what all players share.
struct LotteryNotices {
    static constexpr std::string_view kName = "lotteryNotices";
    struct Win {
        std::string player;
        msg::PreviewGoods prize;
    };
    std::vector<Win> wins;
};
WUXIA_SAVED(LotteryNotices::Win, player, prize)
WUXIA_SAVED(LotteryNotices, wins)

const SGoods kLotteryPrizes[] = {SGoods::value(PureNumType::Copper, 20000), SGoods::value(PureNumType::Ingots, 50),
                                 SGoods::value(PureNumType::Stamina, 30),   SGoods::value(PureNumType::Copper, 5000),
                                 SGoods::value(PureNumType::Ingots, 10),    SGoods::value(PureNumType::Prestige, 100)};

// kActivities fills these fields by position and bytesOf passes them on in the same order, so a
// field added or moved here must be changed in both.
struct Activity {
    const char* title;
    const char* time;
    const char* content;
    const char* description;
    const char* reward;
};

// The texts repeat rules set elsewhere: the make-up price of 10 ingots, three sign-ins per draw,
// the buying limit of level 60 and the payout levels 10, 30, 50 and 70. Change them together with
// kMakeUpPrice, kSignInsPerDraw, kGrowthFundLevelBound and payoutAt.
const Activity kActivities[] = {
    {"每日签到", "每天", "每天打开签到即可领取当日奖励，错过的日子可花10元宝补签。", "三十天为一轮，新一轮从头开始。",
     "每签到三次可抽奖一次，奖品有铜币、元宝、体力与声望。"},
    {"成长基金", "等级60级以内可购买", "购买成长基金后，\n达到10、30、50、70级时\n各可领取一笔元宝。",
     "每种基金只可购买一次，领取的元宝多于购买的花费。", "元宝"},
};

// Recharging, on the test road.

/// The orders issued to the player that have not been credited yet, the newest few.
struct RechargeOrders {
    static constexpr std::string_view kName = "rechargeOrders";
    /// An order still unpaid when so many newer ones have been issued is given up.
    static constexpr std::size_t kKept = 10;
    struct Order {
        std::string id;
        int productId = 0;
    };
    // Counts every order issued and is not lowered when one is credited or dropped, so an order id
    // does not come up twice for a player.
    int made = 0;
    std::vector<Order> open;
};
WUXIA_SAVED(RechargeOrders::Order, id, productId)
WUXIA_SAVED(RechargeOrders, made, open)

void openOrder(Session& session, const msg::RequestPayment& request)
{
    const YuanBaoShopConfigData* product = session.table<YuanBaoShopConfig>().find(request.productId);
    if (!product)
        return session.refuse<msg::PaymentOrder>(kNotAllowed);
    RechargeOrders& orders = session.state<RechargeOrders>();
    const RechargeOrders::Order& order = orders.open.emplace_back(RechargeOrders::Order{
        .id = fmt::format("demo-{}-{}", session.player.id(), ++orders.made), .productId = request.productId});
    // The reply must go out before the list is trimmed. Erasing the first of 11 orders shifts the
    // others down, and the reference to the new order would then point past the end.
    session.send(msg::PaymentOrder{.amount = product->Price, .orderId = order.id});
    if (orders.open.size() > RechargeOrders::kKept)
        orders.open.erase(orders.open.begin());
}

/// For testing only: no money changes hands, and the client's word that it has paid is enough, but only for an order
/// that was issued to this player and is still open. A real server credits an order when the payment platform
/// reports it.
void creditOrder(Session& session, const msg::ConfirmPayment& request)
{
    auto& open = session.state<RechargeOrders>().open;
    const auto order = std::ranges::find(open, request.orderId, &RechargeOrders::Order::id);
    // The product comes from the stored order, not from the request, so the client cannot name a
    // different one when it confirms.
    const YuanBaoShopConfigData* product =
        order == open.end() ? nullptr : session.table<YuanBaoShopConfig>().find(order->productId);
    // A refusal here leaves the order open, so a later confirmation with paid set to 1 can still
    // be credited.
    if (!product || request.paid != 1)
        return session.refuse<msg::PaymentCredited>(kNotAllowed);
    // Removing the order makes a repeated confirmation find nothing. The iterator is dead after
    // this, but product points into the config table and stays usable.
    open.erase(order);

    Player& player = session.player;
    msg::CharacterInfo& user = player.user;
    // insert reports true only when the product was not yet in the set. A product of 100 with a
    // first gift of 100 and a normal gift of 10 adds 200 ingots the first time and 110 later, but
    // 100 vipExp each time.
    const bool firstTime = player.boughtProducts.insert(product->PayItemID).second;
    user.ingots += product->CashCount + (firstTime ? product->FirstGift : product->NormalGift);
    user.vipExp += product->CashCount;
    // Looks at every row and keeps the highest level reached, so the order of rows does not
    // matter, one payment may skip levels, and a level already held is not lowered.
    for (const auto& [level, row] : session.table<VipConfig>().rows())
        if (row.LevelExp <= user.vipExp)
            user.vipLevel = std::max(user.vipLevel, level);
    session.send(msg::PaymentCredited{
        .ingots = user.ingots, .vipLevel = user.vipLevel, .vipExp = user.vipExp, .productId = product->PayItemID});

    // Only a present not yet earned is readied; later payments must not reopen one that was taken.
    if (player.firstRechargePresent.state == msg::Present::kNotEarned) {
        player.firstRechargePresent.state = msg::Present::kReady;
        session.push(msg::FirstRechargeMade{});
    }
}

// The sign-in calendar.

/// The day's reward grows with the VIP level by the day's factor. A day without one gives nothing.
std::vector<SGoods> rewardOf(const Session& session, const msg::SignInDay& day)
{
    std::vector<SGoods> goods = goodsOf(std::span(&day.reward, 1));
    // With a factor of 5 at VIP level 3, a reward of 20 becomes 35; at level 0 it stays 20.
    for (SGoods& reward : goods)
        reward.count += std::int64_t{day.value} * session.player.user.vipLevel;
    return goods;
}

void turnTheDay(Session& session)
{
    SignInCalendar& calendar = session.player.signIn;
    SignInCycle& cycle = session.state<SignInCycle>();
    const std::int64_t today = serverDay(session.now());
    // The exchange tests the flag and sets it at once. The first run only winds up the lottery
    // count and leaves the calendar on its entry. Later runs step once per day gone by: from day
    // 100 to day 103 is three steps, and a second run on the same day is none.
    if (!std::exchange(cycle.begun, true))
        calendar.lotteryCount = kSignInsPerDraw;
    else
        for (std::int64_t day = cycle.day; day < today; ++day)
            if (++calendar.today >= SignInCalendar::kDays) {
                // Past the last entry a new round begins with every day unsigned; any days still
                // to be counted go on from its first entry.
                calendar.today = 0;
                for (msg::SignInDay& entry : calendar.days)
                    entry.signedFlag = 0;
            }
    cycle.day = today;
    calendar.signState = SignInCalendar::kRewardWaiting;
    session.push(msg::SignInDayChanged{});
}

/// The reply also carries the new totals of what was paid for it.
template <class Reply>
void sign(Session& session, int day, std::vector<PureNumType> paid = {})
{
    SignInCalendar& calendar = session.player.signIn;
    msg::SignInDay& entry = calendar.days.at(day);
    const std::vector<SGoods> goods = rewardOf(session, entry);
    // Nothing has changed up to here, so a refusal leaves the day unsigned and the lottery count
    // as it was.
    if (roomFor(session, goods) != msg::kSuccess)
        return session.refuse<Reply>(msg::kBagFull);
    entry.signedFlag = 1;
    // The count stops at zero, so sign-ins made while a draw is waiting do not save up a second
    // one: 3, 2, 1, 0, and then still 0.
    if (calendar.lotteryCount > 0)
        --calendar.lotteryCount;
    Reply reply{.day = day, .lotteryCount = calendar.lotteryCount, .goods = grant(session, goods)};
    // Read after the grant, so the total sent includes both the price paid and whatever the day's
    // goods added.
    for (const PureNumType type : paid)
        reply.goods.values.push_back(totalOf(session.player, type));
    session.send(reply);
}

bool inCalendar(const SignInCalendar& calendar, int day)
{
    return day >= 0 && day < std::ssize(calendar.days);
}

void signToday(Session& session, const msg::TakeSignInReward&)
{
    SignInCalendar& calendar = session.player.signIn;
    // The range test has to come before the indexing that follows it in the same condition.
    if (calendar.signState < SignInCalendar::kRewardWaiting || !inCalendar(calendar, calendar.today) ||
        calendar.days[calendar.today].signedFlag == 1)
        return session.refuse<msg::TakeSignInRewardReply>(kNotAllowed);
    // sign returns nothing, so the entry's flag is what shows whether it succeeded. With a full
    // bag the flag and signState stay as they are, and the player can try again.
    sign<msg::TakeSignInRewardReply>(session, calendar.today);
    // Signed and told: the next login shows it as signed.
    if (calendar.days[calendar.today].signedFlag == 1)
        calendar.signState = SignInCalendar::kSignedBefore;
}

void makeUpADay(Session& session, const msg::MakeUpSignIn&)
{
    SignInCalendar& calendar = session.player.signIn;
    // The search ends before today, which can only be signed by signToday: with today at 5 it
    // covers entries 0 to 4. The clamp keeps the iterator inside the calendar whatever index is
    // stored.
    const auto past = calendar.days.begin() + std::clamp<int>(calendar.today, 0, std::ssize(calendar.days));
    const auto missed = std::find_if(calendar.days.begin(), past, [](const auto& day) { return day.signedFlag != 1; });
    if (missed == past)
        return session.refuse<msg::MakeUpSignInReply>(kNotAllowed);
    // sign checks the room as well, but only after the ingots are gone, so it must be known before
    // the charge.
    if (roomFor(session, rewardOf(session, *missed)) != msg::kSuccess)
        return session.refuse<msg::MakeUpSignInReply>(msg::kBagFull);
    if (!charge(session, PureNumType::Ingots, kMakeUpPrice))
        return session.refuse<msg::MakeUpSignInReply>(kNotAllowed);
    // The request names no day: the earliest missed one is signed, and it counts towards the next
    // draw like any other sign-in.
    sign<msg::MakeUpSignInReply>(session, static_cast<int>(missed - calendar.days.begin()), {PureNumType::Ingots});
}

void drawLottery(Session& session, const msg::DrawLottery&)
{
    SignInCalendar& calendar = session.player.signIn;
    if (calendar.lotteryCount != 0)
        return session.refuse<msg::DrawLotteryReply>(kNotAllowed);
    std::vector<SGoods> faces(std::begin(kLotteryPrizes), std::end(kLotteryPrizes));
    // A partial shuffle: place 0 swaps with one of 0 to 5, place 1 with one of 1 to 5, and so on.
    // No entry of the prize table is shown twice, which needs at least kFaces prizes in it.
    for (std::size_t i = 0; i < msg::DrawLotteryReply::kFaces; ++i)
        std::swap(faces[i], faces[session.random().randInt(static_cast<int>(i), std::ssize(faces) - 1)]);
    faces.resize(msg::DrawLotteryReply::kFaces);
    calendar.lotteryCount = kSignInsPerDraw;
    // The first face is the prize won. It alone is granted and recorded as a win; the other faces
    // are only shown.
    session.send(msg::DrawLotteryReply{
        .faces = previewOf(faces), .lotteryCount = calendar.lotteryCount, .goods = grant(session, {faces[0]})});

    auto& wins = session.realm().state<LotteryNotices>().wins;
    wins.push_back({session.player.user.name, previewOf(faces[0])});
    // Drops as many of the oldest as needed, so a saved list that is longer than the limit is also
    // cut down. The size test keeps the subtraction inside the list.
    if (wins.size() > kNoticesKept)
        wins.erase(wins.begin(), wins.end() - kNoticesKept);
}

void listNotices(Session& session, const msg::GetSignInNotices&)
{
    msg::SignInNotices reply;
    const auto& wins = session.realm().peekState<LotteryNotices>().wins;
    // Wins are stored oldest first, so walking backwards lists the newest on top.
    for (auto win = wins.rbegin(); win != wins.rend(); ++win) {
        const msg::NoticeItem player{.type = msg::NoticeItem::kPlayer, .name = win->player};
        const msg::NoticeItem prize{.type = msg::NoticeItem::kReward,
                                    .itemType = static_cast<int>(win->prize.kind),
                                    .id = win->prize.id,
                                    .count = win->prize.count};
        reply.notices.push_back({{player, prize}});
    }
    session.send(reply);
}

// The growth fund.

void listGrowthFunds(Session& session, const msg::GetGrowthFunds&)
{
    const GrowthFunds& funds = session.state<GrowthFunds>();
    // The message's "end" of the offer is the highest level at which it may be bought.
    msg::GrowthFunds reply{.endTime = kGrowthFundLevelBound};
    for (const auto& [id, taken] : funds.taken)
        reply.funds.push_back({id, taken});
    session.send(reply);
}

void buyGrowthFund(Session& session, const msg::BuyGrowthFund& request)
{
    GrowthFunds& funds = session.state<GrowthFunds>();
    const GrowUpMoneyConfData* row = session.table<GrowUpMoneyConf>().find(request.fundId);
    if (!row || funds.taken.contains(request.fundId))
        return session.refuse<msg::BuyGrowthFundReply>(kNotAllowed);
    // Level 60 itself may still buy. This case has its own result code, apart from an unknown fund
    // or one already bought.
    if (session.player.user.level > kGrowthFundLevelBound)
        return session.refuse<msg::BuyGrowthFundReply>(msg::BuyGrowthFundReply::kOfferEnded);
    // The charge is the last check, so a refused purchase costs nothing.
    if (!charge(session, PureNumType::Ingots, row->BuyCost))
        return session.refuse<msg::BuyGrowthFundReply>(kNotAllowed);
    // The key with an empty list is what marks a fund as bought; payouts taken later are added to
    // that list.
    funds.taken[request.fundId] = {};
    session.send(
        msg::BuyGrowthFundReply{.fundId = request.fundId, .ingots = amountOf(session.player, PureNumType::Ingots)});
}

// Other levels, such as 20, give no value, which the caller refuses; that differs from a payout of
// 0. A further payout level needs a case here.
std::optional<int> payoutAt(const GrowUpMoneyConfData& row, int level)
{
    switch (level) {
    case 10: return row.TakeNum10;
    case 30: return row.TakeNum30;
    case 50: return row.TakeNum50;
    case 70: return row.TakeNum70;
    default: return std::nullopt;
    }
}

void takeGrowthFundPayout(Session& session, const msg::TakeGrowthFundPayout& request)
{
    GrowthFunds& funds = session.state<GrowthFunds>();
    const GrowUpMoneyConfData* row = session.table<GrowUpMoneyConf>().find(request.fundId);
    const auto bought = funds.taken.find(request.fundId);
    const std::optional<int> payout = row ? payoutAt(*row, request.level) : std::nullopt;
    // A player at level 35 may take the payouts of 10 and 30 in either order, each once per fund.
    // The test against end must stand before bought is read.
    if (!payout || bought == funds.taken.end() || request.level > session.player.user.level ||
        std::ranges::find(bought->second, request.level) != bought->second.end())
        return session.refuse<msg::TakeGrowthFundPayoutReply>(kNotAllowed);
    bought->second.push_back(request.level);
    // The grant comes before the reply, whose ingots field carries the new balance and not the
    // amount paid out.
    grant(session, {SGoods::value(PureNumType::Ingots, *payout)});
    session.send(msg::TakeGrowthFundPayoutReply{
        .fundId = request.fundId, .level = request.level, .ingots = amountOf(session.player, PureNumType::Ingots)});
}

void tellGrowthFundEnd(Session& session)
{
    session.send(msg::GrowthFundEndTime{kGrowthFundLevelBound});
}

// The operators' activities.

Body bytesOf(const Activity& activity)
{
    return msg::encode(
        msg::SActivity{activity.title, activity.time, activity.content, activity.description, activity.reward});
}

void listActivities(Session& session, const msg::GetActivities&)
{
    session.send(msg::ActivityListStart{});
    for (const Activity& activity : kActivities) {
        const Body bytes = bytesOf(activity);
        session.send(msg::ActivityBegin{static_cast<int>(bytes.size())});
        const BodyView all(bytes);
        std::size_t sent = 0;
        // The comparison is strict, so the last piece is left for ActivityEnd even when the size
        // divides evenly: 250 bytes go as 100, 100 and 50, and 200 bytes as one part of 100 and an
        // end of 100.
        for (; bytes.size() - sent > kActivityPiece; sent += kActivityPiece)
            session.send(msg::ActivityPart{Body(all.begin() + sent, all.begin() + sent + kActivityPiece)});
        session.send(msg::ActivityEnd{Body(all.begin() + sent, all.end())});
    }
    session.send(msg::ActivityListEnd{});
}

} // namespace

void serveRewards(Handlers& handlers)
{
    const Opens recharge = Opens::fromStart("the menu bar's recharge button");
    const Opens signIn = Opens::fromStart("the menu bar's sign-in button");
    const Opens rewards = Opens::fromStart("the menu bar's activities button");
    handlers.on<msg::RequestPayment>(recharge, openOrder);
    handlers.on<msg::ConfirmPayment>(recharge, creditOrder);
    handlers.on<msg::TakeSignInReward>(signIn, signToday);
    handlers.on<msg::MakeUpSignIn>(signIn, makeUpADay);
    handlers.on<msg::DrawLottery>(signIn, drawLottery);
    handlers.on<msg::GetSignInNotices>(signIn, listNotices);
    handlers.on<msg::GetGrowthFunds>(rewards, listGrowthFunds);
    handlers.on<msg::BuyGrowthFund>(rewards, buyGrowthFund);
    handlers.on<msg::TakeGrowthFundPayout>(rewards, takeGrowthFundPayout);
    handlers.on<msg::GetActivities>(rewards, listActivities);
    // The sign-in handlers do not look at the clock themselves; the calendar's today moves only
    // through this hook.
    handlers.newDay.add(turnTheDay);
    handlers.duringLoginStream.add(tellGrowthFundEnd);
}

} // namespace wuxia::demo
