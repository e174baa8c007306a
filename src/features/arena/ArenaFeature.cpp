#include "features/arena/ArenaFeature.h"

#include "features/arena/ArenaMessages.h"
#include "features/arena/CHeroListPanel.h"
#include "features/arena/PvpMainPanel.h"
#include "features/arena/PvpScene.h"
#include "features/battle/FightSceneResources.h"

namespace wuxia {

void registerArena()
{
    registerScene(sceneState::Arena, {.make = makeScene<ScenePvp>,
                                      .panelLayer = findSingleton<CPvpPanel>,
                                      .dialogLayer = findSingleton<CPvpDialog>,
                                      .preload = PushScenePvpRes,
                                      .priorities = {.formation = priority::kArenaFormation}});
    registerPanel<PvpMainPanel>([](PvpMainPanel&) { PvpMainPanel::ShowPvpMainPanel(); });
    registerPanel(&CHeroListPanel::ShowHeroListPanel);
    registerArenaMessages();
}

} // namespace wuxia
