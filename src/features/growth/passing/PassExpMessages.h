#pragma once

#include "engine/Notification.h"
#include "features/growth/passing/PassExpRules.h"

namespace wuxia {

/// What a confirmation of the passing would give, for the transfer panel.
inline constexpr Notification<ReceiverAddInfo> kReceiverAddInfo{"PassExpPanel::setReceiverAddInfoObserver"};

} // namespace wuxia
