#pragma once

#include <functional>

namespace wuxia::bench {

/// The median time of a frame in milliseconds, with GL finished after each.
double frameMilliseconds(const std::function<void()>& drawFrame);

/// The floor that frames are compared with: two full-screen layers and 400 blended quads of 56 points in one draw
/// call, at 960 by 576 in the current context.
double oneCallFrameMilliseconds();

} // namespace wuxia::bench
