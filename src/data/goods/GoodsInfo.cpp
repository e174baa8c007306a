/*
 * Finds the name, name colour and icon of goods by their kind: currencies through the currency
 * table, items and hearts through their config rows. getGoodsShowName() picks the function for the
 * kind, and each of those can also be called directly when the kind is known. A missing row gives
 * an empty name without a failed check, whereas a missing item row fails one when its icon is
 * asked for.
 */
#include "data/goods/GoodsInfo.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/Quality.h"
#include "config/XinfaTables.h"
#include "data/goods/Currency.h"
#include "data/heroes/PackManager.h"

namespace wuxia::GoodsInfo {
namespace {

const GoodConfigData* itemRow(int itemId)
{
    return GoodConfig::instance()->GetGoodConfigData(itemId);
}

const XinFaConfigData* heartRow(int xinfaId)
{
    return XinFaConfig::instance()->GetXinFaConfigData(xinfaId);
}

std::string withTimes(const std::string& name, int count, bool withCount)
{
    // With a count of 3 the name is followed by the text under "chenghao" and then 3; a single
    // piece shows the bare name.
    return withCount && count > 1 ? name + Strprintf("%s%d", text("chenghao"), count) : name;
}

} // namespace

std::string getGoodsShowName(const SGoods& goods, bool withCount)
{
    // The name functions take an int, so a larger amount is cut here.
    const int count = static_cast<int>(goods.count);
    switch (goods.kind) {
    case GoodsKind::Value: return getValueGoodsShowName(goods.valueType(), count, withCount);
    case GoodsKind::Item: return getItemGoodsShowName(goods.id, count, withCount);
    case GoodsKind::Xinfa: return getXinfaGoodsShowName(goods.id, count, withCount);
    default: failCheck("getGoodsShowName err"); return "";
    }
}

std::string getValueGoodsShowName(PureNumType type, int amount, bool withCount)
{
    const std::string name = nameWithPureNumType(type);
    // Amounts of 0 and 1 are shown too, unlike the counts of items and hearts.
    return withCount ? name + " " + utilString::resourcenumTostring(amount) : name;
}

std::string getItemGoodsShowName(int itemId, int count, bool withCount)
{
    const auto* row = itemRow(itemId);
    return row ? withTimes(row->name, count, withCount) : "";
}

std::string getXinfaGoodsShowName(int xinfaId, int count, bool withCount)
{
    const auto* row = heartRow(xinfaId);
    return row ? withTimes(row->XinfaName, count, withCount) : "";
}

Color getGoodsNameColor(const SGoods& goods)
{
    if (goods.kind == GoodsKind::Item) {
        const auto* row = itemRow(goods.id);
        // An item without a row gets the lowest quality's colour, so the caller has a usable
        // colour even when the name is empty.
        return colorOfQuality(row ? row->quality : kLowestQuality);
    }
    if (goods.kind == GoodsKind::Xinfa) {
        const auto* row = heartRow(goods.id);
        return colorOfQuality(row ? row->XinfaQua : kLowestQuality);
    }
    return colorOfQuality(kLowestQuality);
}

std::string getGoodsIconName(const SGoods& goods)
{
    if (goods.kind == GoodsKind::Value)
        return "itemIcon/" + iconWithPureNumType(goods.valueType());
    if (goods.kind == GoodsKind::Item) {
        const auto* row = itemRow(goods.id);
        // The row is tested before its icon is read; the empty result tells the caller that there
        // is no picture to load.
        return check(row, "GetGoodConfigData failed") ? "itemIcon/" + row->icon : "";
    }
    // Hearts pass this check and still get the empty name. It fails for kinds outside the three.
    check(goods.kind == GoodsKind::Xinfa, "getGoodsIconName err");
    return "";
}

int getItemGoodsAddNum(int itemId, int need)
{
    // Needing 10 and holding 4 gives 6; holding 15 gives -5, so callers must test the sign before
    // using it as an amount to get.
    return need - pack().GetPackItemNum(itemId);
}

} // namespace wuxia::GoodsInfo
