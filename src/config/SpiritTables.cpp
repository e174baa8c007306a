/*
 * Reads the spirit tables and works out which spirits open at which player level. The level
 * queries scan all rows of MetaConfig by Limit_Level, while the per-level tables are looked up by
 * exact id and level.
 */
#include "config/SpiritTables.h"

#include "base/Check.h"
#include "config/AttributeColumns.h"

#include <algorithm>
#include <limits>

namespace wuxia {

MetaConfigData MetaConfig::read(RowReader& row)
{
    return {
        .Meta_ID = row.integer("Meta_ID"),
        .Name = row.text("Name"),
        .Limit_Level = row.integer("Limit_Level"),
        .InitNum = row.integer("InitNum"),
        .MetaType = row.integers("MetaType"),
    };
}

int MetaConfig::getNextOpenLevel(int level) const
{
    // The largest int serves as "none found", so min() needs no special first case.
    int next = std::numeric_limits<int>::max();
    for (const auto& [id, spirit] : rows())
        if (spirit.Limit_Level > level)
            next = std::min(next, spirit.Limit_Level);
    return next;
}

std::vector<int> MetaConfig::getNextOpenId(int level) const
{
    // With opening levels 1, 10, 10 and 20, level 5 gives next = 10 and both spirits that open
    // there. Past the last opening level, the largest int matches no ordinary row and the list is
    // empty.
    const int next = getNextOpenLevel(level);
    return keysIf([&](const Row& spirit) { return spirit.Limit_Level == next; });
}

bool MetaConfig::greatemark(int a, int b) const
{
    const auto order = [this](int id) {
        const Row* spirit = require(id, "GetMetaData failed");
        // A missing spirit is a failed check and sorts as level 0. The id breaks ties, which keeps
        // the order strict, as sorting requires.
        return std::pair(spirit ? spirit->Limit_Level : 0, id);
    };
    return order(a) < order(b);
}

std::vector<int> MetaConfig::GetAutoAppearMeta(int level, const std::function<bool(int id)>& isHeld) const
{
    // A spirit opening exactly at this level counts as open. isHeld is asked only about open
    // spirits and must hold a callable once there is one.
    return keysIf([&](const Row& spirit) { return spirit.Limit_Level <= level && !isHeld(spirit.Meta_ID); });
}

std::vector<int> MetaConfig::GetAllMetaId() const
{
    std::vector<int> ids = keysIf([](const Row&) { return true; });
    // The keys arrive sorted by id alone, so they are sorted again by opening level.
    std::ranges::sort(ids, [this](int a, int b) { return greatemark(a, b); });
    return ids;
}

MetaProConfigData MetaProConfig::read(RowReader& row)
{
    return {
        .Meta_ID = row.integer("Meta_ID"),
        .Level = row.integer("Level"),
        .Name = row.text("Name"),
        .Desc = row.text("Desc"),
        .attributes = kAddColumns.read(row),
        .Produce_CopperCoin = row.integer("Produce_CopperCoin"),
        .Produce_Time = row.integer("Produce_Time"),
        .Upgrade_CopperCoin = row.integer("Upgrade_CopperCoin"),
    };
}

MetaMaxNumConfigData MetaMaxNumConfig::read(RowReader& row)
{
    return {
        .Meta_ID = row.integer("Meta_ID"),
        .MetaBuildLevel = row.integer("MetaBuildLevel"),
        .MaxNum = row.integer("MaxNum"),
    };
}

int MetaTecConfigData::GetAddAttribute(int type) const
{
    failCheck("GetAddAttribute");
    // A type outside 0 to 8 gives 0 and does not index past the array.
    return type >= 0 && type < std::ssize(bonuses) ? bonuses[type] : 0;
}

} // namespace wuxia
