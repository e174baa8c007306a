#pragma once

#include "engine/ui/MenuItem.h"
#include "protocol/messages/Arena.h"
#include "shell/window/Panel.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {

class ScrollBar;

/// A name on the list of top players, as the server sends it.
using PvpHeroListInfo = msg::ArenaPlayer;

/// A podium place of the top players: touching it shows that player's heroes.
class CHeroListNode : public MenuItem {
public:
    explicit CHeroListNode(const PvpHeroListInfo& player) { initHeroListNode(player); }

private:
    void initHeroListNode(const PvpHeroListInfo& player);
};

/// An entry of the full list of top players, two to a row.
class CHeroRankNode : public MenuItem {
public:
    explicit CHeroRankNode(const PvpHeroListInfo& player) { initHeroRankNode(player); }

private:
    void initHeroRankNode(const PvpHeroListInfo& player);
};

/// A row of the full list: the entries 2i and 2i + 1.
class CHeroListCell : public Node {
public:
    CHeroListCell(const std::vector<PvpHeroListInfo>& ranking, int row, int touchPriority);
};

/// The full list of top players, two to a row.
class CHeroListView : public ScrollView {
public:
    CHeroListView(const std::vector<PvpHeroListInfo>& ranking, int touchPriority);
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
    CHeroListView* m_list = nullptr;
    ScrollBar* m_bar = nullptr;
    std::vector<msg::ArenaPlayer> m_ranking;
};

} // namespace wuxia
