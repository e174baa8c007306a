#include "data/goods/ShopManager.h"

#include "base/Check.h"
#include "base/Log.h"
#include "base/Text.h"
#include "config/GoodsTables.h"
#include "config/PlayerTables.h"
#include "data/Lookup.h"
#include "data/Outlets.h"
#include "data/goods/GoodsInfo.h"
#include "protocol/messages/Shop.h"

namespace wuxia {

void ShopManager::sendBuyGoodsMsg(ShopType type, int slot)
{
    outlet::sendAndLock(msg::BuyShopGoods{.shopType = static_cast<int>(type), .slot = slot});
}

void ShopManager::sendRefreshShopMsg(ShopType type)
{
    outlet::sendAndLock(msg::RefreshShop{.shopType = static_cast<int>(type)});
}

void ShopManager::onBuyGoodsSuccessResponse(const BuyShopGoodsResData& bought)
{
    ShopInfo::Shelf* shelf = shopInfo().shelf(bought.shopType);
    ShopInfo::Offer* offer = shelf ? findElement(*shelf, bought.index) : nullptr;
    if (!check(offer, "ShopInfo::buyGoods err"))
        return;
    offer->bought = true;
    tell(&IShopListener::onBuyGoodsSuccess, bought.index);
}

void ShopManager::onNetWorkRefreshShop()
{
    tell(&IShopListener::onRefreshShop);
}

void StoreInfo::initStoreSellGoods()
{
    const GoodConfig& table = *GoodConfig::instance();
    m_itemIds =
        keysWhere(table.GetGoodConfigDataList(), [](const GoodConfigData& row) { return row.storeCurrency > 0; });
    std::ranges::sort(m_itemIds, cmpGoodsBuySortId, [&](int id) { return table.GetGoodConfigData(id); });
    debugLog("StoreInfo::initStoreSellGoods");
}

bool StoreInfo::cmpGoodsBuySortId(const GoodConfigData* a, const GoodConfigData* b)
{
    return std::tie(a->storeOrder, a->ID) < std::tie(b->storeOrder, b->ID);
}

const GoodConfigData* StoreInfo::getGoodConfDataByIdx(int index) const
{
    const int* itemId = findElement(m_itemIds, index);
    return check(itemId, "StoreInfo::getGoodConfDataByIdx") ? GoodConfig::instance()->GetGoodConfigData(*itemId)
                                                            : nullptr;
}

void StoreInfo::sendBuyItemGoodMsg(int itemId)
{
    outlet::sendAndLock(msg::BuyStoreGoods{itemId});
}

void StoreInfo::onNetworkBuyGoodsMsg(int itemId, int gained)
{
    outlet::showText(text("chenggonggoumai") + GoodsInfo::getItemGoodsShowName(itemId, gained, true));
}

void RechargeManager::sendRepPayMsg(int productId)
{
    if (check(YuanBaoShopConfig::instance()->GetYuanBaoShopConfigData(productId), "RechargeManager::sendRepPayMsg"))
        outlet::sendAndLock(msg::RequestPayment{productId});
}

void RechargeManager::onReqAddMoney(int productId, bool firstTime)
{
    tell(&IRechargeListener::onAddMoneySuccess, productId, firstTime);
}

} // namespace wuxia
