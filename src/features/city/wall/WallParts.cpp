/*
 * Holds the controls and touch rules shared by the wall's tabs and windows. rowMenu and
 * listenForTaps both serve content inside scrolling lists: the first refuses touches outside the
 * visible window, the second separates a tap from a drag and lets the touch pass on to the list.
 */
#include "features/city/wall/WallParts.h"

#include "toolkit/Layout.h"
#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {
namespace {

class RowMenu : public Menu {
public:
    RowMenu() { setTouchPriority(wallPriority::kWindowMenu); }

    bool onTouchBegan(const Touch& touch) override
    {
        return isInScrollWindows(*this, touch.location) && Menu::onTouchBegan(touch);
    }
};

} // namespace

MenuItem* wallButton(std::string_view textKey, MenuItem::Callback callback)
{
    return captionButton("t_anniu_047.png", {textKey, 20, kPlainText, {0, 2}}, std::move(callback));
}

Menu* rowMenu()
{
    return create<RowMenu>();
}

void listenForTaps(Node& node, int priority, std::function<bool(Point)> accepts, std::function<void(Point)> onTap)
{
    // The three callbacks hold copies of this pointer, so they share one flag for the touch. A
    // drag clears it for good, even if the finger comes back, and the next touch sets it anew.
    const auto isTap = std::make_shared<bool>();
    node.listenToTouches({
        .priority = priority,
        .swallows = false,
        .began = [&node, isTap,
                  accepts](const Touch& touch) { return *isTap = node.isShown() && accepts(touch.location); },
        .moved = [isTap](const Touch& touch) { *isTap = *isTap && !isDrag(touch); },
        .ended =
            [isTap, onTap](const Touch& touch) {
                if (*isTap)
                    onTap(touch.location);
            },
    });
}

} // namespace wuxia
