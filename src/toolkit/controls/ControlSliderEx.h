#pragma once

#include "engine/graph/Node.h"
#include "toolkit/controls/TouchGesture.h"

namespace wuxia {

/// A slider from 0 to 100 for use inside a list: a tap on the track or a sideways drag of the thumb sets it, and any
/// other drag leaves it alone. As large as its track, anchored at its centre; it starts at 50.
class ControlSliderEx : public Node {
public:
    using Callback = std::function<void(float value)>;
    static constexpr float kMaximum = 100;

    ControlSliderEx(Node* track, Node* fill, Node* thumb);

    float getValue() const { return m_percent * kMaximum; }
    void setValue(float value) { setPercentSelf(value / kMaximum); }
    /// From 0 to 1.
    void setPercentSelf(float percent);

    /// Called on release; and at every step of a drag.
    void setValueChangedCallback(Callback callback) { m_onChanged = std::move(callback); }
    void setValueChangingCallback(Callback callback) { m_onChanging = std::move(callback); }
    void removeChangedCallback() { m_onChanged = nullptr; }
    void removeChangingCallback() { m_onChanging = nullptr; }
    void removeCallback() { m_onChanged = m_onChanging = nullptr; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void moveTo(const Touch& touch) { setPercentSelf(toLocal(touch.location).x / getWidth()); }

    Node* m_stencil = nullptr;
    Node* m_thumb = nullptr;
    TouchGesture m_gesture{10, 40};
    float m_percent = 0;
    bool m_onThumb = false;
    bool m_changed = false;
    Callback m_onChanged;
    Callback m_onChanging;
};

} // namespace wuxia
