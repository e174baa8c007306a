#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the arena hosts, named after what they point at.

/// The challenge button of the first opponent's card.
inline constexpr GuideStep kArenaChallengeButton{GuideId::Arena, 2};

} // namespace wuxia
