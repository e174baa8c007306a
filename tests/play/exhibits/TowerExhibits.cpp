/*
 * Lists the tower window, opened over the tower scene with 0.
 */
#include "tests/play/Exhibits.h"

namespace wuxia::test {

const ExhibitList kTowerExhibits{
    {EWindowShowId::Tower, sceneState::Tower, 0},
};

} // namespace wuxia::test
