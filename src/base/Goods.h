#pragma once

#include <cstdint>

namespace wuxia {

/// The player's currencies and counters. The numbers travel on the wire and stand in the tables.
enum class PureNumType : std::int32_t {
    None = 0,
    Copper = 3,
    Ingots = 4,
    Stamina = 5,
    HeartFragments = 6,
    BookFragments = 7,
    StoneFragments = 8,
    Prestige = 9,
    HeroCoins = 12,
    DragonCoins = 13,
    BrotherCoins = 14,
    Points = 15,
};

enum class GoodsKind : std::int32_t { None = 0, Value = 1, Item = 2, Xinfa = 3 };

/// So much of a currency, an item or a heart, as rewards and previews show it.
struct SGoods {
    GoodsKind kind = GoodsKind::None;
    int id = 0; ///< A PureNumType, a goods id or a heart id, by kind.
    std::int64_t count = 0;

    static constexpr SGoods value(PureNumType type, std::int64_t amount)
    {
        return {GoodsKind::Value, static_cast<int>(type), amount};
    }
    static constexpr SGoods item(int id, int count) { return {GoodsKind::Item, id, count}; }
    static constexpr SGoods xinfa(int id, int count) { return {GoodsKind::Xinfa, id, count}; }

    constexpr PureNumType valueType() const { return static_cast<PureNumType>(id); }
    bool operator==(const SGoods&) const = default;
};

/// A reward as the tables write it: "kind:id:count".
struct Rewards {
    GoodsKind kind = GoodsKind::None;
    int id = 0;
    int count = 0;

    bool operator==(const Rewards&) const = default;
};

/// A goods id and how many of it; id 0 is an unused place.
struct RewardItem {
    int id = 0;
    int count = 0;

    bool operator==(const RewardItem&) const = default;
};

} // namespace wuxia
