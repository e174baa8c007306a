/*
 * Applies the server's shop replies to the local data and then tells the shop's listeners. Stock
 * and refresh replies overwrite a shelf; purchase replies put items into the bag and set balances
 * to the amounts they carry. The order matters because the shop grid reads the shelf back when it
 * is told. A reply that settle() turns down changes no shelf, bag or balance here.
 */
#include "features/items/shops/ShopMessages.h"

#include "base/Text.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/goods/ShopManager.h"
#include "data/heroes/PackManager.h"
#include "protocol/messages/Shop.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {
namespace {

const ReplyRule kAlwaysUnlock{.unlock = Unlock::Always};

/// Returns how many more of the item the bag holds now.
int putIntoBag(const msg::ItemGoods& item)
{
    // Counted from the bag rather than taken from the message: 3 before and 5 after give 2.
    const int before = pack().GetPackItemNum(item.itemId);
    GoodsManager::handleItemGoods(item);
    return pack().GetPackItemNum(item.itemId) - before;
}

void onSUB_S_SHOP_INFO(const msg::ShopStock& stock)
{
    ShopInfo::Shelf* shelf = shopInfo().shelf(ShopType{stock.shopType});
    if (!shelf)
        return;
    shopInfo().refreshTime = stock.refreshTime;
    shopInfo().listed = true;
    // Writes over the offers in place, so the shelf needs room for as many entries as the message
    // has slots.
    std::ranges::transform(stock.slots, shelf->begin(), [](const msg::ShopSlot& slot) {
        return ShopInfo::Offer{slot.itemId, slot.count, slot.bought};
    });
    shops().onNetWorkRefreshShop();
}

void onSUB_S_REFRESH_SHOP(const msg::RefreshShopReply& reply)
{
    if (!settle(reply, __func__, kAlwaysUnlock))
        return;
    // An unknown shop type skips only the shelf; the ingots are still set below.
    if (ShopInfo::Shelf* shelf = shopInfo().shelf(ShopType{reply.shopType})) {
        shopInfo().listed = true;
        std::ranges::transform(reply.offers, shelf->begin(), [](const msg::FreshOffer& offer) {
            return ShopInfo::Offer{offer.itemId, offer.count};
        });
    }
    user().setCoin1(reply.ingots, "Network::onSUB_S_REFRESH_SHOP");
    shops().onNetWorkRefreshShop();
}

void onSUB_S_BUY_ITEM(const msg::BuyShopGoodsReply& reply)
{
    if (!settle(reply, __func__, kAlwaysUnlock))
        return;
    // putIntoBag() also delivers the item, so it must run exactly once for each.
    for (const msg::ItemGoods& item : reply.items)
        showText(text("chenggonggoumai") + GoodsInfo::getItemGoodsShowName(item.itemId, putIntoBag(item), true));
    // The purse of a shop purchase has always been left out of the change log.
    setPureNumTypeCount(PureNumType{reply.purse.type}, reply.purse.amount);
    // Slots count from 1 in the reply and from 0 here: slot 1 becomes index 0.
    shops().onBuyGoodsSuccessResponse({ShopType{reply.shopType}, reply.slot - 1});
}

void onSUB_S_BUY_GOOD(const msg::BuyStoreGoodsReply& reply)
{
    if (settle(reply, __func__, kAlwaysUnlock)) {
        for (const msg::ItemGoods& item : reply.items)
            store().onNetworkBuyGoodsMsg(item.itemId, putIntoBag(item));
        user().setCoin1(reply.ingots, __func__);
        user().setCoin2(reply.copper, __func__);
        if (windows().isVisible(EWindowShowId::Hero))
            notify(kBoughtForHero);
    }
    // Sent after a refused purchase too.
    notify(kExpItemsChanged);
}

} // namespace

void registerShopMessages()
{
    onMessage(onSUB_S_SHOP_INFO);
    onMessage(onSUB_S_REFRESH_SHOP);
    onMessage(onSUB_S_BUY_ITEM);
    onMessage(onSUB_S_BUY_GOOD);
}

} // namespace wuxia
