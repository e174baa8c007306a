/*
 * Reads the numbers that weigh a fight: damage factors between careers, anger per event and the
 * percentages for a gap in levels. The penalty lookups give 0 for a missing row, so coversLevels()
 * can tell beforehand whether every possible gap has one.
 */
#include "config/CombatTables.h"

#include "config/RowReader.h"

namespace wuxia {

CareerRestrainConfigData CareerRestrainConfig::read(RowReader& row)
{
    // The order of the columns fixes the index: career n is at factors[n - 1], so Stick, career 4,
    // is at 3.
    return {
        .Profess_ID = row.integer("Profess_ID"),
        .factors = {row.real("Knife"), row.real("Sword"), row.real("Gas"), row.real("Stick"), row.real("Hidden")},
    };
}

AtkAngerConfData AtkAngerConf::read(RowReader& row)
{
    return {
        .ID = row.integer("ID"),
        .Self = row.integer("Self"),
        .Other = row.integer("Other"),
    };
}

LevelPenaltyConfigData LevelPenaltyConfig::read(RowReader& row)
{
    return {
        .LevelEx = row.integer("LevelEx"),
        .PVE = row.integer("PVE"),
        .PVP = row.integer("PVP"),
    };
}

bool LevelPenaltyConfig::coversLevels(int lowest, int highest) const
{
    // Levels 10 to 12 need the five leads from -2 to 2. The search stops at the first gap, and a
    // lowest above highest checks nothing and gives true.
    for (int lead = lowest - highest; lead <= highest - lowest; ++lead)
        if (!needed(find(lead), "LevelPenaltyConf has no row for the lead %d", lead))
            return false;
    return true;
}

int LevelPenaltyConfig::GetPveLevelPenalty(int levelEx) const
{
    const Row* row = require(levelEx, "GetPveLevelPenalty");
    return row ? row->PVE : 0;
}

int LevelPenaltyConfig::GetPvpLevelPenalty(int levelEx) const
{
    const Row* row = require(levelEx, "GetPvpLevelPenalty");
    return row ? row->PVP : 0;
}

} // namespace wuxia
