#pragma once

#include "data/goods/ShopInfo.h"
#include "features/items/shops/ShopGrid.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class Label;

/// An exchange shop: six goods that the server picks, paid with the shop's own coins, refreshed for ingots. The
/// arena and the tower add it to their system layer; it goes away when closed.
class ShopBasePanel : public ModalLayer {
public:
    explicit ShopBasePanel(ShopType type);

    void _menu_exit();
    void _menu_refresh();
    void _confirm_refresh() { refreshShop(m_shopType); }
    ShopType shopType() const { return m_shopType; }

private:
    void update();

    ShopType m_shopType;
    Node* m_board;
    Label* m_amount;
    int m_price;
};

/// Opens it over the running scene; null when no scene runs.
ShopBasePanel* showExchangeShop(ShopType type);

} // namespace wuxia
