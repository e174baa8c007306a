#pragma once

#include "engine/Notification.h"

namespace wuxia {

/// A peasant was bought, or some were freed: carries the change in the number of idle ones.
inline constexpr Notification<int> kIdlePeasantsChanged{"CGameStoragePanel::UpdateWaitFramer"};
/// The salary has been paid.
inline constexpr Notification<> kSalaryTaken{"CGameUserPanel::showAwardEffect"};

/// Peasants, salary, prestige, the role's name, the server's clock, and the notices that end a connection.
void registerUserMessages();

} // namespace wuxia
