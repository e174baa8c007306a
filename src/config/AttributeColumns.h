/*
 * Maps a table's own column names to the nine attributes, so that tables with different headings
 * share one reader. A table takes or builds a constant set of names and calls read() with a row.
 */
#pragma once

#include "base/HeroAttributeData.h"
#include "config/RowReader.h"

namespace wuxia {

/// What a table calls the columns of the nine attributes; an empty name is an attribute that it leaves out.
struct AttributeColumns {
    std::string_view blood, phyAttack, phyDF, uniAttack, uniDF, hit, dodge, crit, tenacity;

    HeroAttributeData read(RowReader& row) const
    {
        // An empty name gives 0 without asking the row.
        const auto column = [&](std::string_view name) { return name.empty() ? 0 : row.integer(name); };
        // These fill HeroAttributeData by position, so their order must follow its members; a swap
        // of two would still compile.
        return {column(blood), column(phyAttack), column(phyDF), column(uniAttack), column(uniDF),
                column(hit),   column(dodge),     column(crit),  column(tenacity)};
    }
};

inline constexpr AttributeColumns kBaseColumns{"Base_Blood",     "Base_PhyAttack", "Base_PhyDF",
                                               "Base_UniAttack", "Base_UniDF",     "Base_Hit",
                                               "Base_Dodge",     "Base_Crit",      "Base_Tenacity"};

inline constexpr AttributeColumns kAddColumns{"Add_BaseBlood",     "Add_BasePhyAttack", "Add_BasePhyDF",
                                              "Add_BaseUniAttack", "Add_BaseUniDF",     "Add_Hit",
                                              "Add_Dodge",         "Add_Crit",          "Add_Tenacity"};

} // namespace wuxia
