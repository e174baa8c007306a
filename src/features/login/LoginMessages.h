#pragma once

namespace wuxia {

/// The answers to a login, and the stream that fills the player's state after it.
void registerLoginMessages();

} // namespace wuxia
