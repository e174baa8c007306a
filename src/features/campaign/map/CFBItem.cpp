/*
 * Draws a copy as a name plate with marks for its state, and matches taps against a circle instead
 * of a box. The item's size is twice the copy's radius, and both the layout and the hit test work
 * from that size. The menu asks its items for the hit and passes finger moves on to the scene, so
 * a swipe may start on a copy.
 */
#include "features/campaign/map/CFBItem.h"

#include "features/campaign/CampaignRules.h"
#include "features/campaign/map/CFBScene.h"
#include "shell/guide/SpeechLayout.h"
#include "toolkit/Layout.h"
#include "toolkit/effects/Sword.h"
#include "toolkit/text/StrokeLabel.h"

namespace wuxia {

CFBItem::CFBItem(const CopyConfigData& copy, bool open, bool highlighted, Callback callback)
    : MenuItem(std::move(callback))
{
    // Comes before initFBItem, which centres the plate and the marks by this size.
    setContentSize({2 * copy.BuildRadius, 2 * copy.BuildRadius});
    initFBItem(copy, open, highlighted);
}

void CFBItem::initFBItem(const CopyConfigData& copy, bool open, bool highlighted)
{
    // Taking the difference after the conversion cancels the shared origin and leaves an offset
    // with y pointing up.
    const Point plateOffset = fromMapCorner(copy.TextPos) - fromMapCorner(copy.BuildCenterPos);
    auto* plate = add(sprite("t_fb_heiseditu.png"), {.at = centerOf(this) + plateOffset});
    // The copies' names are what the guides send the player to.
    keepClearOfGuideWords(plate);
    plate->add(strokeLabel(Strprintf("%slv%d", copy.CopyName, copy.ShowLevel), 20, open ? kGoldText : kPressedTint),
               {.at = {30, 28}, .anchor = kLeft});
    if (!open) {
        plate->add(sprite("jianzhuming_suoding.png"), {.at = {18, 40}});
        return;
    }
    if (highlighted) {
        auto* swords = plate->add(create<Sword>(), {.at = {0, 55}});
        swords->setSwordFile("ico_judian_002.png");
        swords->runSword();
    }
    if (isCopyExhausted(copy))
        add(sprite("judian_wenzi_yitiaozhan.png"), {.at = centerOf(this), .rotation = 45});
}

bool CFBItem::isWithinRadius(Point world) const
{
    return (toLocal(world) - centerOf(this)).length() <= getWidth() / 2;
}

void CFBItemMenu::onTouchMoved(const Touch& touch)
{
    Menu::onTouchMoved(touch);
    if (auto* maps = CFBScene::getSingletonPtr())
        maps->onTouchMoved(touch);
}

MenuItem* CFBItemMenu::itemForTouch(const Touch& touch)
{
    // Where circles overlap, the first matching child wins.
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<CFBItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->isWithinRadius(touch.location))
            return item;
    }
    return nullptr;
}

} // namespace wuxia
