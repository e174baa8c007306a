#include "features/campaign/CampaignFeature.h"

#include "features/campaign/SceneFB.h"

namespace wuxia {

void registerCampaign()
{
    registerScene(sceneState::Campaign, {makeScene<SceneFB>, findSingleton<CFBPanel>, findSingleton<CFBDialog>});
}

} // namespace wuxia
