#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the growth screens host, named after what they point at.

/// The skill library's first screen, and its upgrade button.
inline constexpr GuideStep kSkillLibraryOpened{GuideId::SkillUpgrade, 1};
inline constexpr GuideStep kSkillLibraryUpgrade{GuideId::SkillUpgrade, 2};

/// The methods panel: opened, the second method's cell, the level-up button, the formation button, and the
/// formation screen that follows.
inline constexpr GuideStep kMethodsOpened{GuideId::Methods, 1};
inline constexpr GuideStep kMethodsSecondCell{GuideId::Methods, 2};
inline constexpr GuideStep kMethodsLevelUp{GuideId::Methods, 3};
inline constexpr GuideStep kMethodsFormation{GuideId::Methods, 4};
inline constexpr GuideStep kMethodsPlacing{GuideId::Methods, 5};

/// The rank-up panel: opened, and its first circle.
inline constexpr GuideStep kRankUpOpened{GuideId::RankUp, 1};
inline constexpr GuideStep kRankUpFirstCircle{GuideId::RankUp, 2};

} // namespace wuxia
