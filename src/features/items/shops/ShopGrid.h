#pragma once

#include "data/goods/ShopManager.h"
#include "engine/graph/Node.h"
#include "features/items/shops/ShopRules.h"

#include <functional>

namespace wuxia {

class ScrollView;

/// The six cards of one rotating shop in a list of two rows, rebuilt whenever the shop is refreshed.
class ShopShelfGrid : public Node, public IShopListener {
public:
    ShopShelfGrid(ShopType type, int menuPriority, int listPriority);

    void updateShopItem();
    void onRefreshShop() override { updateShopItem(); }
    /// Each card watches its own bought mark.
    void onBuyGoodsSuccess(int /*index*/) override {}

private:
    ShopType m_type;
    int m_menuPriority;
    ScrollView* m_view;
};

/// The refresh button of a rotating shop, with its price in ingots.
Node* refreshButton(int price, std::function<void()> onTap);
/// Asks whether to spend the ingots of a refresh.
void askToRefresh(Node& owner, int price, std::function<void()> onConfirm);
/// Sends the refresh.
void refreshShop(ShopType type);

} // namespace wuxia
