/*
 * Connects the map to code that does not know it, by subscribing to requests, observing the
 * player's state and filling in a hook of the guide. Handlers that need the map fetch the
 * singleton anew on each call and do nothing while there is none.
 */
#include "features/city/map/MapLink.h"

#include "features/city/harvest/CollectResManager.h"
#include "features/city/map/BulidScene.h"
#include "features/mainui/SceneGame.h"
#include "shell/guide/NewbieGuideHelper.h"

namespace wuxia {
namespace {

void addMap(Node* scene)
{
    scene->add(create<BulidScene>(), {.z = layer::kMap});
}

void traceBuilding(int buildingId)
{
    if (auto* map = BulidScene::getSingletonPtr())
        map->TraceBuilding(buildingId);
}

GuideHooks::MapMove moveToBuilding(int buildingId)
{
    auto* map = BulidScene::getSingletonPtr();
    if (!map)
        return {};
    // Braces evaluate from left to right, so the position is worked out before the scroll begins.
    // It is where the building will be after the move, paired with the seconds until then.
    return {map->GetBuildingPosInScreenAfterMove(buildingId), map->StartMoveToBuilding(buildingId)};
}

} // namespace

MapLink::MapLink()
{
    m_subscriptions.push_back(observe(kAddCityMap, addMap));
    m_subscriptions.push_back(observe(kTraceBuilding, traceBuilding));
    m_subscriptions.push_back(installStateObserver(*this));
    guide().hooks.moveToBuilding = moveToBuilding;
}

void MapLink::onLevelChanged(int)
{
    if (auto* map = BulidScene::getSingletonPtr()) {
        // The merchant is opened before the closed buildings are listed; once his level is
        // reached, that list no longer names him.
        map->CheckBuildBusinessman();
        map->CreateNearestLevelBuild();
    }
}

void MapLink::onStoneOrLumberSet()
{
    CollectResManager::instance()->resetUpdateRiseRes();
}

} // namespace wuxia
