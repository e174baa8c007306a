/*
 * Hooks the contests into the shell: the melee scene with its panel layer and preload step, the
 * poem and melee panels through their show methods, and the handlers for the contests' network
 * messages.
 */
#include "features/contests/ContestsFeature.h"

#include "features/battle/FightSceneResources.h"
#include "features/contests/CGamePoemPanel.h"
#include "features/contests/ContestMessages.h"
#include "features/contests/MeleeFightPanel.h"
#include "features/contests/SceneQunYing.h"

namespace wuxia {

void registerContests()
{
    registerScene(sceneState::Melee, {.make = makeScene<SceneQunYing>,
                                      .panelLayer = findSingleton<QunyingPanelContainer>,
                                      .preload = PushSceneQunYingRes});
    registerPanel(&CGamePoemPanel::ShowPoemPanel);
    registerPanel(&MeleeFightPanel::ShowMeleeFightPanel);
    registerContestMessages();
}

} // namespace wuxia
