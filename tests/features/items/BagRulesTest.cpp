/*
 * Checks the bag's rules as free functions on plain values: the tab of a kind, the sort order, the
 * sale value, the price of further cells and whether an item can be used. The functions get what
 * they need as arguments, such as the price lookup passed as a callback, so no bag or config table
 * is loaded.
 */
#include "features/items/bag/BagRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace wuxia::test {
namespace {

TEST(BagRules, EachKindHasItsTab)
{
    // Kind 42 has no tab of its own and lands in Others, so an unexpected number still shows up
    // somewhere in the bag.
    const std::vector<std::pair<GoodsType, BagTab>> cases{
        {GoodsType::Scroll, BagTab::Materials},       {GoodsType::Material, BagTab::Materials},
        {GoodsType::Equipment, BagTab::Equipment},    {GoodsType::HeroFragment, BagTab::Fragments},
        {GoodsType::GiftBag, BagTab::Others},         {GoodsType::AptitudePill, BagTab::Others},
        {static_cast<GoodsType>(42), BagTab::Others},
    };
    for (const auto& [type, tab] : cases)
        EXPECT_EQ(bagTabOf(type), tab) << static_cast<int>(type);
}

TEST(BagRules, TheListSortsByKindThenQualityIdAndCountDownwardsThenUniqueIdUpwards)
{
    std::vector<PackSortKey> keys{
        {.type = 11, .quality = 1, .itemId = 3001, .count = 5, .uid = 9},
        {.type = 6, .quality = 1, .itemId = 2001, .count = 1, .uid = 8},
        {.type = 11, .quality = 3, .itemId = 3002, .count = 1, .uid = 7},
        {.type = 11, .quality = 1, .itemId = 3001, .count = 5, .uid = 4},
        {.type = 11, .quality = 1, .itemId = 3001, .count = 50, .uid = 6},
        {.type = 11, .quality = 1, .itemId = 3005, .count = 1, .uid = 5},
    };
    std::ranges::sort(keys, packSortsBefore);
    std::vector<int> order;
    for (const PackSortKey& key : keys)
        order.push_back(key.uid);
    // Kind 6 puts uid 8 first. Within kind 11, quality 3 puts 7 ahead, id 3005 then beats 3001,
    // and a count of 50 beats 5. Uids 4 and 9 tie on everything else, so the smaller uid goes
    // first and the order stays definite.
    EXPECT_EQ(order, (std::vector<int>{8, 7, 5, 6, 4, 9}));
    // Negative values compare as signed numbers.
    EXPECT_TRUE(packSortsBefore({.type = -1}, {.type = 0}));
}

TEST(BagRules, EquipmentSellsOneWithItsRefundAndAStackSellsWhole)
{
    // Equipment gives 100 + 560 = 660 and ignores the count of 7. The material gives 50 * 62 =
    // 3100 and ignores the refund of 999.
    EXPECT_EQ(saleValue(GoodsType::Equipment, 100, 7, 560), 660);
    EXPECT_EQ(saleValue(GoodsType::Material, 50, 62, 999), 3100);
    // Six billion does not fit in 32 bits, so the product has to be worked out in a 64-bit type.
    EXPECT_EQ(saleValue(GoodsType::Material, 2'000'000, 3'000, 0), 6'000'000'000);
}

TEST(BagRules, CellsArePricedOneByOneAfterThoseBoughtAndAGapLeavesThemUnpriced)
{
    // Cell 4 has no price. Buying starts after the cells already bought: from 1, two cells cost 2
    // + 4 = 6. From 2, two cells would be 3 and 4, so there is no total at all rather than a
    // partial one.
    const std::map<int, int> prices{{1, 2}, {2, 2}, {3, 4}, {5, 6}};
    const auto priceOf = [&](int cell) -> std::optional<int> {
        const auto found = prices.find(cell);
        return found == prices.end() ? std::nullopt : std::optional(found->second);
    };
    EXPECT_EQ(bagCellsCost(0, 3, priceOf), 8);
    EXPECT_EQ(bagCellsCost(1, 2, priceOf), 6);
    EXPECT_EQ(bagCellsCost(2, 0, priceOf), 0);
    EXPECT_EQ(bagCellsCost(2, 2, priceOf), std::nullopt);
    EXPECT_EQ(bagCellsCost(4, 1, priceOf), 6);
    // The limit is 250 cells, and a count already above it leaves 0 rather than a negative number.
    EXPECT_EQ(cellsLeftToBuy(245), 5);
    EXPECT_EQ(cellsLeftToBuy(250), 0);
    EXPECT_EQ(cellsLeftToBuy(260), 0);
}

TEST(BagRules, WhatCanBeUsedFromTheBag)
{
    struct Case {
        UseFacts facts;
        UseVerdict verdict;
    };
    // Facts that a row leaves out keep their defaults. A gift bag without its ranks is therefore
    // Unknown, not refused, and a rank equal to the bag's is enough.
    const std::vector<Case> cases{
        {{.type = GoodsType::Scroll}, UseVerdict::NotUsable},
        {{.type = GoodsType::Material}, UseVerdict::NotUsable},
        {{.type = GoodsType::HeroFragment}, UseVerdict::NotUsable},
        {{.type = GoodsType::GiftBag, .giftRank = 10, .playerRank = 10}, UseVerdict::Usable},
        {{.type = GoodsType::GiftBag, .giftRank = 11, .playerRank = 10}, UseVerdict::RankTooLow},
        {{.type = GoodsType::GiftBag}, UseVerdict::Unknown},
        {{.type = GoodsType::ExpPill}, UseVerdict::Usable},
        {{.type = GoodsType::Conversion}, UseVerdict::Usable},
        {{.type = GoodsType::ExpCauldron}, UseVerdict::Usable},
        {{.type = GoodsType::HeroCard}, UseVerdict::Usable},
        {{.type = GoodsType::HeroCard, .allCardHeroesOwned = true}, UseVerdict::AllHeroesOwned},
        {{.type = GoodsType::Equipment}, UseVerdict::Unknown},
        {{.type = GoodsType::AptitudePill}, UseVerdict::NotUsable},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkUseItem(c.facts), c.verdict) << static_cast<int>(c.facts.type);
}

} // namespace
} // namespace wuxia::test
