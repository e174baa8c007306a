#pragma once

#include "features/items/ItemsGuideSteps.h"
#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the heart screens host, named after what they point at.

// The hunt for hearts: the find button, the way to the heroes' hearts (then `kHeartsTabFinger` of the overview); the
// change panel's first heart and its OK.
inline constexpr GuideStep kHuntFindButton{GuideId::Hearts, 2};
inline constexpr GuideStep kHuntToHeroesButton{GuideId::Hearts, 3};
inline constexpr GuideStep kChangeFirstHeart{GuideId::Hearts, 5};
inline constexpr GuideStep kChangeConfirm{GuideId::Hearts, 6};
/// The one-key hunt, at the end of the guide that brought the player copper.
inline constexpr GuideStep kOneKeyHuntButton{GuideId::Market, 6};
// Feeding a found heart: its slot in the scroll (then the hero screen's `kHeartUpgradeButton` of its dialog), the
// first heart of the food list, and the upgrade's OK.
inline constexpr GuideStep kFoundHeartSlot{GuideId::HeartUpgrade, 1};
inline constexpr GuideStep kUpgradeFirstFood{GuideId::HeartUpgrade, 3};
inline constexpr GuideStep kUpgradeConfirm{GuideId::HeartUpgrade, 4};

} // namespace wuxia
