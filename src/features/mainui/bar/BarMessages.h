#pragma once

#include "engine/Notification.h"

namespace wuxia {

/// The online box has changed: the menu bar rebuilds its buttons.
inline constexpr Notification<> kOnlineBoxChanged{"CGameUiButton::UpdateUIButtons"};
/// The task chains have changed while the task panel is hidden: the menu bar unfolds the row with the task button,
/// animated or not.
inline constexpr Notification<bool> kUnfoldTaskRow{"CGameUiButton::SetUIRButtonExpand"};

/// Stamina bought and given, and the online reward.
void registerBarMessages();

} // namespace wuxia
