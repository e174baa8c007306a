/*
 * Turns goods, attributes and numbers into row pieces and short texts. Callers pass the column
 * names, so one helper serves tables that name the same values differently, and they join the
 * pieces with `+`.
 */
#include "demo/pack/world/Rows.h"

namespace wuxia::demo {

Row goodsCells(std::string_view idPattern, std::string_view countPattern, int count,
               const std::vector<RewardItem>& goods)
{
    // `series` numbers one kind of column at a time, hence two lists; goods beyond `count` are
    // left out, and missing ones become 0.
    std::vector<int> ids, counts;
    for (const RewardItem& item : goods) {
        ids.push_back(item.id);
        counts.push_back(item.count);
    }
    return series(idPattern, count, ids) + series(countPattern, count, counts);
}

Row attributeCells(const AttributeColumns& columns, const HeroAttributeData& values)
{
    const std::pair<std::string_view, int> cells[] = {
        {columns.blood, values.blood},       {columns.phyAttack, values.phyAttack},
        {columns.phyDF, values.phyDF},       {columns.uniAttack, values.uniAttack},
        {columns.uniDF, values.uniDF},       {columns.hit, values.hit},
        {columns.dodge, values.dodge},       {columns.crit, values.crit},
        {columns.tenacity, values.tenacity},
    };
    Row row;
    // An empty column name leaves that attribute out of the row.
    for (const auto& [column, value] : cells)
        if (!column.empty())
            row.emplace_back(std::string(column), value);
    return row;
}

std::string rewardText(const std::vector<SGoods>& rewards)
{
    std::string text;
    for (const SGoods& reward : rewards)
        text +=
            fmt::format("{}{}:{}:{}", text.empty() ? "" : ";", static_cast<int>(reward.kind), reward.id, reward.count);
    return text;
}

std::string_view numeral(int number)
{
    constexpr std::array kNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    // `at` throws for anything outside 1 to 10.
    return kNumerals.at(number - 1);
}

} // namespace wuxia::demo
