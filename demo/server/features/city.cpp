/*
 * Runs the city's economy: peasants who work two hills for lumber and stone, the hills'
 * techniques, the early finish of timed work for ingots, and the market. hillOf turns a resource
 * id into a Hill, a bundle of references into the player and the hills' state, so the same code
 * serves both resources and writes straight to the source. The tick brings in the yield and ends
 * technique work that is due, and the login stream tells the client about the hills again.
 * Building upgrades share the early finish, though build.cpp starts them and ends them when they
 * fall due.
 */
#include "config/CityTables.h"
#include "config/PlayerTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Build.h"
#include "protocol/messages/Market.h"
#include "protocol/messages/User.h"

namespace wuxia::demo {
namespace {

constexpr int kLumber = msg::kLumberResourceId, kStone = msg::kStoneResourceId;
constexpr int kVeteranStorageLevel = 9;
/// No table prices stone and lumber.
constexpr int kMaterialPrice = 20, kMaterialBatch = 2000;

// One hill's technique level and its clocks. A new hill stands at level 1 with no work running.
struct HillWork {
    int level = 1;
    /// Of the running upgrade; 0 when there is none.
    std::int64_t endTime = 0;
    // Start of the period not yet harvested, which can lie before the last harvest; 0 until
    // harvest first sets it.
    std::int64_t harvestedAt = 0;
};
WUXIA_SAVED(HillWork, level, endTime, harvestedAt)

struct Hills {
    static constexpr std::string_view kName = "hills";
    HillWork lumber;
    HillWork stone;
};
WUXIA_SAVED(Hills, lumber, stone)

/// One hill's share of a player.
struct Hill {
    int id;
    // This reference and the next two point into the session's state and the player, so even a
    // const Hill lets its user change them. A Hill is built afresh for each request or tick and is
    // not stored.
    HillWork& work;
    int& peasants;
    std::int64_t& stock;
    int peasantLimit;
    // Picks the storage table's column that caps this resource, so harvest needs no branch on the
    // id.
    int StorageConfigData::*capacity;
};

// An id other than lumber or stone gives nullopt, which the request handlers turn into a refusal.
std::optional<Hill> hillOf(Session& session, int id)
{
    Player& player = session.player;
    Hills& hills = session.state<Hills>();
    if (id == kLumber)
        return Hill{id,
                    hills.lumber,
                    player.peasants.atLumberYard,
                    player.user.lumber,
                    session.limits().MaxWoodFarmer,
                    &StorageConfigData::MaxLumber};
    if (id == kStone)
        return Hill{id,
                    hills.stone,
                    player.peasants.atQuarry,
                    player.user.stone,
                    session.limits().MaxStoneFarmer,
                    &StorageConfigData::MaxStone};
    return std::nullopt;
}

void buyPeasant(Session& session, const msg::BuyPeasant&)
{
    msg::PeasantCounts& peasants = session.player.peasants;
    // Each purchase costs 50 more than the one before: with 10 left the price is 50, with 1 left
    // it is 500. The counter is tested first, so nothing is charged once it reaches 0.
    if (peasants.purchasesLeft <= 0 || !charge(session, PureNumType::Ingots, 550 - 50 * peasants.purchasesLeft))
        return session.refuse<msg::BuyPeasantReply>(kRefused);
    session.send(msg::BuyPeasantReply{.ingots = session.player.user.ingots,
                                      .idlePeasants = ++peasants.idle,
                                      .allPeasants = ++peasants.all,
                                      .purchasesLeft = --peasants.purchasesLeft});
}

void assignPeasants(Session& session, const msg::AssignPeasants& request)
{
    msg::PeasantCounts& peasants = session.player.peasants;
    const auto hill = hillOf(session, request.resourceId);
    // count is the hill's new total, not an addition. With 3 at work, 5 idle and a limit of 10, up
    // to 8 may be asked for.
    if (!hill || request.count < 0 || request.count > std::min(hill->peasantLimit, hill->peasants + peasants.idle))
        return session.refuse<msg::AssignPeasantsReply>(kRefused);
    // The old number returns to the idle and the new one leaves them: 5 idle, 3 at work and a
    // count of 6 leave 2 idle. Their sum does not change.
    peasants.idle += std::exchange(hill->peasants, request.count) - request.count;
    session.send(msg::AssignPeasantsReply{.idlePeasants = peasants.idle,
                                          .allPeasants = peasants.all,
                                          .quarryPeasants = peasants.atQuarry,
                                          .lumberPeasants = peasants.atLumberYard});
}

void movePeasants(Session& session, const msg::BorrowPeasant& request)
{
    const auto from = hillOf(session, request.fromResourceId);
    // The destination is the other hill. It has a value whatever id was sent, so testing from
    // alone is enough.
    const auto to = hillOf(session, request.fromResourceId == kLumber ? kStone : kLumber);
    // Limited by the peasants at the source and the free places at the destination: with 8 at the
    // source and 7 of 10 places taken, at most 3 can move.
    if (!from || request.count < 0 || request.count > std::min(from->peasants, to->peasantLimit - to->peasants))
        return session.refuse<msg::BorrowPeasantReply>(kNotAllowed);
    from->peasants -= request.count;
    to->peasants += request.count;
    const msg::PeasantCounts& peasants = session.player.peasants;
    session.send(msg::BorrowPeasantReply{.quarryPeasants = peasants.atQuarry, .lumberPeasants = peasants.atLumberYard});
}

// Shared by the start of the work and by recallHills, so the client gets the same message in both
// cases.
msg::RaiseHillTechniqueReply workStarted(const Session& session, const Hill& hill)
{
    const auto& user = session.player.user;
    return {.resourceId = hill.id, .endTime = hill.work.endTime, .stone = user.stone, .lumber = user.lumber};
}

void raiseTechnique(Session& session, const msg::RaiseHillTechnique& request)
{
    auto& user = session.player.user;
    const auto hill = hillOf(session, request.resourceId);
    const auto* next = hill ? session.table<HillTecConfig>().find(hill->id, hill->work.level + 1) : nullptr;
    // The technique may not pass the player's level: at level 5 a player can raise it from 4 to 5
    // but no further. A missing row for the next level means the table ends here.
    if (!next || hill->work.endTime != 0 || hill->work.level >= user.level)
        return session.refuse<msg::RaiseHillTechniqueReply>(kRefused);
    // A shortage gets a result of its own along with the present stock, unlike the refusals above,
    // which say neither.
    if (!chargeMaterials(session.player, next->Stone, next->Lumber))
        return session.send(msg::RaiseHillTechniqueReply{.resourceId = hill->id,
                                                         .result = msg::RaiseHillTechniqueReply::kStockShort,
                                                         .stone = user.stone,
                                                         .lumber = user.lumber});
    hill->work.endTime = session.now() + next->Time;
    session.send(workStarted(session, *hill));
}

/// Ends the running work on a hill or a building, whose level and end time these are.
void hurry(Session& session, const msg::FinishWork& request, int& level, std::int64_t& endTime)
{
    msg::FinishWorkReply reply{.serverTime = session.now(), .kind = request.kind, .id = request.id};
    // Zero or less covers both work that is already due, which the tick will end, and an endTime
    // of 0, where nothing runs.
    const std::int64_t rest = endTime - session.now();
    const std::int64_t price = hurryPrice(session, endTime);
    if (rest <= 0) {
        reply.result = reply.kWrongTime;
    } else if (request.ingots < price) {
        // The request carries the price that the client expects. A quote below the server's price
        // is turned down; with a higher one, the server's price is what is charged.
        reply.result = reply.kWrongPrice;
    } else if (!charge(session, PureNumType::Ingots, price)) {
        reply.result = kIngotsShort;
    } else {
        // Clearing the end time keeps the tick from raising the level a second time for the same
        // work.
        endTime = 0;
        reply.level = ++level;
        reply.ingots = session.player.user.ingots;
    }
    session.send(reply);
}

// Any kind other than HillTechnique is looked up as a building. An unknown id of either sort falls
// through to the refusal at the end.
void finishWork(Session& session, const msg::FinishWork& request)
{
    if (request.kind == msg::WorkKind::HillTechnique) {
        if (const auto hill = hillOf(session, request.id))
            return hurry(session, request, hill->work.level, hill->work.endTime);
    } else if (msg::BuildingRecord* building = find(session.player.buildings, request.id)) {
        return hurry(session, request, building->level, building->endTime);
    }
    session.refuse<msg::FinishWorkReply>(kNotAllowed);
}

/// Takes in a load for each period that has passed, and says whether any came in. As on the client, a load that would
/// fill the storage is left lying.
bool harvest(Session& session, const Hill& hill)
{
    const auto* storage = find(session.player.buildings, msg::kStorageBuildingId);
    // A missing storage building or table row makes the load 0 below, so nothing is harvested.
    const auto* room = storage ? session.table<StorageConfig>().find(storage->level) : nullptr;
    const auto* technique = session.table<HillTecConfig>().find(hill.id, hill.work.level);
    const std::int64_t load = room && technique ? std::int64_t{technique->Yield} * hill.peasants : 0;
    std::int64_t& since = hill.work.harvestedAt;
    // With nothing to bring in, no start time yet or a clock set back, the period begins again
    // from now. Time spent without peasants therefore earns nothing later. The load is tested
    // first, as technique may be null when it is 0.
    if (load <= 0 || technique->Period <= 0 || since == 0 || since > session.now()) {
        since = session.now();
        return false;
    }
    const std::int64_t periods = (session.now() - since) / technique->Period;
    // Moves on by whole periods and keeps the remainder: with a period of 60 and 150 seconds
    // passed, 2 periods count and 30 seconds carry over. Periods whose loads find no room are used
    // up as well.
    since += periods * technique->Period;
    // The 1 taken off keeps the stock below the capacity. With a capacity of 1000, a stock of 920
    // and loads of 40, 79 / 40 gives 1 load, as a second would reach 1000. Market purchases can
    // lift the stock past the capacity, and the lower bound of 0 then stops a negative harvest.
    const std::int64_t loads = std::clamp<std::int64_t>((room->*hill.capacity - 1 - hill.stock) / load, 0, periods);
    hill.stock += loads * load;
    return loads > 0;
}

void work(Session& session)
{
    bool harvested = false;
    for (const int id : {kLumber, kStone}) {
        const Hill hill = *hillOf(session, id);
        // Harvested before the level rises, so the periods that have passed are paid at the old
        // technique's yield.
        harvested |= harvest(session, hill);
        if (hill.work.endTime != 0 && hill.work.endTime <= session.now()) {
            hill.work.endTime = 0;
            session.push(msg::HillTechniquesRaised{{{id, ++hill.work.level}}});
        }
    }
    // Both hills share one message, sent when at least one of them brought in a load.
    if (const auto& user = session.player.user; harvested)
        session.push(msg::VolatileAmounts{user.stone, user.lumber, user.stamina});
}

/// No login message describes the hills, so the messages of their work are told again.
void recallHills(Session& session)
{
    // Without a storage building harvest brings in nothing, and the client is told nothing of the
    // hills.
    if (!session.player.buildings.contains(msg::kStorageBuildingId))
        return;
    for (const int id : {kLumber, kStone}) {
        const Hill hill = *hillOf(session, id);
        // Level 1 is where a hill begins, so it is not announced.
        if (hill.work.level > 1)
            session.send(msg::HillTechniquesRaised{{{id, hill.work.level}}});
        if (hill.work.endTime != 0)
            session.send(workStarted(session, hill));
    }
}

/// Returns whether the purchase was made.
template <class Reply>
bool sell(Session& session, std::int64_t& stock, int& purchasesToday, int price, int batch)
{
    const auto* vip = session.table<VipConfig>().find(session.player.user.vipLevel);
    // The limit depends on the VIP level and applies to each resource by itself, as the caller
    // passes that resource's own counter. A VIP level without a row counts as having no purchases
    // left.
    if (!vip || purchasesToday >= vip->MaxBuyResCount) {
        session.refuse<Reply>(msg::kPurchasesUsedUp);
        return false;
    }
    if (!charge(session, PureNumType::Ingots, price)) {
        session.refuse<Reply>(kIngotsShort);
        return false;
    }
    // The storage's capacity is not consulted here, so a purchase goes through even when
    // harvesting has stopped.
    stock += batch;
    session.send(Reply{.amount = stock, .ingots = session.player.user.ingots, .purchasesToday = ++purchasesToday});
    return true;
}

void buyCopper(Session& session, const msg::BuyCopper&)
{
    Player& player = session.player;
    // Rows go by the number of the purchase: after 3 purchases the fourth row sets the price. The
    // amount of copper depends on the player's level instead.
    const auto* price = session.table<BuyResConsumeConfig>().find(player.purchases.copper + 1);
    const auto* batch = session.table<BuyResCountConfig>().find(player.user.level);
    if (!price || !batch)
        return session.refuse<msg::BuyCopperReply>(msg::kPurchasesUsedUp);
    // The daily task advances after a completed sale, not after a refused one.
    if (sell<msg::BuyCopperReply>(session, player.user.copper, player.purchases.copper, price->YuanBaoForCopper,
                                  batch->BuyCopperCount))
        countDailyTask(session, DailyTask::BuyCopper);
}

void buyStone(Session& session, const msg::BuyStone&)
{
    Player& player = session.player;
    sell<msg::BuyStoneReply>(session, player.user.stone, player.purchases.stone, kMaterialPrice, kMaterialBatch);
}

void buyLumber(Session& session, const msg::BuyLumber&)
{
    Player& player = session.player;
    sell<msg::BuyLumberReply>(session, player.user.lumber, player.purchases.lumber, kMaterialPrice, kMaterialBatch);
}

// Changes a veteran's storage if the player already has one, and does not create it.
void enlargeAVeteransStorage(Session& session)
{
    if (auto* storage = find(session.player.buildings, msg::kStorageBuildingId); storage && session.player.veteran)
        storage->level = kVeteranStorageLevel;
}

} // namespace

void serveCity(Handlers& handlers)
{
    const Opens storage = Opens::fromStart("the storage and its hill's techniques");
    handlers.on<msg::BuyPeasant>(storage, buyPeasant);
    handlers.on<msg::AssignPeasants>(storage, assignPeasants);
    handlers.on<msg::BorrowPeasant>(storage, movePeasants);
    handlers.on<msg::RaiseHillTechnique>(storage, raiseTechnique);
    handlers.on<msg::FinishWork>(Opens::fromStart("the city's building queues and the hill's techniques"), finishWork);
    const Opens market = Opens::fromStart("the market, from the top bar");
    handlers.on<msg::BuyCopper>(market, buyCopper);
    handlers.on<msg::BuyStone>(market, buyStone);
    handlers.on<msg::BuyLumber>(market, buyLumber);

    handlers.newPlayer.add(enlargeAVeteransStorage);
    handlers.tick.add(work);
    handlers.duringLoginStream.add(recallHills);
}

} // namespace wuxia::demo
