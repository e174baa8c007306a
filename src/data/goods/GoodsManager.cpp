/*
 * Converts goods from messages and reward tables into SGoods for display, and books received goods
 * into the player's data. Reading changes nothing; the handle functions write currencies, the pack
 * and the hearts. readAndHandleGoodsListFromNetMsg() runs all three for a whole list, values
 * first, then items, then hearts.
 */
#include "data/goods/GoodsManager.h"

#include "base/Check.h"
#include "data/goods/Currency.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"

namespace wuxia::GoodsManager {
namespace {

SGoods goodsOf(GoodsKind kind, int id, int count, CheckMessage failure)
{
    // The range test relies on Value and Xinfa being the first and last valid kinds. An unknown
    // kind is kept in the result, but its id and count are dropped.
    const bool known = check(kind >= GoodsKind::Value && kind <= GoodsKind::Xinfa, failure);
    return known ? SGoods{kind, id, count} : SGoods{kind};
}

} // namespace

SGoods readGoodsFromNetMsg(const msg::PreviewGoods& goods)
{
    return goodsOf(goods.kind, goods.id, goods.count, "GoodsManager::readGoodsFromNetMsg err");
}

std::vector<SGoods> readGoodsFromNetMsg(std::span<const msg::PreviewGoods> list)
{
    std::vector<SGoods> all;
    // Unknown kinds stay in the list, so the result has one element for each received one, in the
    // same order.
    for (const msg::PreviewGoods& goods : list)
        all.push_back(readGoodsFromNetMsg(goods));
    return all;
}

SGoods readGoodsFromRewardStruct(const Rewards& reward)
{
    return goodsOf(reward.kind, reward.id, reward.count, "GoodsManager::readGoodsFromRewardStruct err");
}

void handleValueGoods(const msg::ValueGoods& goods)
{
    const PureNumType type{goods.type};
    // Prestige is taken out first because setAndLogPureNumTypeCount() would send it through the
    // logging setter. The amount replaces the stored one and is not added to it.
    if (type == PureNumType::Prestige)
        setPureNumTypeCount(type, goods.amount);
    else if (!setAndLogPureNumTypeCount(type, goods.amount, "ShopManager::onBuyGoodsSuccessResponse"))
        failCheck("GoodsManager::handleValueGoods err");
}

void handleItemGoods(const msg::ItemGoods& goods)
{
    pack().ReceivePackItemInfo(goods.uid, goods.itemId, goods.count, goods.position);
}

void handleItemGoods(std::span<const msg::ItemGoods> list)
{
    for (const msg::ItemGoods& goods : list)
        handleItemGoods(goods);
}

void handleXinfaGoods(const msg::XinfaGoods& goods)
{
    hearts().gainXinfa(goods.uid, goods.xinfaId, goods.position);
}

void readAndHandleGoodsListFromNetMsg(const msg::GoodsList& list)
{
    std::ranges::for_each(list.values, [](const msg::ValueGoods& goods) { handleValueGoods(goods); });
    handleItemGoods(list.items);
    std::ranges::for_each(list.hearts, handleXinfaGoods);
}

} // namespace wuxia::GoodsManager
