#pragma once

#include "engine/assets/Animation.h"
#include "engine/graph/Action.h"

namespace wuxia::act {

/// Plays an animation on a Sprite. A null or empty one shows nothing and takes one short moment.
Action animate(AnimationPtr animation);
/// Plays the animation of an ".ani" file; see AnimationCache::load.
Action animate(std::string_view file);

} // namespace wuxia::act
