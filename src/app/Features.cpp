#include "app/Features.h"

#include "features/battle/BattleFeature.h"
#include "features/campaign/CampaignFeature.h"
#include "features/login/LoginFeature.h"
#include "features/mainui/MainUiFeature.h"
#include "features/story/StoryFeature.h"
#include "shell/guide/NewbieGuideHelper.h"

namespace wuxia {

void registerFeatures()
{
    registerGuide();
    registerLogin();
    registerStory();
    registerMainUi();
    registerBattle();
    registerCampaign();
}

} // namespace wuxia
