#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the equipment popups host, named after what they point at.

/// The strengthen popup's one-level button, then its close button.
inline constexpr GuideStep kStrengthenOnceButton{GuideId::Strengthen, 5};
inline constexpr GuideStep kStrengthenCloseButton{GuideId::Strengthen, 6};
/// The combine popup's combine button, then its close button.
inline constexpr GuideStep kCombineButton{GuideId::Combine, 3};
inline constexpr GuideStep kCombineCloseButton{GuideId::Combine, 4};

} // namespace wuxia
