#include "features/growth/GrowthFeature.h"

#include "features/growth/methods/CGameMethodPanel.h"

namespace wuxia {

void registerGrowth()
{
    registerPanel(&CGameMethodPanel::ShowMethodPanel);
}

} // namespace wuxia
