#include "features/campaign/SceneFB.h"

#include "features/campaign/map/CFBScene.h"
#include "features/campaign/map/CFBUi.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

constexpr int kCampaignSounds[] = {5027, 5028, 5029, 5030};

void showBaseWindows()
{
    windows().show(EWindowShowId::CampaignMap);
    windows().show(EWindowShowId::CampaignUi);
}

} // namespace

CFBSceneContainer::CFBSceneContainer()
{
    add(create<CFBScene>(), {.z = layer::kMap});
    add(create<CFBUi>(), {.z = layer::kMainUi});
    add(create<CFBPanel>(), {.z = layer::kPanels});
    add(create<CFBDialog>(), {.z = layer::kDialogs});
    showBaseWindows();
}

void CFBSceneContainer::Reset()
{
    setVisible(true);
    showBaseWindows();
}

SceneFB::SceneFB() : SceneBase(sceneState::Campaign), m_container(add(create<CFBSceneContainer>())) {}

void SceneFB::onEnter()
{
    for (const int id : kCampaignSounds)
        musicPlayer().preloadEffect(id);
}

void SceneFB::onExit()
{
    for (const int id : kCampaignSounds)
        musicPlayer().unloadEffect(id);
}

void SceneFB::onEnterAniFinish() {}

} // namespace wuxia
