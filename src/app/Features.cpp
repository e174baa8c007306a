#include "app/Features.h"

#include "features/campaign/CampaignFeature.h"
#include "features/login/LoginFeature.h"
#include "features/mainui/MainUiFeature.h"

namespace wuxia {

void registerFeatures()
{
    registerLogin();
    registerMainUi();
    registerCampaign();
}

} // namespace wuxia
