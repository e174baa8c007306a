/*
 * Declares the items tab: a paged bag, the hero pages with four equipment slots each, and the
 * layer that joins them. CItemOverview is a singleton, so icons, slots and tips reach it without
 * holding a pointer to it. It keeps one set of pages per category tab, and m_currentTab picks the
 * set that currentPages() hands out. Selecting, dragging, using and equipping all go through its
 * methods, which share the current tab, page, hero and selection.
 */
#pragma once

#include "engine/Ref.h"
#include "engine/nodes/Sprite.h"
#include "features/items/overview/HeroInfoBaseCell.h"
#include "features/items/overview/OverviewPanel.h"
#include "shell/Singleton.h"
#include "toolkit/views/CTableViewCell.h"

#include <array>
#include <map>

namespace wuxia {

class CEquipMenu;
class CEquipSetupIcon;
class CItemIcon;
class CItemMenu;
class CItemTip;
class HeroModelNode;
class Label;
class MenuItemScale;
class Sprite;

/// One item as the tab files it.
struct sPackItemInfo {
    int place = 0;
    int page = 0;
    int index = 0;
    int goodsId = 0;
    int uniqueId = 0;
    int kind = 0;
    int count = 0;
};

/// The five category tabs: all, equipment, scrolls, materials, others.
inline constexpr int kItemCategories = 5;
using ItemPages = std::map<int, std::map<int, sPackItemInfo>>;

/// A page of the bag: fifteen places.
class CItemTableCell : public CTableViewCell {
public:
    static constexpr Size kPage{526, 356};
    static Point placeAt(int index);

    void onUpdateViewCell(int page) override;
    void updateSelectFlag();
    void updateEquipAssign();
    int getPage() const { return m_page; }
    // The index is not checked here, so it must lie in 0 to 14. CItemIcon::GetPackIcon relies on
    // this flag to refuse a drop on a closed place.
    bool isOpen(int index) const { return m_open[index]; }
    bool isOccupied(int index) const { return m_occupied[index]; }
    CItemIcon* iconAt(int index) const;

private:
    int m_page = -1;
    std::array<Sprite*, 15> m_places{};
    Sprite* m_selection = nullptr;
    CItemMenu* m_menu = nullptr;
    std::map<CItemIcon*, int> m_icons;
    std::array<bool, 15> m_open{};
    std::array<bool, 15> m_occupied{};
};

/// The bag's pages, side by side.
class CItemTableView : public CTableViewLayer {
public:
    CItemTableView();

    int getPageIndex() const;
    void UpdateEquipAssign();
    void updateSelectFlags();
};

/// A hero's page: the hero as every hero page shows it, and the four slots of what it wears.
class CEquipOverviewCell : public HeroInfoBaseCell {
public:
    void onCreateViewCell(int index) override;
    void onUpdateViewCell(int index) override;
    // The slot must be 0 to 3, as operator[] on the array does no range check.
    CEquipSetupIcon* slotIcon(int slot) const { return m_slots[slot].icon; }

private:
    struct Slot {
        Sprite* frame = nullptr;
        Sprite* background = nullptr;
        Sprite* redPoint = nullptr;
        CEquipMenu* menu = nullptr;
        CEquipSetupIcon* icon = nullptr;
    };

    std::array<Slot, 4> m_slots{};
    Sprite* m_selection = nullptr;
    Sprite* m_better = nullptr;
    Sprite* m_worse = nullptr;
};

class CEquipOverviewTable : public OverviewBaseTable {
public:
    CEquipOverviewTable();
};

/// The items tab of the overview window: the bag page by page beside the active heroes and what they wear.
class CItemOverview : public OverviewBaseLayer, public Singleton<CItemOverview> {
public:
    static Point heroSlotAt(int slot);

    CItemOverview();

    void showPanel() override;
    void hidePanel() override;
    void update(float dt) override;

    void updatePackItemInfo();
    void updatePackItemView();
    // The widgets pass -1 when no place should stay selected, for example when a drag starts or a
    // sale is confirmed.
    void setSelectCellIndex(int index);
    void setSelectDataIndex(int index);
    void updateSelectIndex();
    void updateSelectPage(int page);
    void updateCurrentHero(int heroId);
    void UpdateEquipOverview();
    void UpdateSortItem();

    void menu_LabelItem(int tab);
    void menu_SortItem();
    // The number is read from m_openNum when the player confirms, so it must still hold the value
    // the question was asked with.
    void menu_PackGridLock_Certain() { SendPackGridLockOpen(m_openNum); }
    void callbackSortItem();
    void callbackTraceEquip();

    void UserItem(int uniqueId);
    bool CheckUseItem(bool tellPlayer, int goodsId);
    /// Whether a request went out.
    bool EquipControl(bool putOn, int uniqueId);
    bool CheckEquipAssign(bool tellPlayer, int goodsId, int heroId) const;
    void swapItem(int page, int fromIndex, int toIndex);
    void OpenItemGrad(int index);
    void TraceEquip(int slot);
    void SendSortMsg();
    void SendPackGridLockOpen(int n);
    std::int64_t GetPackGrildLockOpenCostIngot(int n) const;
    void menu_BuyHeroNum_Certain();
    void ShowLevelUpAttribute(int oldId, int newId);

    // A bag icon passes visible as true because its drag has already begun. A hero slot passes
    // false at first touch, and calls moveDragIcon once the finger has moved far enough.
    void initDragIcon(bool visible, int goodsId, Point point);
    void moveDragIcon(Point point);
    void endDragIcon();
    /// The free open place under the drag point, -1 when there is none.
    int getDragCellIndex(bool tellPlayer);
    bool isDragToUnAssianEquip() const;
    static bool CheckHeroRect(Point point);
    static bool CheckItemRect(Point point);

    void ShowPackItemTip(bool show, int uniqueId, int index);
    void ShowHeroItemTip(bool show, int uniqueId, int index, bool allowStrengthen);
    void HideAllItemTip();

    // Call this only once a tab is chosen: m_currentTab starts at -1, which is no valid index into
    // m_pages, and operator[] does not check it.
    const ItemPages& currentPages() const { return m_pages[m_currentTab]; }
    int getCurrentTab() const { return m_currentTab; }
    int getCurrentPage() const { return m_currentPage; }
    int getCurrentHero() const { return m_currentHero; }
    int getSelectIndex() const { return m_selectIndex; }
    int getSelectEquip() const { return m_selectEquip; }
    Node* getDragIcon() const { return m_dragIcon; }
    // The result can be null, so the bag's widgets test it before asking for a cell or a view.
    CItemTableView* itemTable() const { return m_itemTable.get(); }
    CEquipOverviewTable* heroTable() const { return m_heroTable; }
    CItemTip* itemTip() const { return m_itemTip; }
    CItemTip* heroItemTip() const { return m_heroTip; }
    MenuItemScale* tabButton(int tab) const { return m_tabs[tab]; }
    MenuItemScale* sortButton() const { return m_sort; }

private:
    void placeTip(CItemTip* tip, int index) const;

    // Indexed by tab number. Tab 0 is the one where a dropped icon may swap places with another.
    std::array<ItemPages, kItemCategories> m_pages;
    CEquipOverviewTable* m_heroTable;
    std::array<MenuItemScale*, kItemCategories> m_tabs{};
    // Held through a Ref, unlike the raw pointers beside it, so this member keeps its own hold on
    // the table.
    Ref<CItemTableView> m_itemTable;
    CItemTip* m_itemTip;
    CItemTip* m_heroTip;
    Label* m_pageLabel;
    Sprite* m_dragIcon = nullptr;
    MenuItemScale* m_sort;
    Label* m_sortLabel;
    int m_selectEquip = 0;
    // Tab, page and selected index start at -1 because 0 is a valid value for each. Ids start at 0
    // instead, since the widgets take only ids of 1 and above as real items.
    int m_currentTab = -1;
    int m_currentPage = -1;
    int m_currentHero = 0;
    int m_selectId = 0;
    Point m_dragPoint;
    int m_selectIndex = -1;
    int m_openNum = 0;
    int m_traceCopyId = 0;
    /// The pack's count of changed entries when the pages were made.
    std::uint64_t m_listedChanges = 0;
};

} // namespace wuxia
