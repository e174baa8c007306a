/*
 * A slider whose single state is m_percent: setPercentSelf clamps it and moves the thumb and the
 * fill's stencil to match. Touches pass through a gesture recogniser first, and those that set the
 * value end in setPercentSelf too. The release reports a change once and clears the mark.
 */
#include "toolkit/controls/ControlSliderEx.h"

#include "base/Check.h"
#include "toolkit/controls/ClippedPart.h"

namespace wuxia {

ControlSliderEx::ControlSliderEx(Node* track, Node* fill, Node* thumb)
{
    if (!check(track && fill && thumb, "ControlSliderEx::init"))
        return;
    setAnchor(kCenter);
    setContentSize(track->getContentSize());
    add(track, {.at = {0, 0}, .anchor = kBottomLeft, .z = 0});
    m_stencil = addClippedPart(*this, fill, kCenter, kBottomLeft);
    m_thumb = add(thumb, {.at = getContentSize().center(), .anchor = kCenter, .z = 2});
    setPercentSelf(0.5f);
    setTouchEnabled(true);
}

void ControlSliderEx::setPercentSelf(float percent)
{
    const float old = std::exchange(m_percent, std::clamp(percent, 0.f, 1.f));
    // Stays set until a touch ends. A value in range counts even if it equals the old one; a
    // clamped value counts only if the slider moves: 1.2 counts from 0.9, but not from 1.
    m_changed |= m_percent == percent || m_percent != old;
    if (m_thumb) {
        m_thumb->setX(getWidth() * m_percent);
        m_stencil->setScaleX(m_percent);
    }
}

bool ControlSliderEx::onTouchBegan(const Touch& touch)
{
    m_onThumb = m_thumb->containsWorldPoint(touch.location);
    m_gesture.touchBegan(touch.location);
    return isShown() && (m_onThumb || containsWorldPoint(touch.location));
}

void ControlSliderEx::onTouchMoved(const Touch& touch)
{
    // The gesture is asked first so that it sees every move, even when the thumb is not held.
    if (m_gesture.touchMove(touch.location) != EGestureType::Horizontal || !m_onThumb)
        return;
    moveTo(touch);
    if (m_onChanging)
        m_onChanging(getValue());
}

void ControlSliderEx::onTouchEnded(const Touch& touch)
{
    const EGestureType type = m_gesture.touchEnded(touch.location);
    if (type == EGestureType::Tap || (type == EGestureType::Horizontal && m_onThumb))
        moveTo(touch);
    if (m_changed && m_onChanged)
        m_onChanged(getValue());
    m_changed = false;
}

} // namespace wuxia
