#include "tests/play/Exhibits.h"

namespace wuxia::test {

// The overview window opens on its heroes tab, and the sect panel on the first sect.
const ExhibitList kHeroOverviewExhibits{
    {EWindowShowId::Overview, sceneState::City, 1},
    {EWindowShowId::HeroParty, sceneState::City, 1},
};

} // namespace wuxia::test
