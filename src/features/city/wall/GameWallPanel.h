#pragma once

#include "features/city/wall/WallParts.h"
#include "shell/window/Panel.h"

#include <array>

namespace wuxia {

class CNumberTools;

/// The city wall: a tab for its defence and one for its building. Neither talks to the server.
class GameWallPanel : public Panel<GameWallPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Wall, RecordId::Wall, wallPriority::kPanel};
    static constexpr int kDefenceTab = 1, kBuildTab = 2;

    GameWallPanel();

    void ShowWallPanel() { open(); }
    void HideWallPanel() { close(); }
    /// Any other number changes nothing.
    void _selectPanel(int tab);
    /// Lays a chooser or a list over the tabs.
    void addWindow(Node* window) { add(window, {.z = 9}); }

    void update(float dt) override;

private:
    struct Tab {
        int number = 0;
        MenuItem* button = nullptr;
        Node* page = nullptr;
    };

    void buildProtection();
    MenuItem* tabButton(std::string_view textKey, int tab);
    void _menuPanel(int tab) { _selectPanel(tab); }
    void _exit() { HideWallPanel(); }

    /// Null when the wall had no level yet as the panel was built.
    CNumberTools* m_level = nullptr;
    std::array<Tab, 2> m_tabs;
};

} // namespace wuxia
