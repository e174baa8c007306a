#include "data/goods/ShopInfo.h"

#include "base/Check.h"
#include "config/GoodsTables.h"
#include "data/Lookup.h"

namespace wuxia {
namespace {

struct Exchange {
    ShopType shop;
    PureNumType currency;
    int GoodConfigData::*price;
};

constexpr Exchange kExchanges[] = {
    {ShopType::Arena, PureNumType::HeroCoins, &GoodConfigData::arenaPrice},
    {ShopType::Trial, PureNumType::DragonCoins, &GoodConfigData::trialPrice},
    {ShopType::Guild, PureNumType::BrotherCoins, &GoodConfigData::guildPrice},
    {ShopType::Activity, PureNumType::Points, &GoodConfigData::activityPrice},
};

const Exchange* requireExchange(ShopType type)
{
    const Exchange* found = findElementBy(kExchanges, &Exchange::shop, type);
    check(found, "ShopType shopType invalid");
    return found;
}

} // namespace

ShopInfo::Shelf* ShopInfo::shelf(ShopType type)
{
    Shelf* found = findElement(shelves, static_cast<int>(type));
    check(found, "ShopType shopType invalid");
    return found;
}

PureNumType ShopInfo::shopTypeToPureNumType(ShopType type)
{
    const Exchange* exchange = requireExchange(type);
    return exchange ? exchange->currency : PureNumType::None;
}

int ShopInfo::getShopCoinNeed(ShopType type, int itemId)
{
    const Exchange* exchange = requireExchange(type);
    const auto* row = GoodConfig::instance()->GetGoodConfigData(itemId);
    return exchange && check(row, "GetGoodConfigData failed") ? row->*exchange->price : 0;
}

} // namespace wuxia
