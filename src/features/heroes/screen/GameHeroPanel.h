#pragma once

#include "engine/Ref.h"
#include "features/heroes/screen/HeroScreenRules.h"
#include "shell/window/Panel.h"

#include <functional>
#include <map>

namespace wuxia {

class HeroBaseInfoNode;
class HeroLeftBasePanel;
class Menu;
class MenuItemScale;
class ProfessionPanel;

/// A right panel of the hero screen: the equipment slots or the hearts.
class HeroRightPanel : public Node {
public:
    virtual void setHeroId(int /*heroId*/) {}
    virtual void updateData() {}
    /// Asks for a refresh at the next frame in which it shows.
    virtual void setIsDirty(bool /*dirty*/) {}
};

using HeroLeftPanelFactory = std::function<HeroLeftBasePanel*()>;
using HeroRightPanelFactory = std::function<HeroRightPanel*()>;
/// The screen makes one panel of each registered kind when it is built; a kind that nobody registered stays empty.
void registerHeroLeftPanel(HeroLeftPanelType type, HeroLeftPanelFactory make);
void registerHeroRightPanel(HeroRightPanelType type, HeroRightPanelFactory make);

namespace heroScreen {
inline constexpr int kMenus = priority::kHeroScreen - 1;
inline constexpr int kTables = priority::kHeroScreen - 2;
inline constexpr int kRiseDialog = priority::kHeroScreen - 3;
inline constexpr int kRiseDialogMenu = priority::kHeroScreen - 4;
/// The popups over the screen: the worn piece, the heart, the fragment trace.
inline constexpr int kPopup = priority::kHeroScreen - 3;
inline constexpr int kPopupMenu = priority::kHeroScreen - 4;
/// The captions of the screen's square buttons and tabs.
inline constexpr Color kButtonText{235, 235, 201};
inline constexpr int kPopupList = priority::kHeroScreen - 5;
} // namespace heroScreen

/// The hero screen: one hero at a time, whose base information stands in the middle, with a list or a page on the
/// left and the equipment or the hearts on the right. It shows the player's own heroes, another player's, or one that
/// is not recruited yet, as HeroViewing says; its openers set that first, and closing puts it back.
class GameHeroPanel : public Panel<GameHeroPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Hero, RecordId::Hero, priority::kHeroScreen};

    GameHeroPanel();
    ~GameHeroPanel() override;

    /// Opens the screen through the loader, or at once when it stands already.
    static void createAndShowPanel(int type) { showPanelPerUiLoading(type); }
    /// With an OpenHeroPanelType, or 7 plus the id of the hero to show.
    void ShowHeroPanel(int type);
    /// Also closes the windows opened over it.
    void HideHeroPanel();
    /// A window of a later feature over the screen, such as the aptitude or a heart's change: it closes with the
    /// screen, which would otherwise show it again, with what it read then, at the next opening.
    void addWindow(Node* window);

    /// Where a hero that is not recruited was opened from, shown again when the screen closes.
    static void setHeroFragmentTracePanel(Node* panel) { m_heroFragmentTracePanel = panel; }

    int getHeroId() const { return m_visit.heroId; }
    HeroLeftPanelType GetCurrLeftType() const { return m_visit.left; }
    HeroRightPanelType GetCurrRightType() const { return m_visit.right; }
    bool getIsLeftPanelMoving() const { return m_visit.moving; }
    int getHeroFragment(int heroId) const;
    const std::vector<int>& notInviteHeroIds() const { return m_visit.notInviteHeroIds; }
    const std::vector<int>& heroIds() const { return m_visit.heroIds; }

    void selectLeftPanel(HeroLeftPanelType type);
    void selectHeroId(int heroId);
    void resetHeroList();
    void showProfessionPanel();
    /// Offers the road to where a piece for the empty slot is found: a gate for the weapon and the armour, the trial
    /// tower for the rest.
    void TraceEquip(int slot);

    int m_selectEquipPos = 1;
    int m_oldFightNum = 0;
    /// The unique id of what the current hero wears in slot m_selectEquipPos, 0 for nothing.
    int GetEquipRemove() const;

    HeroBaseInfoNode* baseInfo() const { return m_info; }
    HeroLeftBasePanel* leftPanel(HeroLeftPanelType type) const;

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    struct Visit {
        int heroId = 0;
        HeroRightPanelType right = HeroRightPanelType::None;
        HeroLeftPanelType left = HeroLeftPanelType::None;
        bool moving = false;
        HeroLeftBasePanel* leftPanel = nullptr;
        Point touchStart;
        float touchTime = 0;
        std::map<int, int> fragments;
        std::vector<int> heroIds;
        std::vector<int> notInviteHeroIds;
        /// The copy that the last equipment trace offered; 0 for the trial tower.
        int traceCopyId = 0;
    };

    void buildHeader();
    void buildSquareButtons();
    void buildTabs();
    void buildPanels();
    void firstHero();
    void applyGuide();

    void _leftPanelFinishMoving() { m_visit.moving = false; }
    void _selectRightPanel(HeroRightPanelType type);
    void _updateLeftPanel(HeroLeftPanelType type);
    void _updateLeftPanels(std::initializer_list<HeroLeftPanelType> types);
    void _updateMenuState();
    void _updateAptitudeMarks();
    void updateInfo();
    void updateRight(bool equip, bool heartsDirty);
    void ShowLevelUpAttribute(int oldUid, int newUid);
    void callbackTraceEquip();

    void _exit();
    void _menu_attribute();
    void _menu_expDrug();
    void _menu_investiture();
    void _menu_aptitude();
    void _menu_equip();
    void _menu_heart();
    int _getNextHeroId(bool next) const { return nextHeroId(viewHeroList(), m_visit.heroId, next); }
    void _menu_prevHero() { selectHeroId(_getNextHeroId(false)); }
    void _menu_nextHero() { selectHeroId(_getNextHeroId(true)); }
    std::vector<int> viewHeroList() const;

    static inline WeakRef<Node> m_heroFragmentTracePanel;

    Visit m_visit;
    HeroBaseInfoNode* m_info = nullptr;
    std::map<HeroRightPanelType, HeroRightPanel*> m_rightPanels;
    Menu* m_header = nullptr;
    std::array<MenuItemScale*, 7> m_buttons{};
    Node* m_aptitudePlus = nullptr;
    Node* m_aptitudeArrow = nullptr;
    ProfessionPanel* m_profession = nullptr;
};

} // namespace wuxia
