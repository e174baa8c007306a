#include "features/contests/SceneQunYing.h"

#include "base/Check.h"
#include "data/UserInfo.h"
#include "features/battle/FightScene.h"
#include "features/battle/FightSceneLayer.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {

SceneQunYing::SceneQunYing() : SceneBase(sceneState::Melee)
{
    add(create<FightScene>());
    add(create<QunyingPanelContainer>(), {.z = layer::kPanels});
}

namespace {

/// The scene stands empty when it was entered without a replay to show.
bool hasReplay()
{
    return check(user().fightType == FightType::MeleeReplay, "nothing to replay for a fight of type %d",
                 user().fightType);
}

} // namespace

void SceneQunYing::onEnterAniStart()
{
    // The loading scene has brought both sides: the replay is set up under the opening curtain.
    musicPlayer().playMusic(sound::kBigFightMusic);
    if (!hasReplay())
        return;
    FightScene* screen = FightScene::getSingletonPtr();
    screen->setVisible(true);
    screen->Reset();
}

void SceneQunYing::onEnterAniFinish()
{
    if (user().fightType == FightType::MeleeReplay)
        FightScene::getSingletonPtr()->field().FightLogic();
}

} // namespace wuxia
