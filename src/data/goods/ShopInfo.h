#pragma once

#include "base/Goods.h"

#include <array>
#include <cstdint>

namespace wuxia {

enum class ShopType { Mystical, Arena, Trial, Guild, Activity };

/// What the five rotating shops offer.
struct ShopInfo {
    struct Offer {
        int itemId = 0;
        int count = 0;
        bool bought = false;
    };
    using Shelf = std::array<Offer, 6>;

    std::array<Shelf, 5> shelves{};
    /// Some shop's list has arrived.
    bool listed = false;
    /// Server time.
    std::int64_t refreshTime = 0;

    /// Null, after a failed check, for a type that is no shop.
    Shelf* shelf(ShopType type);

    /// The currency and the prices of the four exchange shops; the mystical shop has neither.
    static PureNumType shopTypeToPureNumType(ShopType type);
    static int getShopCoinNeed(ShopType type, int itemId);
};

ShopInfo& shopInfo();

} // namespace wuxia
