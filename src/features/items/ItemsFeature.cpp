#include "features/items/ItemsFeature.h"

#include "features/items/ItemMessages.h"
#include "features/items/bag/CGamePackPanel.h"
#include "features/items/overview/CItemOverview.h"
#include "features/items/overview/OverviewPanel.h"

namespace wuxia {

void registerItems()
{
    registerItemMessages();
    registerPanel(&OverviewPanel::ShowOverviewPanel);
    registerPanel(&CGamePackPanel::showPackPanel);
    registerOverviewTab(OverviewPanelItem::Items, [] { return create<CItemOverview>(); });
}

} // namespace wuxia
