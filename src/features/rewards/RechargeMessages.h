#pragma once

namespace wuxia {

/// Payment: the order, the credited ingots with the VIP level they bring, and the products ever bought.
void registerRechargeMessages();

} // namespace wuxia
