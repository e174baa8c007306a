#include "features/arena/ArenaFeature.h"

#include "features/arena/ArenaMessages.h"
#include "features/arena/CHeroListPanel.h"
#include "features/arena/PvpHeroPanel.h"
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
    // Opened with the user id, for a player whose heroes have come already.
    registerPanel(&PvpHeroPanel::ShowPanel);
    registerArenaMessages();
}

} // namespace wuxia
