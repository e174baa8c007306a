/*
 * Follows one touch at a time: it begins on an item, may slide on to others or off them all, and
 * activates whichever is pressed when it ends. Every change goes through press(), which keeps the
 * selected state and m_pressed in step.
 */
#include "engine/ui/Menu.h"

namespace wuxia {

Menu::Menu(int touchPriority)
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setTouchPriority(touchPriority);
    setTouchEnabled(true);
}

Menu::Menu(MenuItem* item, int touchPriority) : Menu(touchPriority)
{
    addChild(item);
}

bool Menu::onTouchBegan(const Touch& touch)
{
    // A second finger is refused while the first is tracked.
    if (m_tracking || !m_enabled || !isShown())
        return false;
    MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    m_tracking = true;
    press(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch)
{
    press(itemForTouch(touch));
}

void Menu::onTouchEnded(const Touch&)
{
    // Held here because press(nullptr) clears m_pressed before the item is activated.
    const Ref<MenuItem> item = m_pressed;
    m_tracking = false;
    press(nullptr);
    if (item)
        item->activate();
}

void Menu::onTouchCancelled(const Touch&)
{
    onTouchesLost();
}

void Menu::onTouchesLost()
{
    m_tracking = false;
    press(nullptr);
}

void Menu::onChildRemoved(Node& child)
{
    if (&child == m_pressed)
        press(nullptr);
}

MenuItem* Menu::itemForTouch(const Touch& touch)
{
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch.location))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item)
{
    if (item == m_pressed)
        return;
    // Both items are held, and m_pressed is already updated, when the virtual calls run.
    const Ref<MenuItem> next = item;
    if (const Ref<MenuItem> old = std::exchange(m_pressed, next))
        old->unselected();
    if (next)
        next->selected();
}

} // namespace wuxia
