/*
 * Hands the hero feature's message handlers, screen parts, overview tab and panels to the
 * registries that open them later. The parts go in as factories, so no node is built here and each
 * opening gets a fresh one. The left and right panels are keyed by their type value, which must be
 * registered before the hero screen asks for it.
 */
#include "features/heroes/HeroesFeature.h"

#include "features/heroes/HeroMessages.h"
#include "features/heroes/overview/AllHeroLayer.h"
#include "features/heroes/overview/HeroOverview.h"
#include "features/heroes/overview/HeroPartyPanel.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroFragmentTracePanel.h"
#include "features/heroes/screen/HeroLeftPanelAttribute.h"
#include "features/heroes/screen/HeroLeftPanelEquip.h"
#include "features/heroes/screen/HeroLeftPanelExp.h"
#include "features/heroes/screen/HeroLeftPanelHero.h"
#include "features/heroes/screen/HeroLeftPanelSkill.h"
#include "features/heroes/screen/HeroRightPanelEquip.h"
#include "features/heroes/screen/HeroRightPanelHeart.h"
#include "features/heroes/screen/HeroScreenHooks.h"
#include "features/heroes/screen/ProfessionPanel.h"

namespace wuxia {

void registerHeroes()
{
    registerHeroMessages();
    registerHeroLeftPanel(HeroLeftPanelType::HLPT_HERO, [] { return create<HeroLeftPanelHero>(); });
    registerHeroLeftPanel(HeroLeftPanelType::HLPT_ATTRIBUTE, [] { return create<HeroLeftPanelAttribute>(); });
    registerHeroLeftPanel(HeroLeftPanelType::HLPT_EQUIP, [] { return create<HeroLeftPanelEquip>(); });
    registerHeroLeftPanel(HeroLeftPanelType::HLPT_EXP, [] { return create<HeroLeftPanelExp>(); });
    // One class serves both skill lists; true makes it the active skill's, false the passive
    // one's.
    registerHeroLeftPanel(HeroLeftPanelType::HLPT_SKILL_ACTIVE, [] { return create<HeroLeftPanelSkill>(true); });
    registerHeroLeftPanel(HeroLeftPanelType::HLPT_SKILL_PASSIVE, [] { return create<HeroLeftPanelSkill>(false); });
    registerHeroRightPanel(HeroRightPanelType::HRPT_EQUIP, [] { return create<HeroRightPanelEquip>(); });
    registerHeroRightPanel(HeroRightPanelType::HRPT_HEART, [] { return create<HeroRightPanelHeart>(); });
    // The hooks object is shared with the hearts feature, which fills other fields of it, so the
    // two registrations can run in either order.
    heroScreenHooks().makeFragmentTrace = makeHeroFragmentTrace;
    registerPanel(&GameHeroPanel::ShowHeroPanel);
    registerOverviewTab(OverviewPanelItem::Heroes, [] { return create<HeroOverview>(); });
    registerOverviewProfessionChart([] { return create<ProfessionPanel>(); });
    // A pointer to a member function, which names the panel's class along with the way to open it.
    registerPanel(&AllHeroLayer::ShowAllHeroLayer);
    registerPanel(&HeroPartyPanel::ShowHeroPartyPanel);
}

} // namespace wuxia
