/*
 * Keeps a local estimate of wood and stone growing by means of two named timers on the main
 * scheduler. Each tick first rereads the hills, the stock and the storage limits through
 * getCollectResInfo, then either asks CollectResShow to float the gains or adds a harvest to the
 * user's stock. Nothing runs until the two reset methods have been called.
 */
#include "features/city/harvest/CollectResManager.h"

#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "engine/graph/Scheduler.h"
#include "features/city/harvest/CollectResShow.h"
#include "shell/scene/Scenes.h"

namespace wuxia {
namespace {

constexpr float kGainSeconds = 10;
constexpr float kHarvestSeconds = 120;

Harvest harvestOn(const ResourceInfo& hill, std::int64_t stock, std::int64_t cap)
{
    // Both factors become unsigned before the multiplication, so an oversized product wraps
    // instead of being undefined. With 20 peasants and a yield of 5 the amount is 100.
    return {.period = static_cast<std::uint32_t>(hill.period),
            .amount = static_cast<std::uint32_t>(hill.peasants) * static_cast<std::uint32_t>(hill.yield),
            .stock = stock,
            .cap = cap};
}

} // namespace

int Harvest::gainOfTenSeconds() const
{
    // The fraction is cut off: an amount of 90 in a period of 120 gives 7.5, hence 7. A gain below
    // 1 becomes 0, which hasRoomFor refuses, so nothing floats up.
    return period == 0 ? 0 : static_cast<int>(static_cast<float>(amount) / static_cast<float>(period) * kGainSeconds);
}

CollectResManager::~CollectResManager()
{
    // The scheduled callbacks hold this pointer and must not outlive the object.
    mainScheduler().unscheduleAll(this);
}

void CollectResManager::resetUpdate()
{
    restart("updateCollectRes", kGainSeconds, &CollectResManager::updateCollectRes);
}

void CollectResManager::resetUpdateRiseRes()
{
    restart("updateRiseRes", kHarvestSeconds, &CollectResManager::updateRiseRes);
}

void CollectResManager::restart(std::string_view timer, float interval, void (CollectResManager::*tick)())
{
    // Dropping the old timer first makes the interval count from zero again.
    mainScheduler().unschedule(this, timer);
    mainScheduler().schedule(this, timer, interval, [this, tick](float) {
        // A failed read skips this tick only; the timer keeps running and tries again.
        if (getCollectResInfo())
            (this->*tick)();
    });
}

bool CollectResManager::getCollectResInfo()
{
    const ResourceInfo* woods = gameData().GetResourceInfo(ResourceInfo::kLumber);
    const ResourceInfo* quarry = gameData().GetResourceInfo(ResourceInfo::kStone);
    const BuildInfo* storage = gameData().GetBuildInfo(building::kStorage);
    const StorageConfigData* room = storage ? StorageConfig::instance()->find(storage->level) : nullptr;
    // Nothing is written before this test, so after a failure both harvests keep their former
    // values.
    if (!woods || !quarry || !room)
        return false;
    m_lumber = harvestOn(*woods, user().lumber, room->MaxLumber);
    m_stone = harvestOn(*quarry, user().stone, room->MaxStone);
    return true;
}

const Harvest& CollectResManager::harvestOf(int kind) const
{
    return kind == ResourceInfo::kLumber ? m_lumber : m_stone;
}

void CollectResManager::updateCollectRes()
{
    auto* display = CollectResShow::getSingletonPtr();
    if (!display || GetCurSceneState() != sceneState::City)
        return;
    for (const int kind : {ResourceInfo::kLumber, ResourceInfo::kStone})
        if (const Harvest& harvest = harvestOf(kind); harvest.hasRoomFor(harvest.gainOfTenSeconds()))
            display->showAddResEffect(kind);
}

void CollectResManager::updateRiseRes()
{
    // The limit itself is out of reach: with a stock of 900, a cap of 1000 and an amount of 100,
    // nothing is added.
    if (m_lumber.hasRoomFor(m_lumber.amount))
        user().setLumber(m_lumber.stock + m_lumber.amount, UserInfo::kCollectResourceTag);
    if (m_stone.hasRoomFor(m_stone.amount))
        user().setStone(m_stone.stock + m_stone.amount, UserInfo::kCollectResourceTag);
}

} // namespace wuxia
