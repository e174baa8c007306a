/*
 * Works out, from the player's data and the config tables, what the next purchase costs and brings
 * and how many the day allows, with 0 wherever a table row is missing.
 */
#include "features/items/market/MarketRules.h"

#include "config/CityTables.h"
#include "config/PlayerTables.h"
#include "data/UserInfo.h"

#include <algorithm>

namespace wuxia::marketRules {

int priceRow(int used)
{
    // Rows count from 1: 0 used gives row 1, 199 gives 200, and 250 still gives 200.
    return std::min(used + 1, kPricedPurchases);
}

int getYuanBaoCost(emResType resource, int used)
{
    if (resource != emResType::Copper)
        return 0;
    const auto* price = BuyResConsumeConfig::instance()->getBuyResConsumeData(priceRow(used));
    return price ? price->YuanBaoForCopper : 0;
}

int getBuyResNum(emResType resource, int level)
{
    if (resource != emResType::Copper)
        return 0;
    const auto* batch = BuyResCountConfig::instance()->getBuyResCountData(level);
    return batch ? batch->BuyCopperCount : 0;
}

ResInfo getResInfo(emResType resource)
{
    const UserInfo& me = user();
    ResInfo info;
    switch (resource) {
    case emResType::Copper: info.used = me.purchases.copper; break;
    case emResType::Stone: info.used = me.purchases.stone; break;
    case emResType::Lumber: info.used = me.purchases.lumber; break;
    }
    // Without a row maximum stays 0, so usedUp() is true.
    if (const auto* vip = VipConfig::instance()->GetVipConfigData(me.vipLevel))
        info.maximum = vip->MaxBuyResCount;
    info.price = getYuanBaoCost(resource, info.used);
    info.amount = getBuyResNum(resource, me.level);
    return info;
}

} // namespace wuxia::marketRules
