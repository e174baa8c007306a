#include "tests/play/Exhibits.h"

namespace wuxia::test {

/// The rank-up opens for a hero: the first one that every player has.
const ExhibitList kGrowthExhibits{
    {EWindowShowId::Invest, sceneState::City, 140009},
};

} // namespace wuxia::test
