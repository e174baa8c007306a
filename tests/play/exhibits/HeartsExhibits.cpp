#include "tests/play/Exhibits.h"

namespace wuxia::test {

// The hunt for hearts opens in the city, from its mountain.
const ExhibitList kHeartsExhibits{
    {EWindowShowId::FindHeart, sceneState::City, 0},
};

} // namespace wuxia::test
