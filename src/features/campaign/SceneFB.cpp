/*
 * Assembles the campaign scene from two siblings: a container with the map, its controls, panels,
 * dialogs, guide and notices, and the battle layer. The container listens for notifications that
 * hide it for a fight, bring it back afterwards or open gate selection. Entering and leaving the
 * scene load and unload its sounds.
 */
#include "features/campaign/SceneFB.h"

#include "features/battle/FightScene.h"
#include "features/battle/PerFightLoading.h"
#include "features/battle/result/AfterBattle.h"
#include "features/campaign/gates/CFBXuanGuan.h"
#include "features/campaign/map/CFBScene.h"
#include "features/campaign/map/CFBUi.h"
#include "features/formation/CFBBuZhen.h"
#include "features/mainui/notices/GameRollingNotice.h"
#include "features/mainui/reminders/UpgradeRemindPanel.h"
#include "features/story/StorySystem.h"
#include "shell/guide/CGameGuide.h"
#include "shell/guide/NewbieGuideHelper.h"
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

void CFBPanel::Reset()
{
    if (auto* formation = CFBBuZhen::ifVisible())
        formation->HideBuZhen(false);
    if (auto* gates = CFBXuanGuan::getSingletonPtr())
        gates->HideXuanGuanPanel();
}

CFBSceneContainer::CFBSceneContainer() : m_maps(add(create<CFBScene>(), {.z = layer::kMap}))
{
    // The controls work on the map layer, so the map must exist before them; the initializer list
    // has already made it.
    add(create<CFBUi>(*m_maps), {.z = layer::kMainUi});
    add(create<CFBPanel>(), {.z = layer::kPanels});
    add(create<CFBDialog>(), {.z = layer::kDialogs});
    add(create<CGameGuide>(), {.z = layer::kGuide});
    add(create<GameRollingNotice>(), {.z = layer::kMap});
    add(create<UpgradeRemindPanel>(), {.z = layer::kMainUi});
    showBaseWindows();

    observe(kHideCampaignForFight, [this] { setVisible(false); });
    observe(kBackToCampaign, [this] { Reset(); });
    observe(kShowGateSelection, [](GateChoice gate) { CFBXuanGuan::showPanelPerUiLoading(gate.copyId, gate.gateId); });
}

// Runs on the return from a battle, when progress and hero levels may have changed: the map is
// redrawn, waiting upgrade messages are looked at, and the base windows are shown again.
void CFBSceneContainer::Reset()
{
    setVisible(true);
    m_maps->UpdateFBMap();
    UpgradeRemindPanel::getSingletonPtr()->checkHeroUpgradeMsgList();
    showBaseWindows();
}

SceneFB::SceneFB() : SceneBase(sceneState::Campaign), m_container(add(create<CFBSceneContainer>()))
{
    // The battle stands beside the container, not in it, so hiding the container leaves it on
    // show.
    add(create<FightScene>());
}

void SceneFB::onEnter()
{
    for (const int id : kCampaignSounds)
        musicPlayer().preloadEffect(id);
}

// Uses the same list as onEnter, so each preloaded sound is released again.
void SceneFB::onExit()
{
    for (const int id : kCampaignSounds)
        musicPlayer().unloadEffect(id);
}

// A beginning story that is due goes first. The guide continues here only without one, so the two
// do not start together.
void SceneFB::onEnterAniFinish()
{
    if (StorySystem::IsNeedToStartBeginningStory())
        StorySystem::StartBeginningStory();
    else
        guide().continueInCampaign();
}

} // namespace wuxia
