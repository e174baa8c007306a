#pragma once

#include "demo/pack/art/Canvas.h"

namespace wuxia::demo {

/// The joints of a figure that faces right. Hands are measured from the hips, feet from the ground below them.
struct Pose {
    /// How far the hips are from where they rest.
    Spot shift;
    double lean = 0;
    Spot weaponHand{24, -17};
    /// Degrees clockwise from straight ahead.
    double weaponAngle = -52;
    Spot freeHand{-17, -9};
    Spot frontFoot{11, 0};
    Spot backFoot{-11, 0};
    /// How hard cloth and hair stream backwards.
    double wind = 0;
    /// The strength of the gathered qi, and of the trail behind the weapon.
    double power = 0;
    double trail = 0;
    double pain = 0;
};

/// The pose that the layer's argument "pose" names, at the canvas's time.
Pose poseOf(const Canvas& canvas);

} // namespace wuxia::demo
