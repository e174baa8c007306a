#pragma once

#include "base/Goods.h"
#include "protocol/messages/Records.h"

#include <span>

/// Turns the goods of messages and tables into the game's own records, and applies them to the player's state.
namespace wuxia::GoodsManager {

/// Goods of an unknown kind fail a check and keep only their kind.
SGoods readGoodsFromNetMsg(const msg::PreviewGoods& goods);
std::vector<SGoods> readGoodsFromNetMsg(std::span<const msg::PreviewGoods> list);
SGoods readGoodsFromRewardStruct(const Rewards& reward);

/// The amount is the new total; the change log names the shop's purchase whatever brought it.
void handleValueGoods(const msg::ValueGoods& goods);
void handleItemGoods(const msg::ItemGoods& goods);
void handleItemGoods(std::span<const msg::ItemGoods> list);
void handleXinfaGoods(const msg::XinfaGoods& goods);
void readAndHandleGoodsListFromNetMsg(const msg::GoodsList& list);

} // namespace wuxia::GoodsManager
