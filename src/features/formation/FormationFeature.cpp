/*
 * Registers the message handlers of methods and spirits, then the functions that show the
 * formation screen, its skill settings and the spirit panel.
 */
#include "features/formation/FormationFeature.h"

#include "features/formation/CFBBuZhen.h"
#include "features/formation/FormationMessages.h"
#include "features/formation/settings/BuzhenSettingPanel.h"
#include "features/formation/spirits/CGameMetaPanel.h"

namespace wuxia {
void registerFormation()
{
    registerFormationMessages();
    registerPanel(&CFBBuZhen::ShowBuZhen);
    registerPanel(&BuzhenSettingPanel::ShowMethodSettingPanel);
    registerPanel(&CGameMetaPanel::ShowMetaPanel);
}

} // namespace wuxia
