#pragma once

#include "data/heroes/PackManager.h"
#include "engine/nodes/Sprite.h"
#include "shell/window/Panel.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/views/CTableViewCell.h"
#include "toolkit/views/CTableViewLayer.h"

#include <cstdint>
#include <map>

namespace wuxia {

class CGameEquipPanel;
class Label;
class Menu;
class MenuItemScale;

/// A piece on a page of the equipment window: its icon, its level and, on the page of unworn pieces, its name.
class CEquipPackItem : public Sprite {
public:
    CEquipPackItem(const PackItemInfo& piece, bool withName);

    int uid() const { return m_uid; }

private:
    Label* m_name = nullptr;
    Node* m_badge = nullptr;
    int m_uid;
};

/// A page of the hero list: one hero with his four slots.
class CEquipHeroCell : public CTableViewCell {
public:
    explicit CEquipHeroCell(CGameEquipPanel& window) : m_window(window) {}
    void onUpdateViewCell(int index) override;

private:
    CGameEquipPanel& m_window;
};

/// A page of fifteen unworn pieces.
class CEquipItemCell : public CTableViewCell {
public:
    explicit CEquipItemCell(CGameEquipPanel& window) : m_window(window) {}
    void onUpdateViewCell(int index) override;

private:
    CGameEquipPanel& m_window;
};

/// The hero list: one page for each active hero.
class CEquipHeroView : public CTableViewLayer {
public:
    explicit CEquipHeroView(CGameEquipPanel& window);
    /// The hero of the page shown.
    int GetCurHeroId() const;
};

/// The pages of unworn pieces, at least one.
class CEquipItemView : public CTableViewLayer {
public:
    CEquipItemView(CGameEquipPanel& window, int pages);
};

/// The equipment window of the forge: the heroes with their four slots, one to a page, or the pieces that nobody
/// wears, fifteen to a page; one piece is selected, and a strengthen tab and a combine tab work on it.
class CGameEquipPanel : public Panel<CGameEquipPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Equipment, RecordId::Equipment, priority::kEquipment};
    enum Tab { kNoTab = -1, kStrengthenTab = 0, kCombineTab = 1 };
    enum List { kNoList = -1, kEquipmentList = 0, kHeroList = 1 };

    CGameEquipPanel();

    /// Does nothing while the forge is closed. A uid of 0 selects what the hero list shows first.
    void ShowEquipPanel(int uid);
    void HideEquipPanel();
    void menu_CloseItem();

    void SetEquipToSelect();
    void MoveViewToSelect();
    void EquipControl(int uid);
    void menu_HeroItem();
    void menu_EquipItem();
    void menu_IntensifyItem();
    void menu_CompoundItem();
    void UpdatePageIndex();
    void UpdateEquipPanel();

    void EquipIntensify(int uid);
    void EquipCombine(int uid);
    bool CheckIntensify(int uid, bool tellPlayer);
    bool CheckCombine(int uid, bool tellPlayer);
    void SendIntensifyMsg(int uid) const;
    void SendCombineMsg(int uid) const;
    void ShowIntensifySuccess(int /*kind*/) {}
    void ShowCombineSuccess(bool /*takenOff*/) { m_selected = 0; }
    /// The hero on the hero list's page, 0 without that list.
    int GetCurHeroId() const;
    bool EquipCombineLvShort(int uid) const { return pack().EquipCombineLvShort(uid); }

    /// The combine tab opens with its feature.
    void EquipSystemOpen();
    /// The strengthen guide is running, and picks the piece itself.
    static bool IsNewGuideToEquip();

    int selectedUid() const { return m_selected; }
    int currentTab() const { return m_tab; }
    int currentList() const { return m_list; }
    int pageCount() const;
    int pageIndex() const;

    /// The pages' contents, which their cells ask for.
    void fillHeroPage(Node& page, int index);
    void fillEquipPage(Node& page, int index);
    void tapPage(int index);

private:
    void buildFrame();
    void buildTabs();
    void buildStrengthenTab();
    void buildCombineTab();
    void refreshTabs();
    void updateEquipItem();
    void showList(int list);
    void onScrolled();
    CTableViewLayer* shownView() const
    {
        return m_heroView ? static_cast<CTableViewLayer*>(m_heroView) : static_cast<CTableViewLayer*>(m_equipView);
    }
    void AutoSelectEquip();
    /// Ingots that the player was asked to confirm, and the piece that they go to.
    struct IngotAsk {
        int ingots = 0;
        int uid = 0;
    };
    /// A combining's ingots buy the materials that it lacks, so even a player who has them confirms; a strengthening's
    /// only make its chance certain, and the setting that allows them spends them unasked while the player has them.
    enum class AffordableIngots { Spent, Confirmed };
    bool checkIngots(IngotAsk& ask, int uid, int price, bool tellPlayer, AffordableIngots affordable,
                     std::string_view purpose, void (CGameEquipPanel::*onConfirm)());
    void payAsked(const IngotAsk& ask, void (CGameEquipPanel::*send)(int) const);
    void menu_Intensify_Certain();
    void menu_Combine_Certain();
    void addPiece(Node& page, const PackItemInfo& piece, Point at, bool withName);

    std::map<int, std::map<int, PackItemInfo>> m_pages;
    MenuItemScale* m_strengthenButton;
    MenuItemScale* m_combineButton;
    MenuItemScale* m_equipListButton;
    MenuItemScale* m_heroListButton;
    CEquipHeroView* m_heroView = nullptr;
    CEquipItemView* m_equipView = nullptr;
    Label* m_pageLabel;
    Node* m_leftArrow;
    Node* m_rightArrow;
    Node* m_strengthenArea;
    Node* m_combineArea;
    Node* m_strengthenContent;
    Node* m_combineContent;
    int m_tab = kNoTab;
    int m_list = kNoList;
    int m_selected = 0;
    IngotAsk m_combineAsk;
    IngotAsk m_strengthenAsk;
    int m_openedWith = 0;
    /// Where the last finger came down, for a tap on a page of a list.
    Point m_touchAt;
    int m_fingers = 0;
};

} // namespace wuxia
