#pragma once

#include "engine/nodes/NineSlice.h"
#include "features/items/bag/BagRules.h"
#include "shell/window/Panel.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/views/CTableViewCell.h"
#include "toolkit/views/CTableViewLayer.h"

#include <array>
#include <vector>

namespace wuxia {

class Label;
class NineSlice;
class OpenBagGrad;
class ParticleRun;
class ScrollBar;
class ScrollMenu;
struct PackItemInfo;

/// The bag window's own priority and those of its controls.
namespace bagPriority {
inline constexpr int kPanel = priority::kBag;
inline constexpr int kCellMenu = kPanel - 1;
inline constexpr int kTable = kPanel - 2;
inline constexpr int kMenu = kPanel - 3;
} // namespace bagPriority

/// One bag entry's icon: the goods, its count or level, its name, and an arrow when something can be made of it.
class CGamePackItem : public MenuItem {
public:
    static constexpr Size kSize{81, 81};

    explicit CGamePackItem(int uniqueId);

    int getUniqueId() const { return m_uniqueId; }
    void activate() override;

private:
    int m_uniqueId;
};

/// A row of four bag entries, with the marker of the selected one.
class CGamePackCell : public CTableViewCell {
public:
    CGamePackCell();

    void onUpdateViewCell(int row) override;
    void updateSelect();
    const std::array<int, 4>& shownIds() const { return m_ids; }

private:
    ScrollMenu* m_menu;
    ParticleRun* m_marker;
    std::array<int, 4> m_ids{};
};

/// The grid of the bag: four entries a row.
class CGamePackView : public CTableViewLayer {
public:
    static constexpr Size kView{454, 484};
    static constexpr Size kRow{454, 121};

    CGamePackView();

    void UpdateSelect();
    void scrollViewDidScroll(ScrollCore& view) override;
};

/// The bag: every item sorted into four tabs, and what can be done with the one selected.
class CGamePackPanel : public Panel<CGamePackPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Bag, RecordId::Bag, bagPriority::kPanel};

    CGamePackPanel();

    /// Through the loader the first time, at once from then on.
    static void showPanelPerUiLoading();
    /// Always opens on the last tab.
    void showPackPanel();
    void hidePackPanel();

    void UpdatePackPanel();
    void setSelectIdOne(int uniqueId);
    int getSelectId() const { return m_selectId; }
    BagTab getCurrentTab() const { return m_currentTab; }
    std::vector<int> GetPackItem() const;
    /// The list order; the aptitude panel sorts hero fragments with it too.
    static bool sortPackItem(int a, int b);
    /// Whether a goods can be used from the bag, telling the player why not when `tellPlayer`; the item overview asks
    /// it too, for every kind that it does not decide itself.
    static bool CheckUseItem(bool tellPlayer, int goodsId);

    void UserItem(int uniqueId);
    void SaleItem(int uniqueId);
    void SendSaleItem(int uniqueId, int count);
    void UserScrap(int uniqueId);

    /// The ingots for the next n cells; -1 when one of them has no price.
    std::int64_t GetOpenGameBagGradCostIngot(int n) const;
    /// False, with the player told, when some of the n cells have no price.
    bool OpenGameBagGrad(int n);
    void menu_OpenGameBagGrad();
    int getOpenGradNum() const { return m_openGradNum; }

    void menu_CloseItem();
    void menu_ItemType(BagTab tab);
    void menu_UseItem() { UserItem(m_selectId); }
    void menu_SaleItem() { SaleItem(m_selectId); }
    void menu_SaleItem_Certain() { SendSaleItem(m_saleId, 1); }
    void menu_StrongItem();
    void menu_CombineItem();
    void menu_Scrap() { UserScrap(m_selectId); }
    void menu_InfoItem();
    void menu_PlusItem();
    void menu_BuyHeroNum_Certain();

    CGamePackView* view() const { return m_view; }
    ScrollBar* scrollBar() const { return m_scrollBar; }
    Node* useLayer() const { return m_useFrame; }
    OpenBagGrad* bagGradDialog() const;
    /// The tab button as it stands: the selected twin of the current tab, the unselected one of the others.
    MenuItemScale* tabButton(BagTab tab) const;

    /// Rebuilds what it shows when the pack's entries have changed without the bag being told.
    void update(float dt) override;

private:
    void updateTypeItem();
    void updatePackData();
    void updatePackView(bool keepOffset);
    void updateUseLayer();
    void addEquipmentRows(const PackItemInfo& item, Node* content, int& rows);
    void addUseButtons(const PackItemInfo& item, const GoodConfigData& goods, Node* content);
    std::int64_t saleValueOf(const PackItemInfo& item, const GoodConfigData& goods) const;

    ScrollBar* m_scrollBar;
    std::array<MenuItemScale*, kBagTabs> m_selectedTabs{};
    std::array<MenuItemScale*, kBagTabs> m_unselectedTabs{};
    CGamePackView* m_view = nullptr;
    NineSlice* m_useFrame;
    Node* m_useContent;
    Label* m_cellCount;
    std::array<std::vector<int>, kBagTabs> m_lists;
    /// The pack's count of changed entries when the lists were made.
    std::uint64_t m_listedChanges = 0;
    WeakRef<OpenBagGrad> m_gradDialog;

    BagTab m_currentTab = BagTab::Others;
    int m_selectId = 0;
    int m_saleId = 0;
    int m_openGradNum = 1;
};

} // namespace wuxia
