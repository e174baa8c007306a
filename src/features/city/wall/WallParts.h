#pragma once

#include "engine/ui/MenuItem.h"
#include "toolkit/TouchPriorities.h"

/// What the wall's tabs and the windows over them share.
namespace wuxia {

class Menu;

/// The wall panel's own priority, that of its tabs' controls, and those of a window that lies over it.
namespace wallPriority {
inline constexpr int kPanel = priority::kWall;
inline constexpr int kTabList = kPanel - 1;
inline constexpr int kTab = kPanel - 2;
inline constexpr int kWindow = kPanel - 3;
inline constexpr int kWindowList = kPanel - 4;
inline constexpr int kWindowMenu = kPanel - 5;
} // namespace wallPriority

/// The red button with a caption.
MenuItem* wallButton(std::string_view textKey, MenuItem::Callback callback);

/// A menu for a row of a list: it takes no touch outside the list's window.
Menu* rowMenu();

/// Calls back for a touch that begins where `accepts` says, while the node is shown, and never strays. It does not
/// swallow, so a list underneath still scrolls. Both functions take a point of world space.
void listenForTaps(Node& node, int priority, std::function<bool(Point)> accepts, std::function<void(Point)> onTap);

} // namespace wuxia
