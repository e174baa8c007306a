#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The steps that the guide's own rules speak of: those during which the guide itself changes the scene, those that
/// the city and the campaign map take up again when the player arrives, and the shell's own screens. The screens
/// that host them use these names too; every other step is named in the table of the feature that hosts it.

// The way out of the city to the campaign map, and the copies on the map.
inline constexpr GuideStep kFirstGateCampaignBuilding{GuideId::FirstGate, 1};
inline constexpr GuideStep kFirstGateFirstCopy{GuideId::FirstGate, 2};
inline constexpr GuideStep kSecondGateCampaignBuilding{GuideId::SecondGate, 1};
inline constexpr GuideStep kSecondGateFirstCopy{GuideId::SecondGate, 2};
inline constexpr GuideStep kStrengthenSecondCopy{GuideId::Strengthen, 8};
inline constexpr GuideStep kMailCampaignBuilding{GuideId::Mail, 9};
inline constexpr GuideStep kMailOnCampaignMap{GuideId::Mail, 10};
inline constexpr GuideStep kAfterPromoteFourthCopy{GuideId::AfterPromote, 1};
inline constexpr GuideStep kAfterPromoteOnCampaignMap{GuideId::AfterPromote, 2};
inline constexpr GuideStep kAfterCombineFifthCopy{GuideId::AfterCombine, 1};
/// The third copy, which a won fight passes too; from the city, the way there.
inline constexpr GuideStep kAfterMailThirdCopy{GuideId::AfterMail, 1};

/// The gate panel's fight button.
inline constexpr GuideStep kStrengthenFightButton{GuideId::Strengthen, 9};
/// The anger skill icons of the heroes whose skills the second and the third gate teach; the overlay points at the
/// first.
inline constexpr GuideStep kSecondGateSkillIcon{GuideId::SecondGate, 4};
inline constexpr GuideStep kSecondSkillIcon{GuideId::SecondSkill, 2};

// The campaign map's way back to the city.
inline constexpr GuideStep kFirstTaskLeaveCampaign{GuideId::FirstTask, 2};
inline constexpr GuideStep kMarketLeaveCampaign{GuideId::Market, 1};
inline constexpr GuideStep kAfterSecondCopyLeaveCampaign{GuideId::AfterSecondCopy, 1};
inline constexpr GuideStep kAfterCombineLeaveCampaign{GuideId::AfterCombine, 2};

// Buildings of the city whose screens are scenes of their own.
inline constexpr GuideStep kArenaBuilding{GuideId::Arena, 1};
inline constexpr GuideStep kTowerBuilding{GuideId::Tower, 1};

/// The plus beside the stamina on the top bar.
inline constexpr GuideStep kBuyStaminaPlus{GuideId::BuyStamina, 1};

/// The message dialog's confirm button.
inline constexpr GuideStep kFirstTaskMessageOk{GuideId::FirstTask, 6};

} // namespace wuxia
