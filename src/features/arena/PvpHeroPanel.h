#pragma once

#include "base/Check.h"
#include "data/contests/PvpHeroManager.h"
#include "shell/window/Panel.h"
#include "toolkit/views/ScrollView.h"

#include <array>

namespace wuxia {

class CColorLabel;
class HeroAttributeNode;
class Label;
class MenuItemScale;

/// One hero's page: name, level, role, figure, fight number and spirit.
class PvpHeroCell : public Node {
public:
    explicit PvpHeroCell(const pvpHeroInfo& hero);
};

/// The pages of another player's heroes, one hero each.
class PvpHeroView : public Node {
public:
    PvpHeroView(const std::vector<pvpHeroInfo>& heroes, int touchPriority, std::function<void()> onScroll);

    int page() const;
    int pageCount() const { return m_count; }

private:
    ScrollView* m_pages;
    int m_count;
};

/// A read-only window on another player's heroes, one per page, with their attributes and their equipment.
class PvpHeroPanel : public Panel<PvpHeroPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::OpponentHeroes, RecordId::OpponentHeroes,
                                         priority::kOpponentHeroes};

    PvpHeroPanel();

    void ShowPanel(int userId);
    void HidePanel();
    void menu_AttriItem();
    void menu_EquipItem();
    void UpdatePageLabel();
    void UpdateHeroLayer();

    int shownHeroId() const { return m_shownHero; }

private:
    /// That many below the window's number in the running scene; 0 in any scene but the city and the arena.
    int scenePriority(int below, CheckMessage failure) const;
    void rebuildHeroView();
    void buildAttributes(Node* layer);
    void buildEquipment(Node* layer);

    int m_userId = 0;
    int m_shownHero = 0;
    PvpHeroView* m_view = nullptr;
    Label* m_pageLabel;
    Node* m_leftArrow;
    Node* m_rightArrow;
    MenuItemScale* m_attrTab;
    MenuItemScale* m_equipTab;
    Node* m_attributes;
    Node* m_equipment;
    std::array<HeroAttributeNode*, 12> m_attributeNodes{};
    Label* m_skillName;
    Label* m_skillLevel;
    CColorLabel* m_skillText;
    Node* m_combo;
    std::array<Node*, 5> m_stars{};
    std::array<Node*, 4> m_equips{};
    std::array<Node*, 8> m_hearts{};
};

} // namespace wuxia
