#include "features/heroes/HeroesFeature.h"

#include "features/heroes/HeroMessages.h"
#include "features/heroes/overview/AllHeroLayer.h"
#include "features/heroes/overview/HeroOverview.h"
#include "features/heroes/overview/HeroPartyPanel.h"

namespace wuxia {

void registerHeroes()
{
    registerHeroMessages();
    registerOverviewTab(OverviewPanelItem::Heroes, [] { return create<HeroOverview>(); });
    registerPanel(&AllHeroLayer::ShowAllHeroLayer);
    registerPanel(&HeroPartyPanel::ShowHeroPartyPanel);
}

} // namespace wuxia
