#pragma once

#include "data/contests/ActivityEntranceInfo.h"

#include <span>

namespace wuxia {

/// The three cards of the entrance window.
enum class ActivityType { WorldBoss = 1, Melee, ComingSoon };

namespace entranceRules {

/// The states of the day's entrances, in the order of their start. The cards read them by position: the first and
/// the third are the two boss times and the second is the melee; a position beyond the list counts as closed.
bool isBossEntranceActive(std::span<const EntranceState> states);
bool isMeleeEntranceActive(std::span<const EntranceState> states);
/// Whether the card shows its activity in progress; the third card never does.
bool isCardActive(ActivityType type, std::span<const EntranceState> states);

} // namespace entranceRules

/// The states of ActivityEntranceInfo's list, as the rules take them.
std::vector<EntranceState> entranceStates();

} // namespace wuxia
