#include "features/growth/GrowthFeature.h"

#include "features/growth/aptitude/UpAptitudeExpPanel.h"
#include "features/growth/invest/CGameInvestPanel.h"
#include "features/growth/methods/CGameMethodPanel.h"
#include "features/growth/passing/PassExpFeature.h"
#include "features/growth/skills/GameSkillPanel.h"
#include "features/heroes/screen/HeroScreenHooks.h"

namespace wuxia {

void registerGrowth()
{
    registerPanel(&GameSkillPanel::ShowSkillPanel);
    registerPanel(&CGameMethodPanel::ShowMethodPanel);
    // The rank-up is a dialog of its own, opened by its record with the hero's id.
    registerPanelOpener({.window = EWindowShowId::Invest,
                         .record = RecordId::Invest,
                         .build = [] {},
                         .open = [](int heroId) { CGameInvestPanel::showPanelPerUiLoading(heroId); }});
    heroScreenHooks().makeAptitudePanel = [](int heroId) -> Node* { return create<UpAptitudeExpPanel>(heroId); };
    registerPassExp();
}

} // namespace wuxia
