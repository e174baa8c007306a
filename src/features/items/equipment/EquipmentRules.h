#pragma once

#include "data/heroes/PackManager.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

/// What strengthening and combining cost and allow, as plain functions of the figures they need.
namespace wuxia::equipRules {

/// Equipment is strengthened no further.
inline constexpr int kTopLevel = 120;
/// The multi-level button asks for at most so many.
inline constexpr int kMostLevelsAtOnce = 10;
/// Unworn pieces on one page of the equipment window.
inline constexpr int kPiecesPerPage = 15;

/// The copper of strengthening from the level of the first coefficient, one level for each: the base price times
/// their sum, truncated.
std::int64_t strengthenCost(int basePrice, std::span<const double> coefficients);
/// The same from the tables: n levels from `level`; n below 1 costs nothing.
std::int64_t GetIntensifyCost(int goodsId, int level, int n);
/// The player's level minus the piece's, at most ten, and not bounded below.
int GetIntensifyNum(int playerLevel, int pieceLevel);

/// The text key of the first check that n more levels fail, empty when they may be asked for; `cost` is their
/// GetIntensifyCost. The equipment window asks for one level, the strengthen popup for one or several.
std::string_view strengthenRefusal(int pieceLevel, int n, int playerLevel, std::int64_t copper, std::int64_t cost);
/// The ingots that make a strengthening certain, from its chance in percent; 0 or less asks for none.
int strengthenTopUp(double chancePercent, int ingotsPerPercent);

struct Material {
    int id = 0;
    int need = 0;
    int have = 0;
    /// Ingots for each missing one.
    int gold = 0;
};

/// The ingots of what the bag lacks, over the materials that have an id and a need.
int combineShortfall(std::span<const Material> materials);
/// The materials of a recipe against the bag: what the piece needs and what the bag holds.
std::vector<Material> materialsOf(const EquipCombineConfigData& recipe, const PackManager& bag);
/// The text key of the first check that a combination fails, empty when it may go: the recipe, the scroll, and
/// the materials unless the shortfall is to be paid.
std::string_view combineRefusal(const EquipCombineConfigData* recipe, int scrolls, int shortfall);

/// The unworn pieces that the equipment window pages through, 15 to a page, in their order; at least one page.
std::vector<std::vector<PackItemInfo>> equipmentPages(std::span<const PackItemInfo> equipment);
/// Slots count from 0: the first two are always open, the others from their level.
bool slotOpen(int slot, int heroLevel, int thirdSlotLevel, int fourthSlotLevel);

} // namespace wuxia::equipRules

namespace wuxia {
struct CopyConfigData;
struct CreamCopyInfo;
} // namespace wuxia

namespace wuxia::equipRules {

/// What an elite copy allows today: its record (null before the first attempt), the fights a gate allows a day and
/// the resets allowed.
struct EliteLimits {
    std::function<const CreamCopyInfo*(int copyId)> record;
    int fightsPerGate = 0;
    int resets = 0;
};

/// Where to find a material: the first copy, in id order, that drops it and can be fought today; else the first
/// elite copy that drops it and can still be reset; else the recipe's own column (negative for the tower). 0 when
/// nothing says.
int itemTraceCopy(int goodsId, const EquipCombineConfigData& recipe, std::span<const CopyConfigData> copies,
                  const EliteLimits& elite);

} // namespace wuxia::equipRules
