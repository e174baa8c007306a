/*
 * Lays out the messages for shop stock, purchases, refreshes and payment. The order of the
 * arguments in fields() is the order on the wire, so reordering them changes the protocol. Shop
 * traffic runs under main number 250: a pushed stock fills six slots, and the replies to a refresh
 * or a purchase bring the changes to it. Payment runs under 248, where a product id goes out, an
 * order id comes back, and the credit arrives as a message of its own.
 */
#pragma once

#include "protocol/Fields.h"
#include "protocol/messages/Records.h"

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

    // The slots are a fixed array, not a counted list, so another number of slots changes the
    // layout for both ends.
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

    // Slots are numbered from 1 but arrays from 0: slot 6 is index 5 of the six.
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

// Has no bought flag, unlike ShopSlot, so code that copies an offer over a slot must clear that
// flag itself or the old one stays.
struct FreshOffer {
    int itemId = 0;
    int count = 0;

    void fields(auto& io) { io(itemId, count); }
};

struct RefreshShopReply {
    static constexpr MessageId kId{250, 4};
    std::int16_t result = kSuccess;
    int shopType = 0;
    std::array<FreshOffer, 6> offers{};
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, as<std::int8_t>(shopType), offers, ingots); }
};

struct BuyShopGoodsReply {
    static constexpr MessageId kId{250, 6};
    std::int16_t result = kSuccess;
    int shopType = 0;
    std::vector<ItemGoods> items;
    /// What is left of the currency that paid.
    ValueGoods purse;
    int slot = 0;

    // Shop type and slot come back with the goods, so the reply alone tells which offer was
    // bought; the slot travels last, after the purse.
    void fields(auto& io)
    {
        resultThen(io, result, as<std::int8_t>(shopType), counted<std::int8_t>(items), purse, as<std::int8_t>(slot));
    }
};

struct BuyStoreGoodsReply {
    static constexpr MessageId kId{250, 8};
    std::int16_t result = kSuccess;
    std::vector<ItemGoods> items;
    std::int64_t copper = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, counted<std::int8_t>(items), copper, ingots); }
};

struct PaymentOrder {
    static constexpr MessageId kId{248, 1051};
    std::int16_t result = kSuccess;
    int amount = 0;
    std::string orderId;

    void fields(auto& io) { resultThen(io, result, amount, orderId); }
};

/// Sent where the host has no payment kit.
struct ConfirmPayment {
    static constexpr MessageId kId{248, 1052};
    std::string orderId;
    int paid = 1;

    void fields(auto& io) { io(orderId, paid); }
};

// Names the product and not the order, so it can't be matched to a PaymentOrder by orderId.
struct PaymentCredited {
    static constexpr MessageId kId{248, 1053};
    std::int16_t result = kSuccess;
    std::int64_t ingots = 0;
    int vipLevel = 0;
    int vipExp = 0;
    int productId = 0;

    void fields(auto& io) { resultThen(io, result, ingots, vipLevel, vipExp, productId); }
};

} // namespace wuxia::msg
