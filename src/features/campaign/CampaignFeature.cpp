/*
 * Plugs the campaign into the shell in one call: its scene, the gate selection panel, its message
 * handlers, and the hooks through which the map and the guide reach it. The scene entry brings
 * together the scene to build, the layers that take panels and dialogs, the resources to load
 * beforehand, and the menu priorities that shared screens use here.
 */
#include "features/campaign/CampaignFeature.h"

#include "features/battle/FightSceneResources.h"
#include "features/campaign/CampaignMessages.h"
#include "features/campaign/SceneFB.h"
#include "features/campaign/gates/CFBXuanGuan.h"
#include "features/campaign/map/CFBUi.h"
#include "features/campaign/map/MapHooks.h"
#include "features/story/StoryResources.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/PerLoadData.h"

namespace wuxia {
namespace {

void PushSceneFbRes(PerLoadData& data)
{
    PushSceneFightRes(data);
    PushStoryDialogueRes(data);
    data.append({.atlases = {"fbScene_ui.plist", "fbScene_scene.plist"}});
}

} // namespace

void registerCampaign()
{
    registerScene(sceneState::Campaign, {.make = makeScene<SceneFB>,
                                         .panelLayer = findSingleton<CFBPanel>,
                                         .dialogLayer = findSingleton<CFBDialog>,
                                         .preload = PushSceneFbRes,
                                         .priorities = {.formation = priority::kCampaignFormation,
                                                        .facePicker = priority::kCampaignFacePicker,
                                                        .friendFacePicker = priority::kCampaignFacePicker,
                                                        .chat = priority::kCampaignChat}});
    registerPanel<CFBXuanGuan>([](CFBXuanGuan& panel, int copyId) { panel.ShowXuanGuanPanel(copyId); });
    mapHooks().showGates = CFBXuanGuan::showPanelPerUiLoading;
    registerCampaignMessages();

    // The map's controls are looked up at each call, not kept, so the hook also works while they
    // do not exist; it then gives a default Point.
    guide().hooks.campaignLeaveButtonPosition = [] {
        const CFBUi* hud = CFBUi::getSingletonPtr();
        return hud ? hud->getLeaveItemMidPosition() : Point{};
    };
}

} // namespace wuxia
