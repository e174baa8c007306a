#include "features/tower/TowerFeature.h"

#include "features/battle/FightSceneResources.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/SceneTower.h"
#include "features/tower/TowerMessages.h"

namespace wuxia {
namespace {

/// The tower fights as the battle does, with nothing of its own loaded ahead.
void PushSceneTowerRes(PerLoadData& data)
{
    PushSceneFightRes(data);
}

} // namespace

void registerTower()
{
    registerScene(sceneState::Tower, {.make = makeScene<SceneTower>,
                                      .panelLayer = findSingleton<TowerPanel>,
                                      .preload = PushSceneTowerRes,
                                      .priorities = {.formation = priority::kTowerFormation}});
    registerPanel(&GameShilianLayer::showShilianLayer);
    registerTowerMessages();
}

} // namespace wuxia
