/*
 * Sums the frame delays into the length of one loop, 0 without frames, and turns a list of
 * pictures into an evenly timed animation.
 */
#include "engine/assets/Animation.h"

namespace wuxia {

float Animation::loopDuration() const
{
    float total = 0;
    for (const Frame& frame : frames)
        total += frame.delay;
    return total;
}

AnimationPtr makeAnimation(const std::vector<Picture>& pictures, float delay)
{
    auto animation = std::make_shared<Animation>();
    for (const Picture& picture : pictures)
        animation->frames.push_back({picture, delay});
    return animation;
}

} // namespace wuxia
