#pragma once

#include "shell/window/Panel.h"

#include <array>

namespace wuxia {

class GangBasePanel;
class Label;
class MenuItem;

/// The tabs of the guild window, from the left.
enum class GangPanelItem { None, MyGang, GangPlay, GangList, GangManage };

/// The guild window: a frame over four tabs (my guild, the stove, the guild list, the management), which it makes
/// once as its children tagged 1001 to 1004. A player without a guild sees only the last two.
class GameGangPanel : public Panel<GameGangPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Guild, RecordId::Guild, priority::kGuild};
    /// The tab buttons, and the menus of the tabs.
    static constexpr int kMenuPriority = kTraits.touchPriority - 2;
    /// The lists of the tabs.
    static constexpr int kListPriority = kTraits.touchPriority - 1;
    static constexpr int kFirstPageTag = 1001;

    GameGangPanel();

    void ShowGangPanel();
    void HideGangPanel();
    /// The tabs that fit whether the player has a guild, and the first of them chosen.
    void updatePanelAndSelectItem();
    /// Choosing the chosen tab again shows its page again.
    void selectPanel(GangPanelItem item);

    GangPanelItem selectedItem() const { return m_selected; }
    /// Null for a tab whose page has not been made.
    GangBasePanel* page(GangPanelItem item) const;

private:
    struct Tab {
        MenuItem* button = nullptr;
        Label* caption = nullptr;
    };

    void buildFrame();
    void buildTabs();

    std::array<Tab, 4> m_tabs;
    GangPanelItem m_selected = GangPanelItem::None;
};

} // namespace wuxia
