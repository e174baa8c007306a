#include "features/growth/GrowthFeature.h"

#include "features/growth/passing/PassExpFeature.h"

namespace wuxia {

void registerGrowth()
{
    registerPassExp();
}

} // namespace wuxia
