#pragma once

#include "features/items/shops/ShopRules.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

class Label;
class MenuItemScale;
class ScrollColorLabel;

/// One good of a shop: its picture, its name, its price in red while the player cannot pay it, and the mark of a
/// slot that is bought. A tap opens the buy dialog.
class ShopGoodsItem : public ScaleMenuItem {
public:
    ShopGoodsItem(ShopType type, int goodsId, int count, ShopGoodsItemType kind, int index);

    void update();
    void activate() override;
    bool isBought() const;

private:
    ShopType m_type;
    int m_goodsId;
    int m_count;
    ShopGoodsItemType m_kind;
    int m_index;
    shopRules::Price m_price;
    Label* m_priceLabel = nullptr;
    Node* m_boughtMark = nullptr;
};

/// Confirms a purchase, after checking the currency and the bag. A store good's dialog stays open after buying.
class ShopBuyDialog : public Dialog {
public:
    ShopBuyDialog(ShopType type, int goodsId, int count, ShopGoodsItemType kind, int index);

    void _menu_buy();
    void _menu_exit() { close(); }
    Label* priceLabel() const { return m_priceLabel; }

private:
    ShopType m_type;
    ShopGoodsItemType m_kind;
    int m_goodsId;
    int m_index;
    shopRules::Price m_price;
    Label* m_priceLabel = nullptr;
    MenuItemScale* m_buy = nullptr;
};

/// A board that tells more of a good; a touch outside it hides it.
class GoodsDetailBoard : public Layer {
public:
    GoodsDetailBoard();

    void showBoard(int type, std::string_view title, std::string_view text);
    void hideBoard();
    bool onTouchBegan(const Touch& touch) override;

private:
    Node* m_board;
    Label* m_title;
    ScrollColorLabel* m_text;
};

/// Puts the dialog over the running scene, null when no scene runs.
ShopBuyDialog* showBuyDialog(ShopType type, int goodsId, int count, ShopGoodsItemType kind, int index);

} // namespace wuxia
