#pragma once

#include "engine/Notification.h"

namespace wuxia {

/// The online box has changed: the menu bar rebuilds its buttons.
inline constexpr Notification<> kOnlineBoxChanged{"CGameUiButton::UpdateUIButtons"};

/// Stamina bought and given, the online reward and the sign-in state.
void registerBarMessages();

} // namespace wuxia
