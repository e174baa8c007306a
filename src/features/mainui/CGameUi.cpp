/*
 * Puts the menu bar and the top bar into one layer, and lays the announcement of a new feature
 * over both.
 */
#include "features/mainui/CGameUi.h"

#include "features/mainui/OpenUiButtonLayer.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "toolkit/Style.h"
#include "widgets/CGameTopInfo.h"

namespace wuxia {

CGameUi::CGameUi()
{
    add(create<CGameUiButton>());
    m_topInfo = add(create<CGameTopInfo>(GameTopInfoType::City), {.z = 0, .tag = 1});
}

void CGameUi::showFlyIn(OpenNewButtonType feature)
{
    add(create<OpenUiButtonLayer>(feature), {.z = kTopmostZ});
}

} // namespace wuxia
