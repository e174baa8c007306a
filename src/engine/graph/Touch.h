#pragma once

#include "base/Geometry.h"

#include <functional>

namespace wuxia {

/// The host reports 160 dots per inch times the view scale, so an inch is always 160 points.
constexpr float pointsToInches(float points)
{
    return points / 160;
}

/// One finger, in world space.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
    Point start;

    /// The movement since the previous event.
    constexpr Point delta() const { return location - previous; }
};

/// Touch handling without a subclass; see Node::listenToTouches. Callbacks may be left out.
struct TouchListener {
    int priority = 0;
    bool swallows = true;
    /// Returns whether the touch is claimed. Left out: claims every touch while the node is shown.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

} // namespace wuxia
