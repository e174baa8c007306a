#pragma once

#include "base/Service.h"
#include "data/Observable.h"
#include "data/goods/ShopInfo.h"

#include <vector>

/// The three ways to spend. Every request here locks the input.
namespace wuxia {

struct GoodConfigData;

struct BuyShopGoodsResData {
    ShopType shopType = ShopType::Mystical;
    /// From 0.
    int index = 0;
};

class IShopListener {
public:
    virtual ~IShopListener() = default;

    virtual void onRefreshShop() = 0;
    virtual void onBuyGoodsSuccess(int index) = 0;
};

/// Buying in the rotating shops.
class ShopManager : public Service<ShopManager>, public Observable<IShopListener> {
public:
    /// `slot` counts from 1.
    void sendBuyGoodsMsg(ShopType type, int slot);
    void sendRefreshShopMsg(ShopType type);
    void onBuyGoodsSuccessResponse(const BuyShopGoodsResData& bought);
    void onNetWorkRefreshShop();
};

/// The fixed store: the rows of the goods table that are for sale, in their sort order.
class StoreInfo : public Service<StoreInfo> {
public:
    void initStoreSellGoods();
    static bool cmpGoodsBuySortId(const GoodConfigData* a, const GoodConfigData* b);
    int getSellGoodsNum() const { return static_cast<int>(m_itemIds.size()); }
    const GoodConfigData* getGoodConfDataByIdx(int index) const;

    void sendBuyItemGoodMsg(int itemId);
    void onNetworkBuyGoodsMsg(int itemId, int gained);

private:
    std::vector<int> m_itemIds;
};

class IRechargeListener {
public:
    virtual ~IRechargeListener() = default;

    virtual void onAddMoneySuccess(int /*productId*/, bool /*firstTime*/) {}
};

/// Buying ingots with real money.
class RechargeManager : public Service<RechargeManager>, public Observable<IRechargeListener> {
public:
    /// Sends nothing for a product that the table does not have.
    void sendRepPayMsg(int productId);
    void onReqAddMoney(int productId, bool firstTime);
};

inline ShopManager& shops()
{
    return *ShopManager::instance();
}

inline StoreInfo& store()
{
    return *StoreInfo::instance();
}

inline RechargeManager& recharge()
{
    return *RechargeManager::instance();
}

} // namespace wuxia
