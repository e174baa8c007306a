#include "data/city/CityRecords.h"
#include "tests/play/Exhibits.h"

namespace wuxia::test {

const ExhibitList kCityExhibits{
    {EWindowShowId::Build, sceneState::City, building::kSpiritHall},
    {EWindowShowId::BuildUpgrade, sceneState::City, building::kMethodHall},
    {EWindowShowId::BuildQuickUpgrade, sceneState::City, building::kInvestiture},
    {EWindowShowId::BuildInfo, sceneState::City, building::kStorage},
};

} // namespace wuxia::test
