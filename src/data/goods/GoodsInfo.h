#pragma once

#include "base/Color.h"
#include "base/Goods.h"

#include <string>

/// How goods are named and pictured. Goods that their table does not have get an empty name.
namespace wuxia::GoodsInfo {

std::string getGoodsShowName(const SGoods& goods, bool withCount);
std::string getValueGoodsShowName(PureNumType type, int amount, bool withCount);
/// A count of 1 or less is never shown.
std::string getItemGoodsShowName(int itemId, int count, bool withCount);
std::string getXinfaGoodsShowName(int xinfaId, int count, bool withCount);
/// The colour of the quality; the lowest quality's for currencies, as the tower names them.
Color getGoodsNameColor(const SGoods& goods);
/// Empty for hearts, whose icon is not a single picture.
std::string getGoodsIconName(const SGoods& goods);

/// How many the bag lacks of `need`; negative when it holds more.
int getItemGoodsAddNum(int itemId, int need);

} // namespace wuxia::GoodsInfo
