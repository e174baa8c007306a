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
#include "shell/guide/NewbieGuideHelper.h"

namespace wuxia {

void registerHeroes()
{
    registerHeroMessages();
    registerHeroLeftPanel(HeroLeftPanelType::Hero, [] { return create<HeroLeftPanelHero>(); });
    registerHeroLeftPanel(HeroLeftPanelType::Attribute, [] { return create<HeroLeftPanelAttribute>(); });
    registerHeroLeftPanel(HeroLeftPanelType::Equip, [] { return create<HeroLeftPanelEquip>(); });
    registerHeroLeftPanel(HeroLeftPanelType::Exp, [] { return create<HeroLeftPanelExp>(); });
    registerHeroLeftPanel(HeroLeftPanelType::SkillActive, [] { return create<HeroLeftPanelSkill>(true); });
    registerHeroLeftPanel(HeroLeftPanelType::SkillPassive, [] { return create<HeroLeftPanelSkill>(false); });
    registerHeroRightPanel(HeroRightPanelType::Equip, [] { return create<HeroRightPanelEquip>(); });
    registerHeroRightPanel(HeroRightPanelType::Heart, [] { return create<HeroRightPanelHeart>(); });
    heroScreenHooks().makeFragmentTrace = makeHeroFragmentTrace;
    guide().hooks.showsHeroEquipment = [] {
        const GameHeroPanel* screen = GameHeroPanel::getSingletonPtr();
        return screen && screen->isVisible() && screen->GetCurrRightType() == HeroRightPanelType::Equip;
    };
    registerPanel(&GameHeroPanel::ShowHeroPanel);
    registerOverviewTab(OverviewPanelItem::Heroes, [] { return create<HeroOverview>(); });
    registerOverviewProfessionChart([] { return create<ProfessionPanel>(); });
    registerPanel(&AllHeroLayer::ShowAllHeroLayer);
    registerPanel(&HeroPartyPanel::ShowHeroPartyPanel);
}

} // namespace wuxia
