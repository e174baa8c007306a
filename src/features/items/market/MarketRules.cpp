#include "features/items/market/MarketRules.h"

#include "config/CityTables.h"
#include "config/PlayerTables.h"
#include "data/UserInfo.h"

#include <algorithm>

namespace wuxia::marketRules {

int priceRow(int used)
{
    return std::min(used + 1, kPricedPurchases);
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
    if (const auto* vip = VipConfig::instance()->GetVipConfigData(me.vipLevel))
        info.maximum = vip->MaxBuyResCount;
    if (resource != emResType::Copper)
        return info;
    if (const auto* price = BuyResConsumeConfig::instance()->getBuyResConsumeData(priceRow(info.used)))
        info.price = price->YuanBaoForCopper;
    if (const auto* batch = BuyResCountConfig::instance()->getBuyResCountData(me.level))
        info.amount = batch->BuyCopperCount;
    return info;
}

} // namespace wuxia::marketRules
