#include "tests/play/Exhibits.h"

namespace wuxia::test {

const ExhibitList kArenaExhibits{
    {EWindowShowId::Arena, sceneState::Arena},
    {EWindowShowId::HeroList, sceneState::Arena},
};

} // namespace wuxia::test
