#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the city hosts, named after what they point at. A pair of a button and what it opens is the
/// step that points at the button, and the step that its press shows.

// Buildings on the city map.
inline constexpr GuideStep kInnBuilding{GuideId::Inn, 1};
inline constexpr GuideStep kMethodsBuilding{GuideId::Methods, 1};
inline constexpr GuideStep kSpiritsBuilding{GuideId::Spirits, 1};
inline constexpr GuideStep kHeartsBuilding{GuideId::Hearts, 1};
inline constexpr GuideStep kMarketHeartHill{GuideId::Market, 5};
inline constexpr GuideStep kPoemBuilding{GuideId::Poem, 1};
inline constexpr GuideStep kMerchantOnMap{GuideId::Merchant, 1};

// The build button of a building's controls, and the build panel it opens.
inline constexpr GuideStep kSkillUpgradeBuildButton{GuideId::SkillUpgrade, 3};
inline constexpr GuideStep kSkillUpgradeBuildPanel{GuideId::SkillUpgrade, 4};
inline constexpr GuideStep kBuyStaminaBuildButton{GuideId::BuyStamina, 2};
inline constexpr GuideStep kBuyStaminaBuildPanel{GuideId::BuyStamina, 3};
inline constexpr GuideStep kTowerBuildButton{GuideId::Tower, 2};
inline constexpr GuideStep kTowerBuildPanel{GuideId::Tower, 3};
inline constexpr GuideStep kAptitudeBuildButton{GuideId::Aptitude, 2};
inline constexpr GuideStep kAptitudeBuildPanel{GuideId::Aptitude, 3};

// The upgrade button, the upgrade panel it opens, and the upgrade under way.
inline constexpr GuideStep kSkillUpgradeUpgradeButton{GuideId::SkillUpgrade, 6};
inline constexpr GuideStep kSkillUpgradeUpgradePanel{GuideId::SkillUpgrade, 7};
inline constexpr GuideStep kSkillUpgradeUpgrading{GuideId::SkillUpgrade, 8};
inline constexpr GuideStep kBuyStaminaUpgradeButton{GuideId::BuyStamina, 5};
inline constexpr GuideStep kBuyStaminaUpgradePanel{GuideId::BuyStamina, 6};
inline constexpr GuideStep kBuyStaminaUpgrading{GuideId::BuyStamina, 7};

// The finish-now button, and the dialog that buys off the cooling.
inline constexpr GuideStep kSkillUpgradeFinishNowButton{GuideId::SkillUpgrade, 9};
inline constexpr GuideStep kSkillUpgradeCoolingDialog{GuideId::SkillUpgrade, 11};
inline constexpr GuideStep kBuyStaminaFinishNowButton{GuideId::BuyStamina, 8};
inline constexpr GuideStep kBuyStaminaCoolingDialog{GuideId::BuyStamina, 10};

// The building stands finished: its operate button, and the window that it opens.
inline constexpr GuideStep kSkillUpgradeForgeReady{GuideId::SkillUpgrade, 12};
inline constexpr GuideStep kSkillUpgradeOperateButton{GuideId::SkillUpgrade, 13};
inline constexpr GuideStep kSkillUpgradeInEquipment{GuideId::SkillUpgrade, 14};
inline constexpr GuideStep kBuyStaminaMethodHallReady{GuideId::BuyStamina, 11};
inline constexpr GuideStep kBuyStaminaOperateButton{GuideId::BuyStamina, 12};
inline constexpr GuideStep kBuyStaminaInMethods{GuideId::BuyStamina, 13};

// Other operate buttons, and the windows that they open.
inline constexpr GuideStep kHeartsOperateButton{GuideId::Hearts, 3};
inline constexpr GuideStep kHeartsInStorage{GuideId::Hearts, 4};
inline constexpr GuideStep kArenaOperateButton{GuideId::Arena, 3};
inline constexpr GuideStep kArenaInInn{GuideId::Arena, 4};
inline constexpr GuideStep kTowerOperateButton{GuideId::Tower, 5};
inline constexpr GuideStep kTowerInSpirits{GuideId::Tower, 6};
inline constexpr GuideStep kAptitudeOperateButton{GuideId::Aptitude, 5};
inline constexpr GuideStep kAptitudeInInvest{GuideId::Aptitude, 6};
inline constexpr GuideStep kMethodsOperateButton{GuideId::Methods, 2};
inline constexpr GuideStep kMethodsInFindHeart{GuideId::Methods, 3};
inline constexpr GuideStep kRankUpInSkills{GuideId::RankUp, 3};
/// The first spirit store's bottle; the spirit hall's operate button ends the guide from here too.
inline constexpr GuideStep kSpiritsStoreBottle{GuideId::Spirits, 2};

// The storage yard: the first farmer goes to the stone hill, the second to the woods.
inline constexpr GuideStep kHeartsStoneHill{GuideId::Hearts, 5};
inline constexpr GuideStep kHeartsWoodHill{GuideId::Hearts, 6};

} // namespace wuxia
