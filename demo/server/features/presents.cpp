/*
 * Fills, unlocks and hands over a player's gifts: the daily ones, the first payment's, those of
 * the VIP levels and the gift code's. A new player's presents are filled once, then a daily one
 * becomes ready on a new day, while creditOrder readies the first payment's. The handlers check
 * whether a gift may be taken and leave the rest to handOver, which marks it taken only if its
 * goods find room.
 */
#include "config/GoodsTables.h"
#include "config/PlayerTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Rewards.h"

namespace wuxia::demo {
namespace {

using msg::Present;

/// The demo's one gift code; every player may use it once.
constexpr std::string_view kGiftCode = "JIANGHU";
constexpr int kSmallExpPill = 4001;
/// The hero whom the client's advert of the first payment's gift shows.
constexpr int kGiftHero = 120003;

// Held in the session's state and not in the realm's, so one player's use leaves the code open to
// the others.
struct GiftCodes {
    static constexpr std::string_view kName = "giftCodes";
    bool redeemed = false;
};
WUXIA_SAVED(GiftCodes, redeemed)

std::vector<msg::PreviewGoods> presentOfSize(int size)
{
    // The amounts grow in step with the size: size 2 gives 10000 copper, 40 ingots and 2 pills.
    return previewOf({SGoods::value(PureNumType::Copper, 5000 * size), SGoods::value(PureNumType::Ingots, 20 * size),
                      SGoods::item(kSmallExpPill, size)});
}

/// The hero card that brings the hero of the first payment's advert, and that hero alone; 0 when the tables have none.
int giftHeroCard(const Session& session)
{
    // The whole hero list must equal the one hero, so a card that offers this hero among others
    // does not match.
    for (const auto& [id, row] : session.table<GoodConfig>().rows())
        if (row.type == GoodsType::HeroCard && row.heroes == std::vector{kGiftHero})
            return id;
    return 0;
}

/// What the client's advert shows: the hero, with ingots and copper.
std::vector<msg::PreviewGoods> firstPaymentGift(const Session& session)
{
    std::vector<SGoods> gift{SGoods::value(PureNumType::Copper, 50'000), SGoods::value(PureNumType::Ingots, 200)};
    // An id of 0 skips the card and leaves copper and ingots; a card found goes in front of them.
    if (const int card = giftHeroCard(session))
        gift.insert(gift.begin(), SGoods::item(card, 1));
    return previewOf(gift);
}

void wrapPresents(Session& session)
{
    Player& player = session.player;
    for (int size = 1; Present & day : player.dailyPresents)
        day.goods = presentOfSize(size++);
    player.firstRechargePresent.goods = firstPaymentGift(session);
    player.newcomerPresent.goods = presentOfSize(2);
    // Level 0 has no present, so it counts as taken.
    player.vipPresents = {{.state = Present::kTaken}};
    // The index in vipPresents is the VIP level, which takeVipPresent relies on, so the entry for
    // level 0 must stay first. Level 1 gets size 3, which is 15000 copper, 60 ingots and 3 pills.
    for (int level = 1; level <= session.table<VipConfig>().GetMaxVipLevel(); ++level)
        player.vipPresents.push_back({.goods = presentOfSize(3 * level)});
}

// Each run readies the first present not yet earned, whether or not the earlier ones were taken.
// Once all are earned, nothing changes and nothing is pushed.
void earnDailyPresent(Session& session)
{
    auto& days = session.player.dailyPresents;
    const auto next = std::ranges::find(days, Present::kNotEarned, &Present::state);
    if (next == days.end())
        return;
    next->state = Present::kReady;
    msg::DailyPresentStates message;
    // Writes one state per daily present, so message.states needs at least that many places.
    std::ranges::transform(days, message.states.begin(), &Present::state);
    session.push(message);
}

/// Sends the reply with the present's goods, or refuses it when they find no room.
template <class Reply>
void handOver(Session& session, Present& present, Reply reply)
{
    const std::vector<SGoods> goods = goodsOf(present.goods);
    // Room is checked before anything changes, so a refused present keeps its state and can be
    // asked for again.
    reply.result = roomFor(session, goods);
    if (reply.result == msg::kSuccess) {
        present.state = Present::kTaken;
        reply.goods = grant(session, goods);
    }
    session.send(reply);
}

void takeDailyPresent(Session& session, const msg::TakeDailyPresent& request)
{
    Present& present = session.player.dailyPresents.at(request.day);
    if (present.state != Present::kReady)
        return session.refuse<msg::TakeDailyPresentReply>(kNotAllowed);
    handOver(session, present, msg::TakeDailyPresentReply{.day = request.day});
}

void takeFirstRechargePresent(Session& session, const msg::TakeFirstRechargePresent&)
{
    Present& present = session.player.firstRechargePresent;
    if (present.state != Present::kReady)
        return session.refuse<msg::TakeFirstRechargePresentReply>(kNotAllowed);
    handOver(session, present, msg::TakeFirstRechargePresentReply{.state = Present::kTaken});
}

void takeVipPresent(Session& session, const msg::TakeVipPresent& request)
{
    Present& present = session.player.vipPresents.at(request.vipLevel);
    // No step marks a VIP present as ready: the player's level decides, and the state only tells
    // whether it was taken.
    if (request.vipLevel > session.player.user.vipLevel)
        return session.refuse<msg::TakeVipPresentReply>(kNotAllowed);
    if (present.state == Present::kTaken)
        return session.refuse<msg::TakeVipPresentReply>(msg::kVipPresentTaken);
    handOver(session, present, msg::TakeVipPresentReply{.vipLevel = request.vipLevel});
}

void redeemCode(Session& session, const msg::RedeemGiftCode& request)
{
    bool& redeemed = session.state<GiftCodes>().redeemed;
    if (request.code != kGiftCode)
        return session.refuse<msg::RedeemGiftCodeReply>(msg::kNoSuchCode);
    if (redeemed)
        return session.refuse<msg::RedeemGiftCodeReply>(msg::kGiftTaken);
    // This present lives only for the call. handOver marks it taken when the goods fit, and that
    // mark becomes the saved flag, so a full bag does not use up the code.
    Present gift{.goods = presentOfSize(5)};
    handOver(session, gift, msg::RedeemGiftCodeReply{.contents = gift.goods});
    redeemed = gift.state == Present::kTaken;
}

} // namespace

void servePresents(Handlers& handlers)
{
    const Opens presents = Opens::fromStart("the rewards' window and its gift codes");
    handlers.on<msg::TakeDailyPresent>(presents, takeDailyPresent);
    handlers.on<msg::TakeFirstRechargePresent>(presents, takeFirstRechargePresent);
    handlers.on<msg::TakeVipPresent>(presents, takeVipPresent);
    handlers.on<msg::RedeemGiftCode>(presents, redeemCode);
    handlers.newPlayer.add(wrapPresents);
    // A gift still to be taken is the one that the advert shows now.
    handlers.beforeLoginStream.add([](Session& session) {
        // Only the goods are replaced; the state stays, so a gift that was ready remains ready.
        if (Present& gift = session.player.firstRechargePresent; gift.state != Present::kTaken)
            gift.goods = firstPaymentGift(session);
    });
    handlers.newDay.add(earnDailyPresent);
}

} // namespace wuxia::demo
