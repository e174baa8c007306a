/*
 * Answers the method list's questions from the passed values alone and keeps no state: whether a
 * method may level up, which one opens selected, and whether a touch is a drag that asks for the
 * level-up.
 */
#include "features/growth/methods/MethodRules.h"

#include <algorithm>
#include <cmath>

namespace wuxia {
namespace {

constexpr float kDragReach = 100, kDragThreshold = 90;

} // namespace

std::string_view methodLevelUpRefusal(const MethodLevelUpState& state)
{
    if (state.level >= state.maxLevel)
        return "zhanfamanji";
    if (state.levelUpEndTime != 0)
        return "zhanfashengjizhong";
    if (state.level >= state.playerLevel)
        return "zhenfabunengchaoguo";
    if (!state.nextPrice || state.copper < *state.nextPrice)
        return "tongbibuzu";
    return {};
}

int methodToSelect(const MethodManager::Listing& listing, bool guideRunning)
{
    if (guideRunning)
        return 1;
    const auto& ids = listing.methodIds;
    // With ids 1, 2, 3 and the last one closed this gives 2; a lone closed method gives 0.
    if (listing.endsWithClosed)
        return ids.size() >= 2 ? ids[ids.size() - 2] : 0;
    return ids.empty() ? 0 : ids.back();
}

MethodGesture decideMethodGesture(MethodGesture mode, Point delta)
{
    if (mode != MethodGesture::Undecided || (std::abs(delta.x) < 1 && std::abs(delta.y) < 1))
        return mode;
    if (std::abs(delta.y) < 1 && delta.x > 1)
        return MethodGesture::Dragging;
    // A diagonal step such as (5, 5) meets neither test and leaves the touch undecided.
    if (std::abs(delta.y) > 1 && delta.x < 1)
        return MethodGesture::Scrolling;
    return mode;
}

float methodDragX(float startX, float touchX)
{
    // From 200, a finger at 350 gives 300, an offset past the threshold of 90.
    return std::clamp(touchX, startX, startX + kDragReach);
}

bool methodDragLevelsUp(float startX, float iconX)
{
    return iconX - startX >= kDragThreshold;
}

} // namespace wuxia
