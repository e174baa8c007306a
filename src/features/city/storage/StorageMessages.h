#pragma once

#include "engine/Notification.h"

namespace wuxia {

/// A peasant was bought, or some were freed: carries the change in the number of idle ones.
inline constexpr Notification<int> kIdlePeasantsChanged{"CGameStoragePanel::UpdateWaitFramer"};

/// The peasants: bought, put to work, lent and freed.
void registerStorageMessages();

} // namespace wuxia
