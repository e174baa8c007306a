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

} // namespace wuxia
