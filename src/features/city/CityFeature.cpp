#include "features/city/CityFeature.h"

#include "features/city/CityMessages.h"
#include "features/city/MarketMessages.h"
#include "features/city/map/MapLink.h"

namespace wuxia {

void registerCity()
{
    MapLink::instance();
    registerCityMessages();
    registerMarketMessages();
}

} // namespace wuxia
