#include "features/items/ItemsFeature.h"

#include "features/items/ItemMessages.h"
#include "features/items/bag/GamePackPanel.h"
#include "features/items/equipment/CEquipChangePanel.h"
#include "features/items/equipment/CEquipCombineLayer.h"
#include "features/items/equipment/CEquipIntensifyLayer.h"
#include "features/items/equipment/CGameEquipPanel.h"
#include "features/items/market/GameMarketPanel.h"
#include "features/items/market/MarketMessages.h"
#include "features/items/overview/ItemOverview.h"
#include "features/items/overview/OverviewPanel.h"
#include "features/items/shops/GameShopPanel.h"
#include "features/items/shops/ShopMessages.h"

namespace wuxia {

void registerItems()
{
    registerItemMessages();
    registerShopMessages();
    registerMarketMessages();
    registerPanel(&OverviewPanel::ShowOverviewPanel);
    registerPanel(&CGamePackPanel::showPackPanel);
    registerOverviewTab(OverviewPanelItem::Items, [] { return create<CItemOverview>(); });
    registerPanel(&CGameEquipPanel::ShowEquipPanel);
    registerPanel(&CEquipChangePanel::ShowEquipChangePanel);
    // The merchant's record opens the shop on the page shown last, whatever the opener passes.
    registerPanel<GameShopPanel>([](GameShopPanel& shop) { shop.ShowShopPanel(0); });
    registerPanel(&GameMarketPanel::ShowMarketPanel);
    // The popups come and go with each use, over the hero screen or the bag, which open them with a piece's uid.
    registerPanelOpener(
        {.window = EWindowShowId::EquipStrengthen, .open = [](int uid) { CEquipIntensifyLayer::create(uid); }});
    registerPanelOpener(
        {.window = EWindowShowId::EquipCombine, .open = [](int uid) { CEquipCombineLayer::create(uid); }});
}

} // namespace wuxia
