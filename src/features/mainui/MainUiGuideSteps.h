#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the main UI hosts, named after what they point at.

// The toggle that unfolds the right row of the menu bar.
inline constexpr GuideStep kFirstTaskRightToggle{GuideId::FirstTask, 3};
inline constexpr GuideStep kStrengthenRightToggle{GuideId::Strengthen, 1};
inline constexpr GuideStep kSkillUpgradeRightToggle{GuideId::SkillUpgrade, 1};
inline constexpr GuideStep kAptitudeRightToggle{GuideId::Aptitude, 1};
inline constexpr GuideStep kRankUpRightToggle{GuideId::RankUp, 1};
inline constexpr GuideStep kFormationRightToggle{GuideId::Formation, 1};
inline constexpr GuideStep kRecruitRightToggle{GuideId::Recruit, 1};

// The heroes button of the menu bar. The equipment guide starts there when it comes due in the city, as it starts
// at the campaign map's heroes button.
inline constexpr GuideStep kEquipCityHeroes{GuideId::Equip, 1};
inline constexpr GuideStep kEquipBarHeroes{GuideId::Equip, 2};
inline constexpr GuideStep kStrengthenBarHeroes{GuideId::Strengthen, 2};
inline constexpr GuideStep kSkillUpgradeBarHeroes{GuideId::SkillUpgrade, 2};
inline constexpr GuideStep kAptitudeBarHeroes{GuideId::Aptitude, 2};
inline constexpr GuideStep kRankUpBarHeroes{GuideId::RankUp, 2};
inline constexpr GuideStep kRecruitBarHeroes{GuideId::Recruit, 2};

// Other buttons of the menu bar.
inline constexpr GuideStep kFirstTaskBarTasks{GuideId::FirstTask, 4};
inline constexpr GuideStep kFormationBarButton{GuideId::Formation, 2};
inline constexpr GuideStep kMailLeftToggle{GuideId::Mail, 1};
inline constexpr GuideStep kMailBarButton{GuideId::Mail, 2};
inline constexpr GuideStep kMailBarSignIn{GuideId::Mail, 6};

// The help book, opened at a topic.
inline constexpr GuideStep kArenaHelpTopic{GuideId::Arena, 9};
inline constexpr GuideStep kMerchantHelpTopic{GuideId::Merchant, 6};
/// Closing the book.
inline constexpr GuideStep kMerchantHelpClose{GuideId::Merchant, 7};

} // namespace wuxia
