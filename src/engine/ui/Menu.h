#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace wuxia {

inline constexpr int kMenuTouchPriority = -128;

/// A layer at the origin that turns touches into presses of its MenuItem children. It claims a touch only while it
/// is shown and enabled and a visible, enabled item is hit.
class Menu : public Layer {
public:
    explicit Menu(int touchPriority = kMenuTouchPriority);
    explicit Menu(MenuItem* item, int touchPriority = kMenuTouchPriority);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// The first item, in drawing order, that can be pressed there.
    virtual MenuItem* itemForTouch(const Touch& touch);
    MenuItem* getPressedItem() const { return m_pressed; }
    /// Whether the touch now down began on one of its items.
    bool isTracking() const { return m_tracking; }
    /// Moves the press to another item, or with null lets go without activating.
    void press(MenuItem* item);

    void onTouchesLost() override;
    void onChildRemoved(Node& child) override;

private:
    Ref<MenuItem> m_pressed;
    bool m_tracking = false;
    bool m_enabled = true;
};

} // namespace wuxia
