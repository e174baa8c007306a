#pragma once

namespace wuxia {

/// The presents of the seven days, the first recharge and the VIP levels, and gift codes.
void registerPresentMessages();

} // namespace wuxia
