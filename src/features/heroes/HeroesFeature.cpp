#include "features/heroes/HeroesFeature.h"

#include "features/heroes/HeroMessages.h"

namespace wuxia {

void registerHeroes()
{
    registerHeroMessages();
}

} // namespace wuxia
