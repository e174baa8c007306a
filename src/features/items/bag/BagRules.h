#pragma once

#include "config/GoodsTables.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace wuxia {

/// The bag's four tabs: materials and scrolls, equipment, hero fragments, everything else.
enum class BagTab { Materials = 0, Equipment = 1, Fragments = 2, Others = 3 };
inline constexpr int kBagTabs = 4;
/// No bag grows beyond this many cells.
inline constexpr int kMostBagCells = 250;
/// The purchase dialog sells at most this many cells at a time.
inline constexpr int kMostCellsAtOnce = 10;

BagTab bagTabOf(GoodsType type);

/// What the list order looks at, taken from the bag entry and its goods row.
struct PackSortKey {
    int type = 0;
    int quality = 0;
    int itemId = 0;
    int count = 0;
    int uid = 0;
};
/// Kind ascending, then quality, goods id and count descending, then unique id ascending.
bool packSortsBefore(const PackSortKey& a, const PackSortKey& b);

/// What a sale brings: one piece of equipment with what its strengthening cost back, else the whole stack.
std::int64_t saleValue(GoodsType type, int price, int count, std::int64_t strengthenRefund);

/// The ingots for the next `count` cells after the `opened` ones bought already, cell by cell from `priceOf`
/// (which numbers them from 1); nullopt when a cell has no price.
std::optional<std::int64_t> bagCellsCost(int opened, int count,
                                         const std::function<std::optional<int>(int cell)>& priceOf);
/// The cells that can still be bought, for a bag of `totalCells`.
int cellsLeftToBuy(int totalCells);

/// Why an item cannot be used from the bag, if it cannot.
enum class UseVerdict { Usable, NotUsable, RankTooLow, AllHeroesOwned, Unknown };
struct UseFacts {
    GoodsType type = GoodsType::None;
    /// The rank that a gift bag asks for; nullopt when its row is missing.
    std::optional<int> giftRank;
    int playerRank = 0;
    /// Every hero that a hero card can give is recruited already.
    bool allCardHeroesOwned = false;
};
UseVerdict checkUseItem(const UseFacts& facts);

} // namespace wuxia
