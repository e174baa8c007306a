#include "features/contests/SceneQunYing.h"

#include "features/battle/FightScene.h"
#include "features/battle/FightSceneLayer.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {

SceneQunYing::SceneQunYing() : SceneBase(sceneState::Melee)
{
    add(create<FightScene>());
    add(create<QunyingPanelContainer>(), {.z = layer::kPanels});
}

void SceneQunYing::onEnterAniStart()
{
    // The loading scene has brought both sides: the replay is set up under the opening curtain.
    musicPlayer().playMusic(sound::kBigFightMusic);
    FightScene* screen = FightScene::getSingletonPtr();
    screen->setVisible(true);
    screen->Reset();
}

void SceneQunYing::onEnterAniFinish()
{
    FightScene::getSingletonPtr()->field().FightLogic();
}

} // namespace wuxia
