#pragma once

#include "engine/graph/Node.h"
#include "toolkit/controls/TouchGesture.h"

namespace wuxia {

/// An on/off switch for use inside a list: a tap toggles it, and its thumb can be dragged sideways.
/// As large as its track, anchored at its centre; it starts on, with the thumb at the right.
class ControlSwitchEx : public Node {
public:
    ControlSwitchEx(Node* track, Node* onPart, Node* offPart, Node* thumb);

    bool getValue() const { return m_value; }
    void setValue(bool on);
    /// The thumb is gliding; a tap does not toggle meanwhile.
    bool isActionRuning() const;

    /// Called after every touch that the switch took, whether or not the value changed.
    void setValueChangedCallback(std::function<void()> callback) { m_onChanged = std::move(callback); }
    void removeCallback() { m_onChanged = nullptr; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void setPercentSelf(float percent) { m_percent = std::clamp(percent, 0.f, 1.f); }
    void updateValueToPercent() { m_percent = m_value ? 1 : 0; }
    float percentAt(const Touch& touch) const;
    void updateValueShow();
    void updateShow(bool animated);

    Node* m_onStencil = nullptr;
    Node* m_offStencil = nullptr;
    Node* m_thumb = nullptr;
    TouchGesture m_gesture;
    float m_percent = 1;
    bool m_value = true;
    bool m_onThumb = false;
    std::function<void()> m_onChanged;
};

} // namespace wuxia
