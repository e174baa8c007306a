#pragma once

#include "engine/ui/Menu.h"

namespace wuxia {

class ScrollCore;

/// The menu for the content of a scroll view or a table cell. It presses only the part of an item that is in view, and
/// only while the item's centre is, and lets go when the finger scrolls.
///
/// It swallows, so the view must be asked first: give the menu a higher priority number than a view that does not
/// swallow.
class ScrollMenu : public Menu {
public:
    using Menu::Menu;

    /// Null outside any scroll view.
    ScrollCore* GetParentScroll() const;
    /// Whether one move of the finger counts as scrolling.
    bool CheckScrollViewMove(Point delta) const;

    void onTouchMoved(const Touch& touch) override;

protected:
    MenuItem* itemForTouch(const Touch& touch) override;
};

} // namespace wuxia
