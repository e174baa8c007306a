/*
 * Registers the boss scene, its messages and the hook through which the battle's result board
 * learns of automatic attacks, so that the battle code need not know the boss screen.
 */
#include "features/boss/BossFeature.h"

#include "features/battle/FightSceneResources.h"
#include "features/battle/result/AfterBattle.h"
#include "features/boss/BossMessages.h"
#include "features/boss/CBossPlayPanel.h"
#include "toolkit/TouchPriorities.h"

namespace wuxia {

void registerBoss()
{
    registerScene(sceneState::Boss, {.make = makeScene<SceneBoss>,
                                     .panelLayer = findSingleton<CBossPanel>,
                                     .preload = PushSceneBossRes,
                                     .priorities = {.formation = priority::kBossFormation}});
    // Looked up at each call, because the screen may not exist; without it the answer is no.
    BattleHooks::instance()->IsAutoAttackBoss = [] {
        const CBossPlayPanel* screen = CBossPlayPanel::getSingletonPtr();
        return screen && screen->IsAutoAttackBoss();
    };
    registerBossMessages();
}

} // namespace wuxia
