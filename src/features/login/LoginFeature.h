#pragma once

namespace wuxia {

/// The login scenes and role creation, and the stream of messages that fills the player's state after a login.
void registerLogin();

} // namespace wuxia
