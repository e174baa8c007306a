/*
 * Sorts a touch by how far it has strayed from its start on each axis, against one threshold per
 * axis. touchBegan has to come first, since it sets the start and clears the reach that touchMove
 * widens and touchEnded reads and then resets.
 */
#include "toolkit/controls/TouchGesture.h"

namespace wuxia {

void TouchGesture::touchBegan(Point point)
{
    m_start = point;
    m_reach = {};
}

EGestureType TouchGesture::touchMove(Point point)
{
    const Point moved = point - m_start;
    m_reach = {std::max(m_reach.x, std::abs(moved.x)), std::max(m_reach.y, std::abs(moved.y))};
    return typeFromDistanceMov(m_reach.x, m_reach.y);
}

EGestureType TouchGesture::touchEnded(Point point)
{
    touchMove(point);
    const EGestureType type = typeFromDistanceEnd(m_reach.x, m_reach.y);
    m_start = m_reach = {};
    return type;
}

EGestureType TouchGesture::typeFromDistanceMov(float dx, float dy) const
{
    // A distance equal to the threshold is not yet movement: with the default 10, a reach of (10,
    // 11) is Vertical.
    if (dx > m_threshold.x)
        return dy > m_threshold.y ? EGestureType::Free : EGestureType::Horizontal;
    return dy > m_threshold.y ? EGestureType::Vertical : EGestureType::Still;
}

EGestureType TouchGesture::typeFromDistanceEnd(float dx, float dy) const
{
    const EGestureType type = typeFromDistanceMov(dx, dy);
    return type == EGestureType::Still ? EGestureType::Tap : type;
}

bool TouchGesture::isMovGesture(EGestureType type)
{
    return type == EGestureType::Free || type == EGestureType::Horizontal || type == EGestureType::Vertical;
}

} // namespace wuxia
