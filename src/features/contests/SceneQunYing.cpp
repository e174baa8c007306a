#include "features/contests/SceneQunYing.h"

#include "features/battle/FightScene.h"
#include "features/battle/PerFightLoading.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {

SceneQunYing::SceneQunYing() : SceneBase(sceneState::Melee)
{
    add(create<FightScene>());
    add(create<QunyingPanelContainer>(), {.z = layer::kPanels});
}

void SceneQunYing::onEnterAniStart()
{
    // The replay's own loading leaves the music to its scene.
    musicPlayer().playMusic(sound::kBigFightMusic);
}

void SceneQunYing::onEnterAniFinish()
{
    PerFightLoading::start();
}

} // namespace wuxia
