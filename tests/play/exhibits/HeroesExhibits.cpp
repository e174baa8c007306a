/*
 * Lists the hero window, opened over the city on its default panel.
 */
#include "features/heroes/screen/HeroScreenRules.h"
#include "tests/play/Exhibits.h"

namespace wuxia::test {

const ExhibitList kHeroesExhibits{
    {EWindowShowId::Hero, sceneState::City, static_cast<int>(OpenHeroPanelType::OHPT_DEFAULT)},
};

} // namespace wuxia::test
