/*
 * Puts the city feature in place: it touches the map link's single instance first, then registers
 * the message handlers of the city and of its storage, and last the windows, with the four build
 * windows going through a registrar of their own.
 */
#include "features/city/CityFeature.h"

#include "features/city/CityMessages.h"
#include "features/city/build/BuildPanels.h"
#include "features/city/majorcity/GameMajorCityPanel.h"
#include "features/city/map/MapLink.h"
#include "features/city/storage/CGameHilltecPanel.h"
#include "features/city/storage/CGameStoragePanel.h"
#include "features/city/storage/StorageMessages.h"
#include "features/city/wall/GameWallPanel.h"

namespace wuxia {

void registerCity()
{
    MapLink::instance();
    registerCityMessages();
    registerStorageMessages();
    registerPanel(&GameMajorCityPanel::ShowMajorCityPanel);
    registerPanel(&CGameStoragePanel::ShowStoragePanel);
    registerPanel(&CGameHilltecPanel::ShowHilltecPanel);
    registerPanel(&GameWallPanel::ShowWallPanel);
    registerBuildPanels();
}

} // namespace wuxia
