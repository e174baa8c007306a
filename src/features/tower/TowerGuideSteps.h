#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The steps of the tower's guide that its screens host; step 1 is the building in the city.
inline constexpr GuideStep kTowerHeroOnFloor{GuideId::Tower, 2};
inline constexpr GuideStep kTowerFirstChest{GuideId::Tower, 3};
inline constexpr GuideStep kTowerAttackButton{GuideId::Tower, 4};

} // namespace wuxia
