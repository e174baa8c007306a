#pragma once

#include "engine/Notification.h"

namespace wuxia {

/// The salary has been paid.
inline constexpr Notification<> kSalaryTaken{"CGameUserPanel::showAwardEffect"};

/// The salary, prestige and level, and the debug dialog's money.
void registerUserMessages();

} // namespace wuxia
