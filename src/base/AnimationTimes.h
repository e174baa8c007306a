#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace wuxia {

class PlistValue;

/// When each frame of an animation file's own animation (the one named after the file) starts, and last when the
/// animation ends, in seconds. Empty when the file or the animation is missing. Any thread.
std::vector<float> readAnimationFrameTimes(std::string_view file);
/// From the file's contents.
std::vector<float> animationFrameTimes(const PlistValue& list, std::string_view file);

/// The same, read once for each file. Main thread only.
namespace utilZelo {

std::span<const float> GetAnimationFrameTimes(std::string_view file);
/// These give 0 for a missing animation or frame.
float GetAnimationFrameTime(std::string_view file, int index);
float GetAnimationTotalTime(std::string_view file);
int getAnimationSpriteFrameCount(std::string_view file);

} // namespace utilZelo

} // namespace wuxia
