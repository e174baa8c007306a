#pragma once

#include "engine/Notification.h"

namespace wuxia {

enum class emResType { Lumber, Stone, Copper };

/// What the market panel hears of its purchases. The new totals are stored by then.
inline constexpr Notification<> kCopperBought{"GameMarketPanel::_updateShow"};
inline constexpr Notification<emResType> kResourceBought{"GameMarketPanel::onBuyResouceResponse"};
inline constexpr Notification<> kMarketIngotsShort{"GameMarketPanel::onYuanBaoNotEnough"};
inline constexpr Notification<emResType> kMarketQuotaUsedUp{"GameMarketPanel::onBuyResQoutaRunOut"};

void registerMarketMessages();

} // namespace wuxia
