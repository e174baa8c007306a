/*
 * Keeps a menu inside a scroll view from pressing items that are clipped or being scrolled.
 * itemForTouch filters the base menu's hit by the window of the enclosing view, and onTouchMoved
 * applies the same filter at each move to decide whether the press still stands.
 */
#include "toolkit/views/ScrollMenu.h"

#include "base/Check.h"
#include "engine/director/Director.h"
#include "toolkit/views/CTableViewControl.h"
#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {

namespace {

constexpr float kScrollMoveInches = 3.f / 160;

} // namespace

ScrollCore* ScrollMenu::GetParentScroll() const
{
    return findAncestor<ScrollCore>();
}

bool ScrollMenu::CheckScrollViewMove(Point delta) const
{
    const ScrollCore* view = GetParentScroll();
    if (!view)
        return false;
    // Movement across the view's axis does not count; in a view that scrolls both ways the full
    // length does.
    if (view->getDirection() == ScrollDirection::Vertical)
        delta.x = 0;
    else if (view->getDirection() == ScrollDirection::Horizontal)
        delta.y = 0;
    return pointsToInches(delta.length()) >= kScrollMoveInches;
}

void ScrollMenu::onTouchMoved(const Touch& touch)
{
    // A press that was let go is not taken up again here when the finger returns.
    if (!getPressedItem())
        return;
    const MenuItem* item = itemForTouch(touch);
    // A slow drag takes the item along under the finger, with no single move long enough to count.
    const ScrollCore* view = GetParentScroll();
    const bool dragged = view && view->isTouchMoved();
    if (!item || dragged || (item == getPressedItem() && CheckScrollViewMove(touch.delta())))
        press(nullptr);
}

MenuItem* ScrollMenu::itemForTouch(const Touch& touch)
{
    MenuItem* item = Menu::itemForTouch(touch);
    const ScrollCore* view = GetParentScroll();
    if (!item || !view)
        return item;
    const bool known = dynamic_cast<const CScrollViewControl*>(view) || dynamic_cast<const CTableViewControl*>(view);
    // In a view of another class the item is still returned, without the clipping below.
    if (!check(known, "ScrollMenu itemForTouch failed"))
        return item;
    const Rect window = view->getViewRect();
    return window.contains(item->getWorldBounds().center()) && window.contains(touch.location) ? item : nullptr;
}

} // namespace wuxia
