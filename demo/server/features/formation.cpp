/*
 * Serves a player's methods and spirits: line-ups are stored, methods level up over time, and
 * spirits are made in batches and placed on heroes. A request is checked against the player's
 * records and the config tables, paid for where it has a price, applied to the records and
 * answered. Methods and spirit stores share one convention: an end time of 0 means idle, a request
 * sets it, and either a paid hurry or the tick clears it. Spirits sit in a store's stock or on a
 * hero, and topUp and takeOff move them between the two.
 */
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/SpiritTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Lineups.h"
#include "demo/server/Rules.h"
#include "protocol/messages/CoolDowns.h"
#include "protocol/messages/Spirits.h"

namespace wuxia::demo {
namespace {

msg::Materials materialsOf(const Player& player)
{
    // Replies take this snapshot after charge has run, so that they carry what is left and not
    // what was there before.
    return {player.user.stone, player.user.lumber, player.user.copper};
}

/// Charges for the time left, which the player was shown: an offer below it is refused.
bool buyTime(Session& session, std::int64_t endTime, int offered)
{
    // The client reads the end on the server's clock, so its price is never below this one.
    const std::int64_t price = hurryPrice(session, endTime);
    // The price is charged, not the offer: with a price of 5, an offer of 8 costs 5, and an offer
    // of 4 fails before charge is called.
    return offered >= price && charge(session, PureNumType::Ingots, price);
}

/// All the line-ups or none.
void saveMethods(Session& session, const msg::SaveMethods& request)
{
    // all_of stops at the first line-up that storeLineup rejects, when earlier ones may already be
    // in place, so the copy is what undoes them. An empty request passes and changes nothing.
    const auto before = session.player.methods;
    const bool stored = std::ranges::all_of(
        request.lineups, [&](const msg::Lineup& lineup) { return storeLineup(session, lineup, false); });
    if (!stored)
        session.player.methods = before;
    session.send(msg::SaveMethodsReply{stored ? msg::kSuccess : kNotAllowed});
}

void chooseMethod(Session& session, const msg::ChooseMethod& request)
{
    if (!session.player.methods.contains(request.methodId))
        return session.refuse<msg::ChooseMethodReply>(kNotAllowed);
    session.player.currentMethod = request.methodId;
    session.send(msg::ChooseMethodReply{});
}

void levelUpMethod(Session& session, const msg::LevelUpMethod& request)
{
    // Each lookup passes a null on to the next, so the one test of next below also covers an
    // unknown method and a missing row, and must come before row and method are used.
    msg::MethodRecord* method = find(session.player.methods, request.methodId);
    const auto* row = method ? session.table<MethodConfig>().find(method->id) : nullptr;
    const auto* next = row ? session.table<MethodProConfig>().find(method->id, method->level + 1) : nullptr;
    // As the panel checks it: below the method's top level, not levelling, and never past the player's level.
    if (!next || method->level >= row->Max_Level || method->endTime != 0 || method->level >= session.player.user.level)
        return session.refuse<msg::LevelUpMethodReply>(kNotAllowed);
    // Cost and time stand in the row of the level being reached: going from 3 to 4 reads row 4.
    // Payment only starts the clock; the level itself rises in finishLevelUp. A failed charge
    // leaves the end time at 0, so the method stays idle.
    const bool paid = charge(session, PureNumType::Copper, next->CopperCoin);
    if (paid)
        method->endTime = session.now() + next->Time;
    session.send(msg::LevelUpMethodReply{paid ? msg::kSuccess : msg::kMethodTooDear, method->id, method->endTime,
                                         materialsOf(session.player)});
}

// Shared by the hurry and the tick, which both check first that a level-up is running. Clearing
// the end time keeps the other path from raising the level again, and the pre-increment puts the
// new level in the result.
msg::NewMethodLevel finishLevelUp(msg::MethodRecord& method)
{
    method.endTime = 0;
    return {method.id, ++method.level};
}

void hurryMethod(Session& session, const msg::ClearMethodCoolDown& request)
{
    msg::MethodRecord* method = find(session.player.methods, request.methodId);
    // Must come before buyTime, which would otherwise put a price on an end time of 0.
    if (!method || method->endTime == 0)
        return session.send(msg::ClearMethodCoolDownReply{msg::kMethodNotLevellingUp, session.now()});
    if (!buyTime(session, method->endTime, request.ingots))
        return session.refuse<msg::ClearMethodCoolDownReply>(kIngotsShort);
    session.send(msg::ClearMethodCoolDownReply{
        .serverTime = session.now(), .method = finishLevelUp(*method), .ingots = session.player.user.ingots});
}

void produce(Session& session, const msg::ProduceSpirits& request)
{
    msg::SpiritRecord* store = find(session.player.spirits, request.spiritId);
    // Making spirits goes by the store's present level, while the cap on the stock goes by the
    // player's level.
    const auto* row = store ? session.table<MetaProConfig>().find(store->id, store->level) : nullptr;
    const auto* limit = session.table<MetaMaxNumConfig>().find(request.spiritId, session.player.user.level);
    // Subtracting the stock, instead of adding the count to it, keeps a huge count from
    // overflowing. With a cap of 100 and 70 in stock, 30 passes and 31 is refused. Spirits on
    // heroes are not counted, so takeOff can lift the stock above the cap; the difference is then
    // negative and any count is refused.
    if (!row || !limit || store->coolingEndTime != 0 || request.count <= 0 ||
        request.count > limit->MaxNum - store->stock)
        return session.refuse<msg::ProduceSpiritsReply>(kNotAllowed);

    // Widened before the multiplication, so that the product is not cut to an int.
    const bool paid = charge(session, PureNumType::Copper, std::int64_t{request.count} * row->Produce_CopperCoin);
    if (paid) {
        // The new spirits can be used at once; the cool-down only holds back the next batch. Ten
        // spirits with a Produce_Time of 6 set its end 60 after now.
        store->stock += request.count;
        store->productionTime = session.now();
        store->coolingEndTime = session.now() + std::int64_t{request.count} * row->Produce_Time;
        countDailyTask(session, DailyTask::MakeSpirits);
    }
    session.send(msg::ProduceSpiritsReply{paid ? msg::kSuccess : msg::kSpiritsTooDear,
                                          {{store->id, store->stock}, store->productionTime, store->coolingEndTime},
                                          materialsOf(session.player)});
}

void hurrySpirits(Session& session, const msg::ClearSpiritCoolDown& request)
{
    msg::SpiritRecord* store = find(session.player.spirits, request.spiritId);
    if (!store || store->coolingEndTime == 0)
        return session.send(msg::ClearSpiritCoolDownReply{msg::kCoolDownOver, session.now()});
    if (!buyTime(session, store->coolingEndTime, request.ingots))
        return session.refuse<msg::ClearSpiritCoolDownReply>(kIngotsShort);
    // Nothing else is due, since produce has already added the spirits to the stock. With the end
    // at 0, the tick does not announce this cool-down again.
    store->coolingEndTime = 0;
    session.send(msg::ClearSpiritCoolDownReply{
        .serverTime = session.now(), .spiritId = store->id, .ingots = session.player.user.ingots});
}

void levelUpSpirit(Session& session, const msg::LevelUpSpirit& request)
{
    msg::SpiritRecord* store = find(session.player.spirits, request.spiritId);
    // The top level is wherever the table has no further row. Unlike a method, a store rises at
    // once, and a running cool-down neither blocks this nor changes.
    const auto* next = store ? session.table<MetaProConfig>().find(store->id, store->level + 1) : nullptr;
    if (!next || store->level >= session.player.user.level)
        return session.refuse<msg::LevelUpSpiritReply>(kNotAllowed);
    const bool paid = charge(session, PureNumType::Copper, next->Upgrade_CopperCoin);
    if (paid)
        ++store->level;
    session.send(msg::LevelUpSpiritReply{paid ? msg::kSuccess : msg::kSpiritsTooDear, store->id, store->level,
                                         materialsOf(session.player)});
}

// Lists every store, because one assignment can change two: the one that gets spirits back and the
// one that gives them.
std::vector<msg::SpiritStock> stocksOf(const Player& player)
{
    std::vector<msg::SpiritStock> stocks;
    for (const auto& [id, store] : player.spirits)
        stocks.push_back({id, store.stock});
    return stocks;
}

void topUp(Session& session, msg::HeroRecord& hero)
{
    msg::SpiritRecord* store = find(session.player.spirits, hero.spiritId);
    const auto* rank = session.table<XuanRankConfig>().find(hero.xuanRank);
    if (!store || !rank)
        return;
    // A hero with 20 of 50 lacks 30, but a stock of 12 gives only 12. One who holds more than the
    // rank allows gives a negative difference, which the clamp turns to 0, so nothing is taken
    // back.
    const int added = std::clamp(rank->Meta_Num - hero.spiritCount, 0, store->stock);
    store->stock -= added;
    hero.spiritCount += added;
}

/// Returns the store that got the hero's spirits back.
msg::SpiritStock takeOff(Player& player, msg::HeroRecord& hero)
{
    // The exchanges empty the hero while reading the old values, so that a second call cannot
    // return the same spirits twice.
    msg::SpiritRecord* store = find(player.spirits, std::exchange(hero.spiritId, 0));
    const int count = std::exchange(hero.spiritCount, 0);
    // The += both returns the spirits and yields the new stock for the result. A hero with no
    // matching store gives an empty record.
    return store ? msg::SpiritStock{store->id, store->stock += count} : msg::SpiritStock{};
}

void assign(Session& session, const msg::AssignSpirit& request)
{
    msg::HeroRecord* hero = activeHero(session.player, request.heroId);
    if (!hero || !session.player.spirits.contains(request.spiritId))
        return session.refuse<msg::AssignSpiritReply>(kNotAllowed);
    // Must run before spiritId is overwritten, or the old spirits would be credited to the new
    // store. Assigning the same spirit again works as a refill: with 20 on the hero, 5 in stock
    // and room for 50, the stock becomes 25 and all 25 go back to the hero.
    takeOff(session.player, *hero);
    hero->spiritId = request.spiritId;
    topUp(session, *hero);
    session.send(msg::AssignSpiritReply{.spiritId = hero->spiritId,
                                        .count = hero->spiritCount,
                                        .heroId = hero->id,
                                        .stocks = stocksOf(session.player)});
}

void fill(Session& session, const msg::FillSpirits& request)
{
    msg::FillSpiritsReply reply;
    // The order of the ids decides who goes short: with 30 in stock and two heroes of the same
    // spirit lacking 20 each, the first gets 20 and the second 10. Unknown ids are skipped, while
    // a hero who gained nothing is still reported.
    for (const int heroId : request.heroIds) {
        if (msg::HeroRecord* hero = find(session.player.heroes, heroId)) {
            topUp(session, *hero);
            reply.heroes.push_back({heroId, hero->spiritId, hero->spiritCount});
        }
    }
    reply.stocks = stocksOf(session.player);
    session.send(reply);
}

void unassign(Session& session, const msg::UnassignSpirit& request)
{
    msg::HeroRecord* hero = find(session.player.heroes, request.heroId);
    if (!hero || hero->spiritId == 0)
        return session.refuse<msg::UnassignSpiritReply>(kNotAllowed);
    session.send(msg::UnassignSpiritReply{.heroId = hero->id, .store = takeOff(session.player, *hero)});
}

void endWhatIsDue(Session& session)
{
    // Without the test for 0, everything idle would count as due.
    const auto isDue = [&](std::int64_t endTime) { return endTime != 0 && endTime <= session.now(); };

    msg::MethodsLevelledUp levelled;
    // Each record is cleared as it is collected, so an ending is announced once, and all that
    // ended by this tick share one message.
    for (auto& [id, method] : session.player.methods)
        if (isDue(method.endTime))
            levelled.methods.push_back(finishLevelUp(method));
    if (!levelled.methods.empty())
        session.push(levelled);

    msg::SpiritCoolDownsEnded cooled;
    for (auto& [id, store] : session.player.spirits) {
        if (isDue(store.coolingEndTime)) {
            store.coolingEndTime = 0;
            cooled.spiritIds.push_back(id);
        }
    }
    if (!cooled.spiritIds.empty())
        session.push(cooled);
}

} // namespace

void serveFormation(Handlers& handlers)
{
    const Opens formation = Opens::fromStart("the formation screen");
    handlers.on<msg::SaveMethods>(formation, saveMethods);
    handlers.on<msg::ChooseMethod>(formation, chooseMethod);
    // The methods' panel belongs to its hall, and so does the dialog that hurries a method.
    constexpr int kMethods = building::kMethodHall;
    handlers.on<msg::LevelUpMethod>(Opens::withBuilding<msg::LevelUpMethodReply>(kMethods), levelUpMethod);
    handlers.on<msg::ClearMethodCoolDown>(Opens::withBuilding<msg::ClearMethodCoolDownReply>(kMethods), hurryMethod);
    // The spirits' panel belongs to its hall; the formation screen shows its reserve of spirits, and fills from it,
    // only once the hall is there.
    constexpr int kSpirits = building::kSpiritHall;
    handlers.on<msg::ProduceSpirits>(Opens::withBuilding<msg::ProduceSpiritsReply>(kSpirits), produce);
    handlers.on<msg::ClearSpiritCoolDown>(Opens::withBuilding<msg::ClearSpiritCoolDownReply>(kSpirits), hurrySpirits);
    handlers.on<msg::LevelUpSpirit>(Opens::withBuilding<msg::LevelUpSpiritReply>(kSpirits), levelUpSpirit);
    handlers.on<msg::AssignSpirit>(Opens::withBuilding<msg::AssignSpiritReply>(kSpirits), assign);
    handlers.on<msg::FillSpirits>(Opens::withBuilding<msg::FillSpiritsReply>(kSpirits), fill);
    handlers.on<msg::UnassignSpirit>(Opens::withBuilding<msg::UnassignSpiritReply>(kSpirits), unassign);
    // Ends whatever nobody hurried. Without it a method would keep its end time, and levelUpMethod
    // would go on refusing it.
    handlers.tick.add(endWhatIsDue);
}

} // namespace wuxia::demo
