#pragma once

#include "engine/ui/Menu.h"
#include "features/items/overview/OverviewPanel.h"

namespace wuxia {

class CColorLabel;
class CItemNumNode;
class Label;
class MenuItemScale;
class NineSlice;
class Sprite;

/// The controls of the items tab, asked in this order.
namespace itemOverviewPriority {
inline constexpr int kTipButtons = overviewPriority::kPanel - 23;
inline constexpr int kTipReply = overviewPriority::kPanel - 22;
inline constexpr int kSlotMenu = overviewPriority::kPanel - 21;
inline constexpr int kHeroTable = overviewPriority::kPanel - 20;
inline constexpr int kItemMenu = overviewPriority::kPanel - 18;
inline constexpr int kItemTable = overviewPriority::kPanel - 17;
inline constexpr int kTabMenu = overviewPriority::kPanel - 16;
} // namespace itemOverviewPriority

/// What an item of the bag is and what can be done with it: use, sell, put on, take off, strengthen.
class CItemTip : public Node {
public:
    enum class AttributeMode { Flat = 1, Rate = 2 };

    CItemTip();

    /// False when the item cannot be described.
    bool setItemTip(int uniqueId);
    void showItemTip(int uniqueId, Point point, bool allowStrengthen);
    void hideItemTip() { setVisible(false); }
    int getUniqueId() const { return m_uniqueId; }

    Point GetAtrPos(int row) const { return {135, -144 - 36.0f * row}; }
    void CheckAttribute(int value, AttributeMode mode, std::string_view textKey, int& row);

    void menu_UserItem();
    void menu_SaleItem();
    void menu_SaleItem_Certain();
    void menu_AssignItem();
    void menu_UnAssignItem();
    void menu_StrongItem();

private:
    void fillEquipment(const struct PackItemInfo& item, const struct GoodConfigData& goods);

    NineSlice* m_frame;
    Node* m_icon = nullptr;
    Label* m_name;
    CColorLabel* m_description;
    Node* m_equipInfo;
    Label* m_profession;
    Label* m_worn;
    Label* m_level;
    Label* m_requirement;
    Node* m_attributes;
    Sprite* m_copper;
    Label* m_price;
    MenuItemScale* m_use;
    MenuItemScale* m_sell;
    MenuItemScale* m_putOn;
    MenuItemScale* m_takeOff;
    MenuItemScale* m_strengthen;
    Node* m_strengthenBack;
    int m_uniqueId = 0;
    bool m_allowStrengthen = true;
};

/// Hides the tab's tips at any touch, and claims none.
class CItemTipReply : public Layer {
public:
    CItemTipReply();
    bool onTouchBegan(const Touch& touch) override;
};

/// A bag item on a page of the items tab: tapped, double tapped, or lifted and dragged.
class CItemIcon : public MenuItem {
public:
    enum class State { Idle = 0, Pressed = 1, Dragging = 2 };

    CItemIcon(int index, int uniqueId, int count);

    int getIndex() const { return m_index; }
    int getUniqueId() const { return m_uniqueId; }
    int getGoodsId() const { return m_goodsId; }
    State getState() const { return m_state; }
    void setGrey(bool grey);
    bool isGrey() const { return m_grey; }

    void selected() override;
    void unselected() override;
    void activate() override;
    /// Lets go without acting.
    void unselect();
    void onselect();
    void ondrag(Point point);
    void undrag();
    void ondoubleclick();
    /// The open place of the current page under a point, -1 for none.
    static int GetPackIcon(Point point);

private:
    void callbackSelectIcon() {}
    void callbackDragIcon();

    bool m_grey = false;
    int m_index;
    int m_uniqueId;
    int m_goodsId = 0;
    Node* m_goodsIcon = nullptr;
    CItemNumNode* m_badge = nullptr;
    Label* m_name = nullptr;
    State m_state = State::Idle;
};

/// The menu of a page: taps select, two quick taps use, a hold lifts, and a swipe turns the page.
class CItemMenu : public Menu {
public:
    CItemMenu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void callbackViewTouchTime() { m_hold = true; }
    void callbackDoubleClickTime() { m_doubleWindow = false; }
    Node* pageView() const;

    bool m_tableTook = false;
    bool m_moved = false;
    bool m_hold = false;
    bool m_doubleWindow = false;
    WeakRef<CItemIcon> m_lastTapped;
    bool m_doubleTapped = false;
};

/// What a hero wears in one slot.
class CEquipSetupIcon : public MenuItem {
public:
    CEquipSetupIcon();

    void SetEquipIcon(int uniqueId);
    int getUniqueId() const { return m_uniqueId; }
    void activate() override;
    void selected() override { MenuItem::selected(); }
    void unselected() override { MenuItem::unselected(); }
    virtual void ondoubleclick();

private:
    int m_uniqueId = 0;
    Sprite* m_background;
    Sprite* m_icon;
    Label* m_name;
    CItemNumNode* m_badge;
};

/// The menu of one slot: a tap opens the tip, two take the piece off, and a drag to the pages does too.
class CEquipMenu : public Menu {
public:
    CEquipMenu();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void callbackDoubleClickTime() { m_doubleWindow = false; }
    CEquipSetupIcon* iconUnder(const Touch& touch) const;

    WeakRef<CEquipSetupIcon> m_lastTouched;
    bool m_doubleWindow = false;
};

} // namespace wuxia
