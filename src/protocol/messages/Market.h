#pragma once

#include "protocol/messages/City.h"

/// Buying one batch of copper, stone or lumber for ingots.
namespace wuxia::msg {

template <int Sub>
struct BuyResourceReply {
    static constexpr MessageId kId{232, Sub};
    std::int16_t result = kSuccess;
    /// New totals.
    std::int64_t amount = 0;
    std::int64_t ingots = 0;
    int purchasesToday = 0;

    void fields(auto& io) { resultThen(io, result, amount, ingots, purchasesToday); }
};

using BuyCopper = Empty<232, 3>;
using BuyCopperReply = BuyResourceReply<4>;
using BuyStone = Empty<232, 5>;
using BuyStoneReply = BuyResourceReply<6>;
using BuyLumber = Empty<232, 7>;
using BuyLumberReply = BuyResourceReply<8>;

} // namespace wuxia::msg
