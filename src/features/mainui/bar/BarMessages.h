#pragma once

namespace wuxia {

/// Stamina bought and given, the online reward and the sign-in state.
void registerBarMessages();

} // namespace wuxia
