#include "data/city/CityRecords.h"
#include "demo/server/state/Player.h"
#include "tests/play/Exhibits.h"

namespace wuxia::test {

const ExhibitList kCityExhibits{
    {EWindowShowId::Build, sceneState::City, building::kForge},
    {EWindowShowId::BuildUpgrade, sceneState::City, building::kMethodHall},
    {EWindowShowId::BuildQuickUpgrade, sceneState::City, building::kInvestiture},
    {EWindowShowId::BuildInfo, sceneState::City, building::kStorage},
};

// The build window is for a place where nothing stands yet: the gallery's veteran has not built the forge.
const VeteranChange kUnbuiltForge{[](demo::Player& player) { player.buildings.at(building::kForge).level = 0; }};

} // namespace wuxia::test
