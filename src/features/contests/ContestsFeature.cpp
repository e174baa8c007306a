#include "features/contests/ContestsFeature.h"

#include "features/contests/CGamePoemPanel.h"
#include "features/contests/ContestMessages.h"

namespace wuxia {

void registerContests()
{
    registerPanel(&CGamePoemPanel::ShowPoemPanel);
    registerContestMessages();
}

} // namespace wuxia
