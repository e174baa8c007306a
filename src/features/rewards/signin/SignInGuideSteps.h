#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The sign-in window's close button, after the first sign-in; closing it then shows the first-recharge gift.
inline constexpr GuideStep kSignInClose{GuideId::Mail, 7};
inline constexpr GuideStep kSignInClosed{GuideId::Mail, 9};

} // namespace wuxia
