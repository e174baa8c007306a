#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the hero screen hosts, named after what they point at.

/// The rise dialog's OK, after the promotion's rise.
inline constexpr GuideStep kPromoteRiseOk{GuideId::Promote, 2};
// The screen's exit button ends three guides.
inline constexpr GuideStep kPromoteExit{GuideId::Promote, 3};
inline constexpr GuideStep kCombineExit{GuideId::Combine, 5};
inline constexpr GuideStep kStrengthenExit{GuideId::Strengthen, 7};
/// The rank-up button of the header.
inline constexpr GuideStep kRankUpButton{GuideId::RankUp, 3};
/// The aptitude button of the header.
inline constexpr GuideStep kAptitudeButton{GuideId::Aptitude, 3};
// The hero list's fragments tab, and the invite button of a hero whose fragments are all there.
inline constexpr GuideStep kRecruitFragmentsTab{GuideId::Recruit, 3};
inline constexpr GuideStep kRecruitInviteButton{GuideId::Recruit, 4};

// The equipment side: the second slot, the popup's buttons, the fragment arrow and the active skill.
inline constexpr GuideStep kEquipSlot{GuideId::Equip, 2};
inline constexpr GuideStep kEquipListFirst{GuideId::Equip, 3};
inline constexpr GuideStep kStrengthenSlot{GuideId::Strengthen, 3};
inline constexpr GuideStep kPopupStrengthenButton{GuideId::Strengthen, 4};
inline constexpr GuideStep kCombineSlot{GuideId::Combine, 1};
inline constexpr GuideStep kPopupCombineButton{GuideId::Combine, 2};
inline constexpr GuideStep kPromoteFragmentArrow{GuideId::Promote, 2};
inline constexpr GuideStep kSkillUpgradeButton{GuideId::SkillUpgrade, 3};
inline constexpr GuideStep kSkillUpgradeConfirm{GuideId::SkillUpgrade, 4};
/// The first heart slot, and the heart dialog's upgrade.
inline constexpr GuideStep kHeartsFirstSlot{GuideId::Hearts, 4};
inline constexpr GuideStep kHeartUpgradeButton{GuideId::HeartUpgrade, 2};

} // namespace wuxia
