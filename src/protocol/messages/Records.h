#pragma once

#include "base/Goods.h"
#include "protocol/Fields.h"

#include <vector>

/// The forms in which goods travel in the messages of every family. Amounts are new totals, never differences.
namespace wuxia::msg {

/// Goods that are only shown: the contents of a gift, a mail's attachment.
struct PreviewGoods {
    GoodsKind kind = GoodsKind::Value;
    /// For value goods, the currency.
    int id = 0;
    int count = 0;

    void fields(auto& io)
    {
        io(as<std::int8_t>(kind));
        if (kind >= GoodsKind::Value && kind <= GoodsKind::Xinfa)
            io(id, count);
    }
};

/// The player's new amount of a currency.
struct ValueGoods {
    int type = 0;
    std::int64_t amount = 0;

    void fields(auto& io) { io(as<std::int8_t>(type), amount); }
};

/// The new state of a bag entry; a count of 0 or a negative position removes it.
struct ItemGoods {
    int uid = 0;
    int itemId = 0;
    int count = 0;
    int position = 0;

    void fields(auto& io) { io(uid, itemId, as<std::int16_t>(count), as<std::int16_t>(position)); }
};

/// A new heart of level 1.
struct XinfaGoods {
    int uid = 0;
    int xinfaId = 0;
    int position = 0;

    void fields(auto& io) { io(uid, xinfaId, position); }
};

/// What a reward changes, to be applied in this order.
struct GoodsList {
    std::vector<ValueGoods> values;
    std::vector<ItemGoods> items;
    std::vector<XinfaGoods> hearts;

    void fields(auto& io)
    {
        io(counted<std::int8_t>(values), counted<std::int8_t>(items), counted<std::int8_t>(hearts));
    }
};

/// The result codes of a reply whose goods find no room.
inline constexpr std::int16_t kHeartBagFull = 1313;
inline constexpr std::int16_t kBagFull = 1502;

} // namespace wuxia::msg
