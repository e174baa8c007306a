#include "features/contests/SceneQunYing.h"

#include "features/battle/FightScene.h"
#include "features/battle/PerFightLoading.h"

namespace wuxia {

SceneQunYing::SceneQunYing() : SceneBase(sceneState::Melee)
{
    add(create<FightScene>());
    add(create<QunyingPanelContainer>(), {.z = layer::kPanels});
}

void SceneQunYing::onEnterAniFinish()
{
    PerFightLoading::start();
}

} // namespace wuxia
