#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the main task panel hosts: the first task's claim button, and the panel's close button.
inline constexpr GuideStep kFirstTaskClaimButton{GuideId::FirstTask, 5};
inline constexpr GuideStep kFirstTaskCloseButton{GuideId::FirstTask, 7};

} // namespace wuxia
