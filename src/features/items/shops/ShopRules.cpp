/*
 * Works out prices, touch priorities and card places purely from its arguments and the config
 * data, and keeps no state between calls.
 */
#include "features/items/shops/ShopRules.h"

#include "base/Check.h"
#include "config/GoodsTables.h"
#include "toolkit/TouchPriorities.h"

namespace wuxia::shopRules {

// The price is widened to 64 bits before it is multiplied, so a large count does not overflow an
// int. With a count of 3 and a table price of 200, a slot of the mystery shop costs 600 and a
// store good 200. A currency number other than kForCopper means ingots.
Price priceOf(ShopType type, ShopGoodsItemType kind, const GoodConfigData& goods, int count)
{
    constexpr int kForCopper = 1;
    if (type != ShopType::Mystical)
        return {ShopInfo::shopTypeToPureNumType(type),
                static_cast<std::int64_t>(ShopInfo::getShopCoinNeed(type, goods.ID)) * count};
    if (kind == ShopGoodsItemType::ShopSlot)
        return {goods.mysticalCurrency == kForCopper ? PureNumType::Copper : PureNumType::Ingots,
                static_cast<std::int64_t>(goods.mysticalPrice) * count};
    return {goods.storeCurrency == kForCopper ? PureNumType::Copper : PureNumType::Ingots, goods.storePrice};
}

Priorities prioritiesOf(int shopType)
{
    const auto of = [](int panel) { return Priorities{panel, panel - 3, panel - 4}; };
    switch (ShopType{shopType}) {
    case ShopType::Mystical: return of(priority::kShop);
    case ShopType::Arena: return of(priority::kArenaShop);
    case ShopType::Trial: return of(priority::kTowerShop);
    case ShopType::Guild: return {priority::kGuildShop, priority::kGuildShop - 1, priority::kGuildShop - 2};
    case ShopType::Activity: return {priority::kActivityShop, priority::kActivityShop - 1, priority::kActivityShop - 2};
    }
    // The switch has no default, so a number outside the enum ends up here.
    check(false, "ShopType shopType invalid");
    return of(priority::kShop);
}

int getShopPanelZOrder(int shopType)
{
    return prioritiesOf(shopType).panel;
}

int getShopPanelMenuZOrder(int shopType)
{
    return prioritiesOf(shopType).menus;
}

// Slots fill each row from the left and rows from the top, while y counts from the bottom: with 2
// rows, index 0 stands at (115, 309) and index 4 at (359, 103).
Point cardPosition(int index, int rows)
{
    return {115.f + 244.f * static_cast<float>(index % 3), 103.f + 206.f * static_cast<float>(rows - 1 - index / 3)};
}

} // namespace wuxia::shopRules
