#include "app/Features.h"

#include "features/mainui/MainUiFeature.h"

namespace wuxia {

void registerFeatures()
{
    registerMainUi();
}

} // namespace wuxia
