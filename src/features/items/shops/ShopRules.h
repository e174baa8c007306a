#pragma once

#include "base/Geometry.h"
#include "base/Goods.h"
#include "data/goods/ShopInfo.h"

#include <cstdint>

namespace wuxia {

struct GoodConfigData;

/// A card of six that is bought once, or a good of the store that is bought as often as wanted.
enum class ShopGoodsItemType { ShopSlot = 1, StoreGood = 2 };

namespace shopRules {

struct Price {
    PureNumType currency = PureNumType::None;
    std::int64_t amount = 0;

    bool operator==(const Price&) const = default;
};

/// What a card costs: an exchange shop takes its own coins for each piece; the mystery shop copper or ingots for
/// each piece; the store copper or ingots for the whole bundle.
Price priceOf(ShopType type, ShopGoodsItemType kind, const GoodConfigData& goods, int count);

/// The touch priorities of a shop: its own, its menus' and its list's. A type that is no shop takes those of the
/// mystery shop.
struct Priorities {
    int panel = 0;
    int menus = 0;
    int list = 0;
};
Priorities prioritiesOf(int shopType);
/// Its own, and its menus'.
int getShopPanelZOrder(int shopType);
int getShopPanelMenuZOrder(int shopType);

/// Where the card of slot i of a grid of three columns stands on a content of `rows` rows.
Point cardPosition(int index, int rows);

} // namespace shopRules
} // namespace wuxia
