#pragma once

#include "data/ResourceData.h"
#include "data/goods/GoodsInfo.h"
#include "engine/text/Label.h"

/// The nodes that picture and name goods.
namespace wuxia {

namespace GoodsInfo {

/// These icons have a size and are anchored at their centre. Null for goods of no kind.
Node* createGoodsIconSprite(const SGoods& goods);
Node* createValueGoodsIcon(PureNumType type);
Node* createItemGoodsIcon(int itemId);
Node* createXinfaGoodsBigIcon(int xinfaId);
/// Without a size, centred on its position.
Node* createXinfaGoodsIcon(int xinfaId);

/// The name and the count at size 18: a currency in black, other goods in the colour of getGoodsNameColor. Null for
/// goods of no kind.
Label* createGoodsNameColorLabel(const SGoods& goods);
Label* createValueGoodsNameColorLabel(PureNumType type, std::int64_t amount);
Label* createItemGoodsNameColorLabel(int itemId, int count);
Label* createXinfaGoodsNameColorLabel(int xinfaId, int count);

} // namespace GoodsInfo

namespace ResourceData {

/// A bag item's icon, anchored at its centre; an empty node for an unknown item.
Node* GetGoodItemSprite(int itemId, bool hideFragmentMark = false);

} // namespace ResourceData
} // namespace wuxia
