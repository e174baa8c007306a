#pragma once

#include "engine/assets/SpriteFrame.h"

namespace wuxia {

struct Animation {
    struct Frame {
        Picture picture;
        float delay = 0; ///< Seconds for which it shows.
    };

    std::vector<Frame> frames;
    int loops = 1;
    /// Whether the sprite goes back to what it showed before.
    bool restoresOriginalFrame = false;

    /// Seconds of one loop.
    float loopDuration() const;
};

using AnimationPtr = std::shared_ptr<const Animation>;

/// One loop through the pictures, each showing for `delay` seconds.
AnimationPtr makeAnimation(const std::vector<Picture>& pictures, float delay);

} // namespace wuxia
