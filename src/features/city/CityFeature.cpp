#include "features/city/CityFeature.h"

#include "features/city/map/MapLink.h"

namespace wuxia {

void registerCity()
{
    MapLink::instance();
}

} // namespace wuxia
