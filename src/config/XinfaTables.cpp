/*
 * Reads the heart tables and answers questions that take more than a plain lookup, such as the
 * attributes at a level or the experience left after several levels. The read methods turn one XML
 * row into a struct; the others compute from the stored rows without changing them, so the tables
 * have to be loaded first.
 */
#include "config/XinfaTables.h"

#include "config/AttributeColumns.h"

#include <algorithm>
#include <limits>

namespace wuxia {
namespace {

// The names are told apart by position, so both lists keep one order; a swap in one would add an
// attribute's growth to another's base.
constexpr AttributeColumns kValueColumns{"Blood", "PhyAttack", "PhyDefense", "UniAttack", "UniDefense",
                                         "Hit",   "Dodge",     "Crit",       "Tenacity"};
constexpr AttributeColumns kGrowthColumns{"AdvBlood", "AdvPhyAttack", "AdvPhyDefense", "AdvUniAttack", "AdvUniDefense",
                                          "AdvHit",   "AdvDodge",     "AdvCrit",       "AdvTenacity"};

} // namespace

XinFaConfigData XinFaConfig::read(RowReader& row)
{
    return {
        .XinfaID = row.integer("XinfaID"),
        .XinfaName = row.text("XinfaName"),
        .XinfaType = row.integer("XinfaType"),
        .XinfaQua = row.integer("XinfaQua"),
        .base = {.attributes = kValueColumns.read(row),
                 .bloodRate = row.integer("BloodRate"),
                 .phyAttackRate = row.integer("PhyAtkRate"),
                 .uniAttackRate = row.integer("UniAtkRate")},
        .growth = {.attributes = kGrowthColumns.read(row),
                   .bloodRate = row.integer("AdvBloodRate"),
                   .phyAttackRate = row.integer("AdvPhyAtkRate"),
                   .uniAttackRate = row.integer("AdvUniAtkRate")},
    };
}

XinfaAttributeData XinFaConfig::GetXinfaAttributeData(int id, int level) const
{
    const Row* heart = require(id, "GetXinfaConfigData failed");
    if (!heart)
        return {};
    // Level 1 is the base itself, so growth counts once less than the level: a bloodRate of 100
    // with growth 20 gives 100 + 20 * 4 = 180 at level 5.
    const int steps = level - 1;
    return {
        .type = heart->XinfaType,
        .attributes = heart->base.attributes + heart->growth.attributes * steps,
        .bloodRate = heart->base.bloodRate + heart->growth.bloodRate * steps,
        .phyAttackRate = heart->base.phyAttackRate + heart->growth.phyAttackRate * steps,
        .uniAttackRate = heart->base.uniAttackRate + heart->growth.uniAttackRate * steps,
    };
}

XinFaExpData XinFaExp::read(RowReader& row)
{
    return {
        .XinfaQua = row.integer("XinfaQua"),
        .XinfaLevel = row.integer("XinfaLevel"),
        .LevelUpExp = row.integer("LevelUpExp"),
        .ValueExp = row.integer("ValueExp"),
    };
}

int XinFaExp::getMaxLevel(int quality) const
{
    const Levels* levels = find(quality);
    // The count equals the highest level only while a quality's levels run from 1 without gaps.
    return levels ? static_cast<int>(levels->size()) : 0;
}

int XinFaExp::getCurrentExp(int quality, int passedLevel, int exp) const
{
    // With LevelUpExp 0, 100 and 250, a total of 400 and passedLevel 3 leave 50. Too small a total
    // goes negative, and an unknown quality returns exp unchanged.
    if (const Levels* levels = find(quality))
        for (const auto& [level, row] : *levels)
            if (level >= 1 && level <= passedLevel)
                exp -= row.LevelUpExp;
    return exp;
}

XinFaOpenCountData XinFaOpenCount::read(RowReader& row)
{
    return {
        .HeroLevel = row.integer("HeroLevel"),
        .OpenCount = row.integer("OpenCount"),
    };
}

int XinFaOpenCount::getMinOpenLevel(int count) const
{
    int level = 1;
    // Levels are tried upwards from 1, so the rows need consecutive levels. With slot counts 1, 1
    // and 2, a count of 2 gives level 3.
    while (level <= size() && valueOf(level, &Row::OpenCount) < count)
        ++level;
    return level;
}

XinfaPlaceOpenData XinfaPlaceOpen::read(RowReader& row)
{
    return {
        .BanneretMin = row.integer("BanneretMin"),
        .BanneretMax = row.integer("BanneretMax"),
        .XinfaPlace = row.integer("XinfaPlace"),
        .PlaceName = row.text("PlaceName"),
        .NeedCopper = row.integer("NeedCopper"),
    };
}

const XinfaPlaceOpenData* XinfaPlaceOpen::GetXinfaPlaceOpenData(int banneret, int place) const
{
    const auto found = std::ranges::find_if(rows(), [&](const Row& row) {
        // Both ends of the range count, and the first matching row wins.
        return row.XinfaPlace == place && row.BanneretMin <= banneret && banneret <= row.BanneretMax;
    });
    return found == rows().end() ? nullptr : &*found;
}

XinfaShopData XinfaShop::read(RowReader& row)
{
    return {
        .XinfaID = row.integer("XinfaID"),
        .NeedPieceCount = row.integer("NeedPieceCount"),
    };
}

int XinfaShop::getMinFragment() const
{
    int lowest = std::numeric_limits<int>::max();
    for (const auto& [id, offer] : rows())
        lowest = std::min(lowest, offer.NeedPieceCount);
    return lowest;
}

} // namespace wuxia
