#include "tests/play/Exhibits.h"

namespace wuxia::test {

// The chat opens over the campaign map as over the city; the city's is played in the chat's own tests.
const ExhibitList kSocialExhibits{
    {EWindowShowId::Chat, sceneState::Campaign, 0},
};

} // namespace wuxia::test
