#pragma once

#include "base/Goods.h"
#include "config/AttributeColumns.h"
#include "demo/pack/world/World.h"

/// Ways to put rows together.
namespace wuxia::demo {

inline Row operator+(Row row, const Row& more)
{
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

/// `count` columns named by a pattern such as "Gate{}"; those beyond the values hold `rest`.
template <class Value = int>
Row series(std::string_view pattern, int count, const std::vector<Value>& values, const Value& rest = {})
{
    Row row;
    for (int n = 1; n <= count; ++n)
        row.emplace_back(fmt::format(fmt::runtime(pattern), n), n <= std::ssize(values) ? values[n - 1] : rest);
    return row;
}

Row goodsCells(std::string_view idPattern, std::string_view countPattern, int count,
               const std::vector<RewardItem>& goods);
Row attributeCells(const AttributeColumns& columns, const HeroAttributeData& values);

/// "kind:id:count;kind:id:count"
std::string rewardText(const std::vector<SGoods>& rewards);

constexpr SGoods copper(int amount)
{
    return SGoods::value(PureNumType::Copper, amount);
}

constexpr SGoods ingots(int amount)
{
    return SGoods::value(PureNumType::Ingots, amount);
}

/// One to ten, in Chinese.
std::string_view numeral(int number);

} // namespace wuxia::demo
