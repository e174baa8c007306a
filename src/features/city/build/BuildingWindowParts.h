#pragma once

#include "engine/ui/MenuItem.h"

#include <array>

/// The furniture along the top of a building's full-screen window. Points are of the design frame.
namespace wuxia {

class CNumberTools;
class Label;
class Menu;

/// The building's name plate, and its level once it has one. Returns the level's digits, or null without a level.
CNumberTools* addBuildingTitle(Node* window, int buildingId, int level);

/// The player's stone, wood, copper and ingots, and the server's clock.
struct ResourceStrip {
    std::array<Label*, 4> amounts{};
    Label* clock = nullptr;

    void showAmounts() const;
    void showClock() const;
};

ResourceStrip addResourceStrip(Node* window);

/// The cross in the window's top-right corner.
MenuItem* addCloseButton(Menu* buttons, MenuItem::Callback callback);

} // namespace wuxia
