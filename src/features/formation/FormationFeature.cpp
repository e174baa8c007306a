#include "features/formation/FormationFeature.h"

#include "data/GameData.h"
#include "data/heroes/MethodManager.h"
#include "features/formation/CFBBuZhen.h"
#include "features/formation/FormationMessages.h"
#include "features/formation/settings/BuzhenSettingPanel.h"
#include "features/formation/spirits/CGameMetaPanel.h"
#include "shell/loading/PreloadLists.h"

namespace wuxia {
namespace {

/// After the login, the heroes of the formation in use stay loaded.
void keepFormationRes(PerLoadData& data)
{
    if (!gameData().GetLoginFinish())
        return;
    if (const HoldMethodInfo* method = methods().GetCurMethod())
        for (const int heroId : method->positions)
            if (heroId != 0)
                data.AddHeroModel(heroId);
}

} // namespace

void registerFormation()
{
    registerKeptResources(keepFormationRes);
    registerFormationMessages();
    registerPanel(&CFBBuZhen::ShowBuZhen);
    registerPanel(&BuzhenSettingPanel::ShowMethodSettingPanel);
    registerPanel(&CGameMetaPanel::ShowMetaPanel);
}

} // namespace wuxia
