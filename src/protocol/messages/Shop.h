#pragma once

#include "protocol/Fields.h"

/// The rotating shops, the store and payment.
namespace wuxia::msg {

struct ShopSlot {
    int itemId = 0;
    int count = 0;
    bool bought = false;

    void fields(auto& io) { io(itemId, count, bought); }
};

/// Pushed for each of the five shops, types 0 to 4.
struct ShopStock {
    static constexpr MessageId kId{250, 1};
    int shopType = 0;
    std::int64_t refreshTime = 0;
    std::array<ShopSlot, 6> slots{};

    void fields(auto& io) { io(as<std::int8_t>(shopType), refreshTime, slots); }
};

/// The recharge products that the player has bought before.
struct BoughtProducts {
    static constexpr MessageId kId{248, 1};
    std::vector<int> productIds;

    void fields(auto& io) { io(counted<std::int8_t>(productIds)); }
};

struct RefreshShop {
    static constexpr MessageId kId{250, 3};
    int shopType = 0;

    void fields(auto& io) { io(as<std::int8_t>(shopType)); }
};

struct BuyShopGoods {
    static constexpr MessageId kId{250, 5};
    int shopType = 0;
    /// From 1.
    int slot = 0;

    void fields(auto& io) { io(as<std::int8_t>(shopType), as<std::int8_t>(slot)); }
};

struct BuyStoreGoods {
    static constexpr MessageId kId{250, 7};
    int itemId = 0;

    void fields(auto& io) { io(itemId); }
};

struct RequestPayment {
    static constexpr MessageId kId{248, 1050};
    int productId = 0;

    void fields(auto& io) { io(productId); }
};

} // namespace wuxia::msg
