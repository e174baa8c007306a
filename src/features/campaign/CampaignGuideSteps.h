#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the campaign hosts, named after what they point at. The copies on the map and the way back
/// to the city are the shell's (`shell/guide/GuideSteps.h`); the fight buttons of the gate guide are the battle's.

// The gate panel's fight button.
inline constexpr GuideStep kFirstGateFightButton{GuideId::FirstGate, 3};
inline constexpr GuideStep kSecondGateFightButton{GuideId::SecondGate, 3};
inline constexpr GuideStep kSecondSkillFightButton{GuideId::SecondSkill, 1};

// The campaign map's heroes button.
inline constexpr GuideStep kEquipCampaignHeroes{GuideId::Equip, 1};
inline constexpr GuideStep kPromoteCampaignHeroes{GuideId::Promote, 1};
inline constexpr GuideStep kAfterFourthCopyCampaignHeroes{GuideId::AfterFourthCopy, 1};

} // namespace wuxia
