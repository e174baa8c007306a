#include "features/tower/TowerFeature.h"

#include "features/battle/FightSceneResources.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/SceneTower.h"
#include "features/tower/TowerMessages.h"

namespace wuxia {

void registerTower()
{
    registerScene(sceneState::Tower, {.make = makeScene<SceneTower>,
                                      .panelLayer = findSingleton<TowerPanel>,
                                      .preload = PushSceneFightRes,
                                      .priorities = {.formation = priority::kTowerFormation}});
    registerPanel(&GameShilianLayer::showShilianLayer);
    registerTowerMessages();
}

} // namespace wuxia
