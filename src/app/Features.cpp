#include "app/Features.h"

#include "features/login/LoginFeature.h"
#include "features/mainui/MainUiFeature.h"

namespace wuxia {

void registerFeatures()
{
    registerLogin();
    registerMainUi();
}

} // namespace wuxia
