#pragma once

#include "engine/Notification.h"

#include <cstdint>

namespace wuxia {

enum class emResType { Lumber, Stone, Copper };

/// A purchase of stone or lumber as the reply gave it, and what the player held before it was stored.
struct sBuyResResponse {
    emResType resource = emResType::Stone;
    std::int64_t amount = 0;
    std::int64_t ingots = 0;
    int purchasesToday = 0;
    std::int64_t before = 0;
};

/// What the market panel hears of its purchases. The new totals are stored by then.
inline constexpr Notification<> kCopperBought{"GameMarketPanel::_updateShow"};
inline constexpr Notification<sBuyResResponse> kResourceBought{"GameMarketPanel::onBuyResouceResponse"};
inline constexpr Notification<> kMarketIngotsShort{"GameMarketPanel::onYuanBaoNotEnough"};
inline constexpr Notification<emResType> kMarketQuotaUsedUp{"GameMarketPanel::onBuyResQoutaRunOut"};

void registerMarketMessages();

} // namespace wuxia
