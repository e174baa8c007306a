#pragma once

#include "shell/window/Panel.h"
#include "toolkit/TouchPriorities.h"

namespace wuxia {

class MenuItemScale;
class ShopShelfGrid;

/// The mystery shop's page: its six goods, bought once each, and its refresh for ingots.
class GameShopPage : public Node {
public:
    GameShopPage();

    ShopShelfGrid* grid() const { return m_grid; }
    void _menu_refresh();
    void _confirm_refresh();

private:
    ShopShelfGrid* m_grid;
    int m_price;
};

/// The store's page: the goods of the goods table that are for sale, bought as often as wanted.
class GameStorePage : public Node {
public:
    GameStorePage();
};

/// The city's shop, from the wandering merchant or its entry in the building list: the mystery shop and the store.
class GameShopPanel : public Panel<GameShopPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Shop, RecordId::Shop, priority::kShop};
    enum Page { kKeepPage = 0, kShopPage = 1, kStorePage = 2 };

    GameShopPanel();

    /// Page 0 keeps the page shown last.
    void ShowShopPanel(int page);
    void HideShopPanel() { close(); }
    void _selectePage(int page);
    void _menu_shop() { _selectePage(kShopPage); }
    void _menu_store() { _selectePage(kStorePage); }
    void _exit();
    Node* getSprBoard() const { return m_board; }
    int shownPage() const { return m_page; }

private:
    Node* m_board;
    MenuItemScale* m_shopTab;
    MenuItemScale* m_storeTab;
    Node* m_shopTitle;
    Node* m_storeTitle;
    GameShopPage* m_shopPage;
    GameStorePage* m_storePage;
    int m_page = kShopPage;
};

} // namespace wuxia
