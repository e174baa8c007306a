#pragma once

namespace wuxia {

/// Sign-in and its lottery, presents and gift codes, recharge and VIP, the growth fund, tasks and daily tasks, and
/// the operators' activities.
void registerRewards();

} // namespace wuxia
