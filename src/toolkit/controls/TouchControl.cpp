/*
 * A touch area without looks: a touch that begins and ends inside the rectangle runs the callback.
 * A priority set while the area is live waits in m_newPriority until it is next enabled or enters
 * the stage.
 */
#include "toolkit/controls/TouchControl.h"

#include "engine/nodes/DrawNode.h"
#include "toolkit/TouchPriorities.h"

namespace wuxia {

TouchControl::TouchControl(const Rect& rect, std::function<void()> callback)
    : m_rect(rect), m_callback(std::move(callback))
{
    setTouchEnabled(true);
}

void TouchControl::setPriority(int priority)
{
    if (isOnStage() && isTouchEnabled())
        m_newPriority = priority;
    else
        setTouchPriority(priority);
}

void TouchControl::setTouchEnabled(bool enabled)
{
    // Taken before the layer is switched on, so that it starts listening with the new priority.
    if (enabled && !isTouchEnabled())
        takeNewPriority();
    Layer::setTouchEnabled(enabled);
}

void TouchControl::onEnter()
{
    Layer::onEnter();
    takeNewPriority();
}

void TouchControl::takeNewPriority()
{
    if (const std::optional<int> priority = std::exchange(m_newPriority, std::nullopt))
        setTouchPriority(*priority);
}

void TouchControl::setTouchRect(const Rect& rect)
{
    m_rect = rect;
    // An outline already drawn belongs to the old rectangle, so it is made anew; a hidden one
    // stays hidden.
    setIsDrawRect(m_outline != nullptr);
}

void TouchControl::setIsDrawRect(bool draws)
{
    if (m_outline)
        std::exchange(m_outline, nullptr)->removeFromParent();
    if (!draws)
        return;
    auto* outline = add(create<DrawNode>(), {.at = m_rect.origin()});
    // Starting at the top left and ending there closes the outline with four segments: left,
    // bottom, right, top.
    Point from = m_rect.size().at(kTopLeft);
    for (const Point corner : {kBottomLeft, kBottomRight, kTopRight, kTopLeft}) {
        const Point to = m_rect.size().at(corner);
        outline->drawSegment(std::exchange(from, to), to, 0.5f, kWhite);
    }
    m_outline = outline;
}

bool TouchControl::onTouchBegan(const Touch& touch)
{
    return isShown() && covers(touch.location);
}

void TouchControl::onTouchEnded(const Touch& touch)
{
    // Sliding off the area before letting go cancels the tap.
    if (covers(touch.location) && m_callback)
        m_callback();
}

TouchEffectLayer::TouchEffectLayer()
{
    setTouchPriority(priority::kTouchEffect);
    setSwallowsTouches(false);
}

} // namespace wuxia
