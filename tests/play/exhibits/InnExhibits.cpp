#include "tests/play/Exhibits.h"

namespace wuxia::test {

/// The inn opens over several scenes; the gallery shows it over the campaign map, at that scene's touch priorities
/// and top bar, and the play tests over the city.
const ExhibitList kInnExhibits{
    {EWindowShowId::Inn, sceneState::Campaign},
};

} // namespace wuxia::test
