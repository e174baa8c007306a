#pragma once

#include "base/Geometry.h"
#include "data/heroes/MethodManager.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace wuxia {

/// What a level-up of a held method depends on. `nextPrice` is empty when no row exists for the next level.
struct MethodLevelUpState {
    int level = 0;
    int maxLevel = 0;
    std::int64_t levelUpEndTime = 0;
    int playerLevel = 0;
    std::int64_t copper = 0;
    std::optional<int> nextPrice;
};

/// The text key that refuses the level-up, in the order in which the checks are asked; empty when it may go ahead.
/// The player's level wins over the copper.
std::string_view methodLevelUpRefusal(const MethodLevelUpState& state);

/// The method the panel opens on: the first one while its guide runs, else the newest open one.
int methodToSelect(const MethodManager::Listing& listing, bool guideRunning);

/// How a touch on an open method's icon is read, decided by its first straight movement.
enum class MethodGesture { Undecided, Dragging, Scrolling };
MethodGesture decideMethodGesture(MethodGesture mode, Point delta);

/// The drag icon follows the finger sideways only, within 100 points right of where it started; 90 points or more
/// ask for the level-up.
float methodDragX(float startX, float touchX);
bool methodDragLevelsUp(float startX, float iconX);

} // namespace wuxia
