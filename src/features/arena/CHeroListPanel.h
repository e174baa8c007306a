#pragma once

#include "engine/ui/MenuItem.h"
#include "protocol/messages/Arena.h"
#include "shell/window/Panel.h"

namespace wuxia {

class ScrollView;

/// A podium place of the top players: touching it shows that player's heroes.
class CHeroListNode : public MenuItem {
public:
    explicit CHeroListNode(const msg::ArenaPlayer& player);
};

/// An entry of the full list of top players, two to a row.
class CHeroRankNode : public MenuItem {
public:
    explicit CHeroRankNode(const msg::ArenaPlayer& player);
};

/// The arena's top players: the first five on a podium, and after "more" the whole list.
class CHeroListPanel : public Panel<CHeroListPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::HeroList, RecordId::None, priority::kHeroList, true};

    CHeroListPanel();

    void ShowHeroListPanel();
    void HideHeroListPanel();
    void UpdateHoerListPanel(const std::vector<msg::ArenaPlayer>& players);

    /// The size of a podium place by rank, and where it stands from the design frame's top left; none outside 1 to 5.
    static std::optional<std::pair<Size, Point>> podiumPlace(int rank);

private:
    static constexpr int kMenuPriority = kTraits.touchPriority - 3;
    static constexpr int kListPriority = kTraits.touchPriority - 2;
    static constexpr int kRowPriority = kTraits.touchPriority - 1;

    void menu_MoreItem();

    Node* m_page1;
    Node* m_page2;
    Node* m_podium;
    ScrollView* m_list = nullptr;
    std::vector<msg::ArenaPlayer> m_ranking;
};

} // namespace wuxia
