#pragma once

#include "engine/ui/Menu.h"

namespace wuxia {

struct CopyConfigData;

/// A copy on a chapter map: a round place to tap, which the background pictures, and a name plate.
class CFBItem : public MenuItem {
public:
    CFBItem(const CopyConfigData& copy, bool open, bool highlighted, Callback callback);

    bool isWithinRadius(Point world) const;

private:
    void initFBItem(const CopyConfigData& copy, bool open, bool highlighted);
};

/// A menu of round items. A finger that moves on it also swipes the maps.
class CFBItemMenu : public Menu {
public:
    using Menu::Menu;

    void onTouchMoved(const Touch& touch) override;

private:
    MenuItem* itemForTouch(const Touch& touch) override;
};

} // namespace wuxia
