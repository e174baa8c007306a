#pragma once

#include "engine/Notification.h"
#include "protocol/messages/User.h"

namespace wuxia {

/// What the role-creation layer hears of the names it asked for.
inline constexpr Notification<msg::RoleInfo> kRandomNameCame{"SelectRole::onResponseUpdateNameSuccess"};
inline constexpr Notification<> kNameRefusedAsInvalid{"SelectRole::onResponseNameIsInvalid"};
inline constexpr Notification<> kNameRefusedAsTaken{"SelectRole::onResponseNameRepeated"};
inline constexpr Notification<msg::RoleInfo> kRoleCreated{"SelectRole::onResponseEnterGameSuccess"};

/// A random name, and the new role.
void registerRoleMessages();

} // namespace wuxia
