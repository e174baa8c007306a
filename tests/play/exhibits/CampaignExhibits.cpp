/*
 * Lists the gate selection window, opened over the campaign with 1.
 */
#include "tests/play/Exhibits.h"

namespace wuxia::test {

const ExhibitList kCampaignExhibits{
    {EWindowShowId::GateSelection, sceneState::Campaign, 1},
};

} // namespace wuxia::test
