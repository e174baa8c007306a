#include "features/heroes/HeroesFeature.h"

#include "features/heroes/HeroMessages.h"
#include "features/heroes/overview/AllHeroLayer.h"
#include "features/heroes/overview/HeroOverview.h"
#include "features/heroes/overview/HeroPartyPanel.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroLeftPanelAttribute.h"
#include "features/heroes/screen/HeroLeftPanelHero.h"

namespace wuxia {

void registerHeroes()
{
    registerHeroMessages();
    registerHeroLeftPanel(HeroLeftPanelType::Hero, [] { return create<HeroLeftPanelHero>(); });
    registerHeroLeftPanel(HeroLeftPanelType::Attribute, [] { return create<HeroLeftPanelAttribute>(); });
    registerPanel(&GameHeroPanel::ShowHeroPanel);
    registerOverviewTab(OverviewPanelItem::Heroes, [] { return create<HeroOverview>(); });
    registerPanel(&AllHeroLayer::ShowAllHeroLayer);
    registerPanel(&HeroPartyPanel::ShowHeroPartyPanel);
}

} // namespace wuxia
