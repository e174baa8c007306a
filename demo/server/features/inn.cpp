/*
 * Serves draws at the inn, and the recruiting and raising of heroes with fragments. A draw is paid
 * for first, in payForDraw; then drawResults settles what is found, giveResults hands it to the
 * player, and the reply reports purse, next free time and place state as they stand afterwards.
 * The player's inn record keeps the free times, the free draws left and the special place's flag,
 * while a saved counter tells whether the player has drawn before. A new day refills the normal
 * place's free draws.
 */
#include "protocol/messages/Inn.h"

#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/XinfaTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"

#include <set>

namespace wuxia::demo {
namespace {

using msg::InnPlace;
using msg::InnResultKind;

constexpr int kTenDraws = 10;
constexpr std::int64_t kNormalFreeWait = 10 * 60;
constexpr std::int64_t kSpecialFreeWait = 24 * 3600;
/// The hero whom the guides bring after the first: the first draw at the inn finds them.
constexpr int kFirstGuest = 150007;

/// What a place finds, in percent, and how good it may be. The rest of the draws are goods.
struct Odds {
    // Heroes and hearts are shares of one roll of 0 to 99, laid end to end, so their sum must not
    // pass 100; what lies above it goes to goods.
    int heroes;
    int hearts;
    int bestHero;
    int bestHeart;
    /// Fragments of a hero come by 1 to this many.
    int mostPieces;
};
// Here a roll of 0 to 9 is a hero, 10 to 24 a heart and 25 to 99 goods. At the special place the
// bounds are 0 to 29, 30 to 49 and 50 to 99.
constexpr Odds kNormalOdds{.heroes = 10, .hearts = 15, .bestHero = 3, .bestHeart = 2, .mostPieces = 5};
constexpr Odds kSpecialOdds{.heroes = 30, .hearts = 20, .bestHero = 5, .bestHeart = 4, .mostPieces = 10};
constexpr int kMostPills = 3;

struct InnVisits {
    static constexpr std::string_view kName = "inn";
    int draws = 0;
};
WUXIA_SAVED(InnVisits, draws)

/// What a place can find, from the tables.
struct Finds {
    std::vector<int> heroes;
    std::vector<int> hearts;
    std::vector<int> pieces;
    std::vector<int> pills;
};

Finds findsOf(const Session& session, const Odds& odds)
{
    Finds finds;
    const auto& goods = session.table<GoodConfig>();
    for (const int id : session.table<HeroConfig>().getVecAllHeroId()) {
        const HeroConfigData& row = *session.table<HeroConfig>().find(id);
        if (row.Hero_Qua > odds.bestHero)
            continue;
        finds.heroes.push_back(id);
        // A hero whose PieceId is not among the goods can still be drawn as a hero, but not as
        // fragments.
        if (goods.find(row.PieceId))
            finds.pieces.push_back(row.PieceId);
    }
    for (const auto& [id, row] : session.table<XinFaConfig>().rows())
        if (row.XinfaQua <= odds.bestHeart)
            finds.hearts.push_back(id);
    for (const auto& [id, row] : goods.rows())
        if (row.type == GoodsType::ExpPill)
            finds.pills.push_back(id);
    return finds;
}

// The list must not be empty, or the range would run from 0 to -1; callers test for that first.
int pick(Session& session, const std::vector<int>& ids)
{
    return ids[session.random().randInt(0, static_cast<int>(ids.size()) - 1)];
}

bool owns(const Player& player, int heroId)
{
    return player.heroes.contains(heroId) && !player.firedHeroes.contains(heroId);
}

/// A dismissed hero comes back as a fresh recruit.
msg::HeroRecord* recruit(Session& session, int heroId)
{
    Player& player = session.player;
    if (const msg::HeroRecord* left = find(player.heroes, heroId); left && left->fired)
        player.heroes.erase(heroId);
    return addHero(session, heroId);
}

/// A draw of a kind that the tables have nothing for finds something else.
std::optional<msg::InnDrawResult> drawOne(Session& session, const Finds& finds, const Odds& odds)
{
    const int roll = session.random().randInt(0, 99);
    const bool anyGoods = !finds.pieces.empty() || !finds.pills.empty();
    // A hero also comes when there are neither hearts nor goods. With no heroes to find, a roll of
    // 5 falls through to the hearts, whose bound covers it too.
    if (!finds.heroes.empty() && (roll < odds.heroes || (!anyGoods && finds.hearts.empty())))
        return msg::InnDrawResult{InnResultKind::Hero, pick(session, finds.heroes), 1};
    if (!finds.hearts.empty() && (roll < odds.heroes + odds.hearts || !anyGoods))
        return msg::InnDrawResult{InnResultKind::Heart, pick(session, finds.hearts), 1};
    // Fragments and pills share the goods evenly; the coin is tossed only when both lists have
    // entries.
    if (!finds.pieces.empty() && (finds.pills.empty() || session.random().randInt(0, 1) == 0))
        return msg::InnDrawResult{InnResultKind::Goods, pick(session, finds.pieces),
                                  session.random().randInt(1, odds.mostPieces)};
    if (!finds.pills.empty())
        return msg::InnDrawResult{InnResultKind::Goods, pick(session, finds.pills),
                                  session.random().randInt(1, kMostPills)};
    return std::nullopt;
}

/// Ten draws, and the first paid draw at the special place, find a hero at least.
std::vector<msg::InnDrawResult> drawResults(Session& session, const Odds& odds, int count, bool heroAssured)
{
    const Finds finds = findsOf(session, odds);
    std::vector<msg::InnDrawResult> results;
    // Either each draw gives a result or, with nothing in the tables to find, none does. The tests
    // for an empty list below keep front and back valid in that case.
    for (int i = 0; i < count; ++i)
        if (const auto result = drawOne(session, finds, odds))
            results.push_back(*result);

    const auto isHero = [](const msg::InnDrawResult& result) { return result.kind == InnResultKind::Hero; };
    int& draws = session.state<InnVisits>().draws;
    // The guest replaces the first result and is a hero already, so the assurance is left to the
    // else branch. There the last result is overwritten when no hero was found.
    if (draws == 0 && !results.empty() && session.table<HeroConfig>().find(kFirstGuest) &&
        !owns(session.player, kFirstGuest))
        results.front() = {InnResultKind::Hero, kFirstGuest, 1};
    else if ((heroAssured || count == kTenDraws) && !results.empty() && std::ranges::none_of(results, isHero) &&
             !finds.heroes.empty())
        results.back() = {InnResultKind::Hero, pick(session, finds.heroes), 1};
    draws += count;
    return results;
}

/// A hero that the player has, or that this draw has given already, comes as its fragments.
void giveResults(Session& session, msg::InnDrawReply& reply)
{
    std::vector<SGoods> goods;
    std::set<int> recruited;
    // Heroes join at once, while goods and hearts are gathered and granted in one call after the
    // loop. A new hero found twice in ten draws is recruited the first time and becomes InviteNum
    // fragments the second.
    for (const msg::InnDrawResult& result : reply.results) {
        if (result.kind == InnResultKind::Goods) {
            goods.push_back(SGoods::item(result.id, result.count));
        } else if (result.kind == InnResultKind::Heart) {
            goods.push_back(SGoods::xinfa(result.id, result.count));
        } else if (owns(session.player, result.id) || recruited.contains(result.id)) {
            const HeroConfigData& row = *session.table<HeroConfig>().find(result.id);
            goods.push_back(SGoods::item(row.PieceId, row.InviteNum));
        } else if (recruit(session, result.id)) {
            recruited.insert(result.id);
            reply.heroIds.push_back(result.id);
        }
    }
    const msg::GoodsList given = grant(session, goods);
    reply.items = given.items;
    reply.hearts = given.hearts;
}

/// Takes a free draw where there is one, or the price; false, with nothing taken, when the player cannot pay. The
/// special place's first paid draw sets `heroAssured`.
bool payForDraw(Session& session, const msg::InnDraw& request, const HeroGetConfigData& prices, bool& heroAssured)
{
    msg::InnInfo& inn = session.player.inn;
    const std::int64_t now = session.now();
    const bool single = request.count == 1;
    const int price = single ? prices.RefreshCost : prices.TenRefreshCost;
    if (request.place == InnPlace::Normal) {
        // A free draw at 1000 moves normalFreeTime to 1600, so a single draw at 1599 costs copper
        // even with free draws left.
        if (single && inn.normalFreeDraws > 0 && now >= inn.normalFreeTime) {
            --inn.normalFreeDraws;
            inn.normalFreeTime = now + kNormalFreeWait;
            return true;
        }
        return charge(session, PureNumType::Copper, price);
    }
    // No daily number here, just the wait. A free draw leaves specialFlag alone, so the assurance
    // still waits for the first paid one.
    if (single && now >= inn.specialFreeTime) {
        inn.specialFreeTime = now + kSpecialFreeWait;
        return true;
    }
    if (!charge(session, PureNumType::Ingots, price))
        return false;
    // Read before the flag is set; the other order would make heroAssured false each time. A paid
    // ten-draw uses the flag up too.
    heroAssured = !inn.specialFlag;
    inn.specialFlag = true;
    return true;
}

void draw(Session& session, const msg::InnDraw& request)
{
    const auto* prices = session.table<HeroGetConfig>().find(static_cast<int>(request.place));
    bool heroAssured = false;
    // The payment stands last in the condition, so an unknown place or a count such as 5 is
    // refused before anything is taken.
    if (!prices || (request.count != 1 && request.count != kTenDraws) ||
        !payForDraw(session, request, *prices, heroAssured))
        return session.refuse<msg::InnDrawReply>(kNotAllowed);

    const bool normal = request.place == InnPlace::Normal;
    msg::InnDrawReply reply{.place = request.place,
                            .results =
                                drawResults(session, normal ? kNormalOdds : kSpecialOdds, request.count, heroAssured)};
    giveResults(session, reply);
    countDailyTask(session, DailyTask::DrawAtInn);
    const msg::InnInfo& inn = session.player.inn;
    reply.coins = normal ? session.player.user.copper : session.player.user.ingots;
    reply.nextFreeTime = normal ? inn.normalFreeTime : inn.specialFreeTime;
    // The field has two meanings: the free draws left at the normal place, and at the special
    // place whether a paid draw has been made.
    reply.placeState = normal ? inn.normalFreeDraws : inn.specialFlag;
    session.send(reply);
}

void improve(Session& session, const msg::ImproveHero& request)
{
    const auto* row = session.table<HeroConfig>().find(request.heroId);
    msg::HeroRecord* hero =
        owns(session.player, request.heroId) ? find(session.player.heroes, request.heroId) : nullptr;
    // Only a hero that can be trained is listed for recruiting by fragments, or can rise in quality.
    const int need = !row || row->Nurturance == 0 ? 0 : hero ? row->piecesToRise(hero->quality) : row->InviteNum;
    // A need of 0 ends as nullopt and is refused. Otherwise the fragments are taken before the
    // hero changes.
    const auto taken = need > 0 ? takeItems(session.player, {{row->PieceId, need}}) : std::nullopt;
    if (!taken)
        return session.refuse<msg::ImproveHeroReply>(kNotAllowed);
    if (hero)
        ++hero->quality;
    else
        hero = recruit(session, request.heroId);
    session.send(msg::ImproveHeroReply{.heroId = request.heroId, .quality = hero->quality, .items = *taken});
}

void refillFreeDraws(Session& session)
{
    const auto* normal = session.table<HeroGetConfig>().find(static_cast<int>(InnPlace::Normal));
    if (!normal)
        return;
    msg::InnInfo& inn = session.player.inn;
    // Set, not added, so unused draws do not pile up. The free time stays, so a wait begun before
    // the new day still runs.
    inn.normalFreeDraws = normal->FreeTimes;
    session.push(msg::InnReset{inn.normalFreeDraws, inn.normalFreeTime});
}

} // namespace

void serveInn(Handlers& handlers)
{
    handlers.on<msg::InnDraw>(Opens::fromStart("the inn, which stands from the start"), draw);
    handlers.on<msg::ImproveHero>(Opens::fromStart("the hero screen's recruiting and rising by fragments"), improve);
    handlers.newDay.add(refillFreeDraws);
}

} // namespace wuxia::demo
