/*
 * Answers the bag's questions about sorting, selling, buying cells and using items from plain
 * values passed in by the caller. Nothing here reads or changes the bag itself, so facts such as
 * prices and ranks must be gathered beforehand or supplied by a callback.
 */
#include "features/items/bag/BagRules.h"

#include <algorithm>
#include <tuple>

namespace wuxia {

BagTab bagTabOf(GoodsType type)
{
    switch (type) {
    case GoodsType::Scroll:
    case GoodsType::Material: return BagTab::Materials;
    case GoodsType::Equipment: return BagTab::Equipment;
    case GoodsType::HeroFragment: return BagTab::Fragments;
    default: return BagTab::Others;
    }
}

bool packSortsBefore(const PackSortKey& a, const PackSortKey& b)
{
    // Negated fields sort descending: quality 5 comes before 3 because -5 < -3. Widening first
    // keeps the negation of the lowest int from overflowing. The uid breaks ties, so distinct
    // entries never compare equal.
    return std::tuple(a.type, -static_cast<std::int64_t>(a.quality), -static_cast<std::int64_t>(a.itemId),
                      -static_cast<std::int64_t>(a.count), a.uid) <
           std::tuple(b.type, -static_cast<std::int64_t>(b.quality), -static_cast<std::int64_t>(b.itemId),
                      -static_cast<std::int64_t>(b.count), b.uid);
}

std::int64_t saleValue(GoodsType type, int price, int count, std::int64_t strengthenRefund)
{
    // The count is left out because for equipment it holds the strengthening level.
    if (type == GoodsType::Equipment)
        return price + strengthenRefund;
    // Widened before multiplying, so a large stack cannot overflow an int.
    return static_cast<std::int64_t>(price) * count;
}

std::optional<std::int64_t> bagCellsCost(int opened, int count,
                                         const std::function<std::optional<int>(int cell)>& priceOf)
{
    std::int64_t sum = 0;
    // With 3 cells opened and 2 wanted, this adds the prices of cells 4 and 5. A count of 0 costs
    // 0.
    for (int cell = opened + 1; cell <= opened + count; ++cell) {
        const std::optional<int> price = priceOf(cell);
        if (!price)
            return std::nullopt;
        sum += *price;
    }
    return sum;
}

int cellsLeftToBuy(int totalCells)
{
    // A bag of 245 cells leaves 5; one already past the limit gives 0 instead of a negative
    // number.
    return std::max(0, kMostBagCells - totalCells);
}

UseVerdict checkUseItem(const UseFacts& facts)
{
    switch (facts.type) {
    case GoodsType::Scroll:
    case GoodsType::Material:
    case GoodsType::HeroFragment:
    case GoodsType::AptitudePill: return UseVerdict::NotUsable;
    case GoodsType::GiftBag:
        if (!facts.giftRank)
            return UseVerdict::Unknown;
        // A rank equal to the one asked for is enough.
        return *facts.giftRank > facts.playerRank ? UseVerdict::RankTooLow : UseVerdict::Usable;
    case GoodsType::ExpPill:
    case GoodsType::Conversion:
    case GoodsType::ExpCauldron: return UseVerdict::Usable;
    case GoodsType::HeroCard: return facts.allCardHeroesOwned ? UseVerdict::AllHeroesOwned : UseVerdict::Usable;
    // Equipment ends up here too, as do kinds without a case of their own.
    default: return UseVerdict::Unknown;
    }
}

} // namespace wuxia
