#pragma once

#include "base/Geometry.h"

#include <vector>

namespace wuxia {

class HeartChooseIcon;
class ScrollMenu;
class ScrollView;

/// The hearts to choose from, in rows of seven: both the change and the upgrade panels list them so.
struct HeartIconGrid {
    static constexpr int kPerRow = 7;
    static constexpr float kColumn = 127, kRowHeight = 135;

    /// Puts the icons into a new menu of the list, the first at the top left; makes the list as high as its rows, or
    /// as its view when they are fewer, and scrolls it to the start.
    static ScrollMenu* layOut(ScrollView& list, Size view, int menuPriority,
                              const std::vector<HeartChooseIcon*>& icons);
};

} // namespace wuxia
