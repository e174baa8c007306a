#pragma once

#include "features/items/market/MarketMessages.h"

/// The figures of the market's offers.
namespace wuxia::marketRules {

/// The price table has rows for the first 200 purchases of a day; later ones cost what the 200th does.
inline constexpr int kPricedPurchases = 200;

/// The row of the price table of the next purchase, after `used` today.
int priceRow(int used);

/// The ingots of the next batch after `used` purchases today; the tables price copper only.
int getYuanBaoCost(emResType resource, int used);
/// What one batch brings at the player's level; the tables say so for copper only.
int getBuyResNum(emResType resource, int level);

struct ResInfo {
    int used = 0;
    int maximum = 0;
    /// In ingots, of the next batch.
    int price = 0;
    /// What one batch brings.
    int amount = 0;

    int remaining() const { return maximum - used; }
    bool usedUp() const { return used >= maximum; }
};

/// From the tables, for the player as they stand. The tables price copper only: stone and lumber come out as 0.
ResInfo getResInfo(emResType resource);

} // namespace wuxia::marketRules
