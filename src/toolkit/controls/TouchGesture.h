#pragma once

#include "base/Geometry.h"

namespace wuxia {

/// What a touch has done so far. One that has not moved is Still while it is down and a Tap when it ends.
enum class EGestureType { None = 0, Tap = 1, Free = 2, Horizontal = 3, Vertical = 4, Still = 5 };

/// Tells a tap from a drag. A touch that once passed a threshold stays a drag, even if it comes back.
class TouchGesture {
public:
    TouchGesture(float xThreshold, float yThreshold) : m_threshold(xThreshold, yThreshold) {}
    TouchGesture() = default;

    void touchBegan(Point point);
    EGestureType touchMove(Point point);
    EGestureType touchEnded(Point point);

    EGestureType typeFromDistanceMov(float dx, float dy) const;
    EGestureType typeFromDistanceEnd(float dx, float dy) const;
    static bool isMovGesture(EGestureType type);

private:
    Point m_threshold{10, 10};
    Point m_start;
    /// The largest distance from the start on each axis.
    Point m_reach;
};

} // namespace wuxia
