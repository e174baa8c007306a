#pragma once

namespace wuxia {

/// The login scenes, role creation, and the messages that fill and keep up the user record.
void registerLogin();

} // namespace wuxia
