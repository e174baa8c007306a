#pragma once

#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The guide steps that the shared pieces host; the stamina plus is the shell's `kBuyStaminaPlus`.

/// The plus beside the copper on the top bar.
inline constexpr GuideStep kMarketCopperPlus{GuideId::Market, 2};

} // namespace wuxia
