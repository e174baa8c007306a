/*
 * Hands out the day's extras: stamina bought with ingots, a stamina gift when a meal hour has
 * passed, and boxes earned by time online. Two tick functions move the clocks that make gifts and
 * boxes ready, and the message handlers let the player take them. Both sides meet in the saved
 * Bars state and the player's own record, which startDay sets back for a new day.
 */
#include "base/Strings.h"
#include "config/CityTables.h"
#include "config/PlayerTables.h"
#include "config/RewardTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"

namespace wuxia::demo {
namespace {

/// Each meal brings free stamina, which waits until it is taken.
constexpr int kMealHours[] = {12, 18};
constexpr int kMealStamina = 30;

struct Bars {
    static constexpr std::string_view kName = "bars";
    /// Online time has been counted up to here.
    std::int64_t countedUntil = 0;
    // How many of today's meal hours have already been noticed, so that a tick can recognise a new
    // one.
    int mealsServed = 0;
    // Startday leaves this alone, so an untaken gift outlasts the day. Being a flag, it holds one
    // gift even if two meals pass.
    bool giftWaiting = false;
};
WUXIA_SAVED(Bars, countedUntil, mealsServed, giftWaiting)

void buyStamina(Session& session, const msg::BuyStamina&)
{
    Player& player = session.player;
    const auto* vip = session.table<VipConfig>().find(player.user.vipLevel);
    // Rows are numbered by purchase: a player with two purchases today pays the price in row 3. A
    // missing row refuses just like a used-up VIP limit, before anything is charged.
    const auto* price = session.table<BuyResConsumeConfig>().find(player.purchases.stamina + 1);
    if (!vip || !price || player.purchases.stamina >= vip->MaxBuyThewCount)
        return session.refuse<msg::BuyStaminaReply>(msg::kPurchasesUsedUp);
    if (!charge(session, PureNumType::Ingots, price->YuanBaoForThew))
        return session.refuse<msg::BuyStaminaReply>(kIngotsShort);

    grant(session, {SGoods::value(PureNumType::Stamina, session.limits().BuyThewCount)});
    countDailyTask(session, DailyTask::BuyStamina);
    session.send(msg::BuyStaminaReply{
        .stamina = player.user.stamina, .ingots = player.user.ingots, .purchasesToday = ++player.purchases.stamina});
}

void serveMeal(Session& session)
{
    Bars& state = session.state<Bars>();
    const int hour = secondOfDay(session.now()) / kSecondsPerHour;
    const auto meals = static_cast<int>(std::ranges::count_if(kMealHours, [hour](int meal) { return meal <= hour; }));
    // At 13:00 one meal hour has passed, so a stored 0 becomes 1 and the gift appears; later ticks
    // find 1 and stay quiet until 18:00. A player first seen at 19:00 goes from 0 to 2 and gets
    // one gift.
    if (std::exchange(state.mealsServed, meals) < meals) {
        state.giftWaiting = true;
        session.push(msg::StaminaGift{});
    }
}

void takeStaminaGift(Session& session, const msg::TakeStaminaGift&)
{
    if (!std::exchange(session.state<Bars>().giftWaiting, false))
        return session.refuse<msg::TakeStaminaGiftReply>(kNotAllowed);
    grant(session, {SGoods::value(PureNumType::Stamina, kMealStamina)});
    session.send(msg::TakeStaminaGiftReply{.stamina = session.player.user.stamina});
}

void countOnlineTime(Session& session)
{
    // The mark moves on even while the player is not playing, so that time is dropped and not
    // credited later. The clamp keeps a clock that went back from taking seconds away.
    const std::int64_t since = std::exchange(session.state<Bars>().countedUntil, session.now());
    if (session.playing())
        session.player.onlineReward.countedSeconds +=
            static_cast<int>(std::clamp<std::int64_t>(session.now() - since, 0, kSecondsPerDay));
}

/// Starts the clock of the box that follows; after the last there is none.
void openBoxAfter(Session& session, int boxId)
{
    const auto& boxes = session.table<OnlineBoxConf>().rows();
    const auto next = boxes.upper_bound(boxId);
    // Replacing the whole record also drops the seconds counted for the previous box.
    session.player.onlineReward = {.boxId = next != boxes.end() ? next->first : 0};
}

std::vector<SGoods> contentsOf(const OnlineBoxConfigData& box)
{
    // Lumber and stone are not in this list; takeOnlineReward adds them to the player directly.
    std::vector<SGoods> goods = goodsOf(box.goods);
    goods.push_back(SGoods::value(PureNumType::Copper, box.CopperCoin));
    goods.push_back(SGoods::value(PureNumType::Ingots, box.YuanBao));
    return goods;
}

void takeOnlineReward(Session& session, const msg::TakeOnlineReward&)
{
    Player& player = session.player;
    const auto* box = session.table<OnlineBoxConf>().find(player.onlineReward.boxId);
    msg::TakeOnlineRewardReply reply;
    if (!box || player.onlineReward.countedSeconds < box->NeedTime * kSecondsPerMinute) {
        reply.result = msg::TakeOnlineRewardReply::kTooEarly;
    } else if (roomFor(session, contentsOf(*box)) != msg::kSuccess) {
        reply.result = kBagFull;
    } else {
        reply.items = grant(session, contentsOf(*box)).items;
        player.user.lumber += box->Lumber;
        player.user.stone += box->Stone;
        openBoxAfter(session, box->Id);
    }
    // Read after the box has changed, so a success already shows the next box.
    reply.state = player.onlineReward;
    reply.copper = player.user.copper;
    reply.ingots = player.user.ingots;
    reply.lumber = player.user.lumber;
    reply.stone = player.user.stone;
    session.send(reply);
}

void startDay(Session& session)
{
    session.player.purchases = {};
    session.push(session.player.purchases);

    Bars& state = session.state<Bars>();
    state.mealsServed = 0;
    state.countedUntil = session.now();
    // Zero selects the first box with a positive id.
    openBoxAfter(session, 0);
    session.push(session.player.onlineReward);
}

} // namespace

void serveBars(Handlers& handlers)
{
    const Opens bars = Opens::fromStart("the menu bars");
    handlers.on<msg::BuyStamina>(bars, buyStamina);
    handlers.on<msg::TakeStaminaGift>(bars, takeStaminaGift);
    handlers.on<msg::TakeOnlineReward>(bars, takeOnlineReward);

    handlers.newDay.add(startDay);
    handlers.tick.add(countOnlineTime);
    handlers.tick.add(serveMeal);
    handlers.duringLoginStream.add([](Session& session) {
        if (session.state<Bars>().giftWaiting)
            session.send(msg::StaminaGift{});
    });
}

} // namespace wuxia::demo
