/*
 * A switch that keeps both a boolean and a thumb position from 0 to 1. Dragging changes the
 * position, and updateValueShow then derives the boolean from it and snaps the position to that
 * end. updateShow is the one place that turns the position into what is seen, either at once or as
 * a glide.
 */
#include "toolkit/controls/ControlSwitchEx.h"

#include "base/Check.h"
#include "base/Log.h"
#include "engine/action/Actions.h"
#include "toolkit/controls/ClippedPart.h"

namespace wuxia {

namespace {

constexpr float kGlideSeconds = 0.2f;
constexpr int kThumbMoveTag = 105;

} // namespace

ControlSwitchEx::ControlSwitchEx(Node* track, Node* onPart, Node* offPart, Node* thumb)
{
    if (!check(track && onPart && offPart && thumb, "ControlSwitchEx::init err"))
        return;
    setAnchor(kCenter);
    setContentSize(track->getContentSize());
    add(track, {.at = {0, 0}, .anchor = kBottomLeft, .z = 0});
    m_onStencil = addClippedPart(*this, onPart, kBottomLeft, kBottomLeft);
    m_offStencil = addClippedPart(*this, offPart, kBottomRight, kBottomRight);
    m_thumb = add(thumb, {.at = getContentSize().center(), .anchor = kCenter, .z = 2});
    setValue(true);
    setTouchEnabled(true);
}

void ControlSwitchEx::setValue(bool on)
{
    // Jumps without a glide and does not call the change callback.
    m_value = on;
    updateValueToPercent();
    updateShow(false);
}

bool ControlSwitchEx::isActionRuning() const
{
    return m_thumb && m_thumb->isRunningAction(kThumbMoveTag);
}

void ControlSwitchEx::updateValueShow()
{
    // The nearer end wins, and the exact middle is on: 0.5 becomes 1, 0.49 becomes 0.
    m_value = m_percent >= 0.5f;
    updateValueToPercent();
    updateShow(true);
}

void ControlSwitchEx::updateShow(bool animated)
{
    if (!m_thumb)
        return;
    // A glide left running would pull the parts away from the places set below.
    for (Node* part : {m_thumb, m_onStencil, m_offStencil})
        part->stopAllActions();
    const float thumbWidth = m_thumb->getWidth();
    // The thumb's centre stays half a thumb away from either end. With a width of 100 and a thumb
    // of 40 it runs from 20 to 80.
    const Point thumbPlace{thumbWidth / 2 + (getWidth() - thumbWidth) * m_percent, getHeight() / 2};
    if (animated) {
        m_thumb->run(act::moveTo(kGlideSeconds, thumbPlace), kThumbMoveTag);
        m_onStencil->run(act::scaleTo(kGlideSeconds, m_percent, 1));
        m_offStencil->run(act::scaleTo(kGlideSeconds, 1 - m_percent, 1));
    } else {
        m_thumb->setPosition(thumbPlace);
        // The stencils are anchored at opposite sides and their scales add up to 1, so the two
        // parts meet at one edge without overlapping.
        m_onStencil->setScaleX(m_percent);
        m_offStencil->setScaleX(1 - m_percent);
    }
}

float ControlSwitchEx::percentAt(const Touch& touch) const
{
    const float thumbWidth = m_thumb->getWidth();
    // The inverse of the thumb's placing in updateShow: at x = 50, (50 - 20) / 60 = 0.5. The
    // minimum of 1 prevents a division by zero when the thumb is as wide as the track. The result
    // may leave 0 to 1; setPercentSelf clamps it.
    return (toLocal(touch.location).x - thumbWidth / 2) / std::max(1.f, getWidth() - thumbWidth);
}

bool ControlSwitchEx::onTouchBegan(const Touch& touch)
{
    m_onThumb = m_thumb->containsWorldPoint(touch.location);
    m_gesture.touchBegan(touch.location);
    return isShown() && (m_onThumb || containsWorldPoint(touch.location));
}

void ControlSwitchEx::onTouchMoved(const Touch& touch)
{
    const EGestureType type = m_gesture.touchMove(touch.location);
    if (type == EGestureType::Horizontal && m_onThumb) {
        setPercentSelf(percentAt(touch));
        updateShow(false);
    } else if (TouchGesture::isMovGesture(type) && !isActionRuning()) {
        // Without the check for a running glide, each further move would start it afresh.
        updateValueShow();
    }
}

void ControlSwitchEx::onTouchEnded(const Touch& touch)
{
    const EGestureType type = m_gesture.touchEnded(touch.location);
    if (type == EGestureType::Horizontal && m_onThumb) {
        setPercentSelf(percentAt(touch));
        updateValueShow();
    } else if (type == EGestureType::Tap && !isActionRuning()) {
        // The position is set to the opposite end first, because updateValueShow reads the new
        // value from it.
        setPercentSelf(m_value ? 0 : 1);
        updateValueShow();
    }
    debugLog("ControlSwitchEx::runValueChangedCallback %d", int{m_value});
    if (m_onChanged)
        m_onChanged();
}

} // namespace wuxia
