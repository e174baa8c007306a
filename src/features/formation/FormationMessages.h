#pragma once

#include "engine/Notification.h"

namespace wuxia {

/// With the method's id.
inline constexpr Notification<int> kMethodLevelledUp{"CGameMethodPanel::ShowLevelUpEffect"};
/// The formation's heroes have been topped up, which changes its fight number.
inline constexpr Notification<> kSpiritsFilled{"GameShilianGateMessage::updateFightNum"};

void registerFormationMessages();

} // namespace wuxia
