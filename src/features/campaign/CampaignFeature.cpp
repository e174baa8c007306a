#include "features/campaign/CampaignFeature.h"

#include "features/campaign/CampaignMessages.h"
#include "features/campaign/SceneFB.h"
#include "features/campaign/gates/CFBXuanGuan.h"
#include "features/campaign/map/CFBUi.h"
#include "shell/guide/NewbieGuideHelper.h"

namespace wuxia {

void registerCampaign()
{
    registerScene(sceneState::Campaign, {makeScene<SceneFB>, findSingleton<CFBPanel>, findSingleton<CFBDialog>});
    registerPanel<CFBXuanGuan>([](CFBXuanGuan& panel, int copyId) { panel.ShowXuanGuanPanel(copyId); });
    registerCampaignMessages();

    guide().hooks.campaignLeaveButtonPosition = [] {
        const CFBUi* hud = CFBUi::getSingletonPtr();
        return hud ? hud->getLeaveItemMidPosition() : Point{};
    };
}

} // namespace wuxia
