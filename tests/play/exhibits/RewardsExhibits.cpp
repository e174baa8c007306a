#include "tests/play/Exhibits.h"

namespace wuxia::test {

// The reward window opens on its recharge page, as every road into it does.
const ExhibitList kRewardsExhibits{
    {EWindowShowId::Rewards, sceneState::City, 1},
};

} // namespace wuxia::test
