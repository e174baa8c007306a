/*
 * Serves the purchase of build queues, the construction of city buildings and their timed
 * upgrades. Each request handler tests first, takes the cost last and then changes the record, so
 * a refusal leaves the player's goods as they were. An upgrade stores an end time; the tick later
 * raises the level and pushes the news to the client. Queues are not objects: the number in use is
 * counted from the building records when an upgrade needs one.
 */
#include "protocol/messages/Build.h"

#include "config/CityTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"

namespace wuxia::demo {
namespace {

constexpr int kMostQueues = 3;
/// The guides that have the player upgrade a building without a queue: the skill's and the stamina's.
constexpr int kGuidedUpgrades = 2;

/// How many of those the player has started.
struct GuidedUpgrades {
    static constexpr std::string_view kName = "guidedUpgrades";
    int started = 0;
};
WUXIA_SAVED(GuidedUpgrades, started)

/// Takes the stone and lumber that a level costs. Null, with nothing taken, when the player cannot reach it.
const BuildDetailConfigData* payForLevel(Session& session, int buildingId, int level)
{
    Player& player = session.player;
    const BuildDetailConfigData* row = session.table<BuildDetailConfig>().find(buildingId, level);
    // The charge stands last because it takes the goods: a missing row or a player below the level
    // ends the test before it.
    if (!row || player.user.level < level || !chargeMaterials(player, row->Stone, row->Lumber))
        return nullptr;
    return row;
}

bool hasFreeQueue(const Player& player)
{
    // Both tests matter: a guided upgrade runs with queued at 0, and finishing work early in
    // city.cpp clears endTime but leaves queued as it was.
    const auto isQueued = [](const auto& entry) { return entry.second.endTime != 0 && entry.second.queued > 0; };
    return std::ranges::count_if(player.buildings, isQueued) < player.user.buildQueues;
}

void buyQueue(Session& session, const msg::BuyBuildQueue&)
{
    auto& user = session.player.user;
    // The price grows by one step for each queue beyond the first: the second queue costs the base
    // price, the third the base plus one step.
    const int price =
        session.limits().buildQueueBasePrice + session.limits().buildQueuePriceStep * (user.buildQueues - 1);
    // The cap is tested before the charge, so a player who holds three queues is refused without
    // paying.
    if (user.buildQueues >= kMostQueues || !charge(session, PureNumType::Ingots, price))
        return session.refuse<msg::BuyBuildQueueReply>(kNotAllowed);
    session.send(
        msg::BuyBuildQueueReply{.queues = static_cast<std::int8_t>(++user.buildQueues), .ingots = user.ingots});
}

// Construction takes no time. The building must already have a record at level 0, and the cost is
// that of level 1.
void build(Session& session, const msg::CreateBuilding& request)
{
    Player& player = session.player;
    msg::BuildingRecord* building = find(player.buildings, request.buildingId);
    if (!building || building->level != 0 || !payForLevel(session, building->id, 1))
        return session.send(msg::CreateBuildingReply{request.buildingId, kRefused});
    building->level = session.table<BuildConfig>().find(building->id)->CanLevelUp() ? 1 : 0;
    session.send(msg::CreateBuildingReply{.buildingId = building->id,
                                          .stone = player.user.stone,
                                          .lumber = player.user.lumber,
                                          .peasants = player.peasants});
}

void upgrade(Session& session, const msg::UpgradeBuilding& request)
{
    Player& player = session.player;
    msg::BuildingRecord* building = find(player.buildings, request.buildingId);
    // Each guide asks once; any other upgrade takes a queue, whatever the request says.
    int& guidedSoFar = session.state<GuidedUpgrades>().started;
    // After two guided upgrades the flag is ignored, so a third such request needs a free queue.
    const bool guided = request.guided != 0 && guidedSoFar < kGuidedUpgrades;
    const bool mayStart = building && building->endTime == 0 && (guided || hasFreeQueue(player));
    // This call takes the cost, so a running upgrade or a lack of queues has to be ruled out
    // before it.
    const BuildDetailConfigData* next = mayStart ? payForLevel(session, building->id, building->level + 1) : nullptr;
    if (!next)
        return session.send(msg::UpgradeBuildingReply{request.buildingId, kRefused});
    // Counted after the payment, so a refused request does not use up a guided start.
    guidedSoFar += guided ? 1 : 0;
    building->endTime = session.now() + next->Time;
    building->queued = !guided;
    session.send(msg::UpgradeBuildingReply{.buildingId = building->id,
                                           .endTime = building->endTime,
                                           .queued = building->queued,
                                           .stone = player.user.stone,
                                           .lumber = player.user.lumber});
}

void finishDueUpgrades(Session& session)
{
    msg::BuildingsUpgraded finished;
    for (auto& [id, building] : session.player.buildings) {
        if (building.endTime != 0 && building.endTime <= session.now()) {
            // Fields not named here fall back to their defaults, so the end time and the queue
            // mark of the finished work go with the old record.
            building = {.id = id, .level = building.level + 1};
            finished.buildings.push_back({id, building.level});
        }
    }
    // One message carries all the upgrades that ended in this tick, and a tick without any stays
    // silent.
    if (!finished.buildings.empty())
        session.push(finished);
}

} // namespace

void serveBuild(Handlers& handlers)
{
    const Opens city = Opens::fromStart("the city's buildings");
    handlers.on<msg::BuyBuildQueue>(city, buyQueue);
    handlers.on<msg::CreateBuilding>(city, build);
    handlers.on<msg::UpgradeBuilding>(city, upgrade);
    handlers.tick.add(finishDueUpgrades);
}

} // namespace wuxia::demo
