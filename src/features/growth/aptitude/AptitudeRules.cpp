/*
 * Holds the arithmetic of aptitude experience, free of nodes and game state.
 */
#include "features/growth/aptitude/AptitudeRules.h"

#include "config/HeroTables.h"

#include <algorithm>

namespace wuxia {

int heroAptitudeWorth(const HeroConfigData& row, int quality, int aptitudeExp, int pieceExp)
{
    std::int64_t pieces = row.InviteNum;
    for (int q = row.Hero_Qua; q < quality; ++q)
        pieces += row.piecesToRise(q);
    // With 60 pieces at 5 each and 101 experience, 300 + 60.6 is cut to 360.
    return static_cast<int>(pieces * pieceExp + 0.6 * aptitudeExp);
}

int unitsToFill(int remaining, int unitWorth, int countLeft)
{
    // The product is taken in 64 bits, as a large stack could overflow an int. With 250 to fill
    // and units of 100, two units are both taken, while of five (250 + 99) / 100 = 3 are.
    if (unitWorth <= 0 || std::int64_t{remaining} >= std::int64_t{unitWorth} * countLeft)
        return countLeft;
    return remaining <= 0 ? 0 : (remaining + unitWorth - 1) / unitWorth;
}

AptitudeSpan aptitudeSpan(int aptitudeExp, int levelStart, int nextLevelStart)
{
    // Experience below the level's own mark is a record out of step: the bar starts empty.
    return {std::max(0, aptitudeExp - levelStart), std::max(0, nextLevelStart - levelStart)};
}

StarBars aptitudeStarBars(int level, float fillPercent)
{
    StarBars bars;
    for (int j = 0; j < 5; ++j) {
        const auto at = static_cast<std::size_t>(j);
        if (level < 6) {
            bars.first[at] = j < level ? 100.f : j == level ? fillPercent : 0.f;
        } else {
            // At level 7 the second tier covers the first two stars, so their first tier is
            // emptied.
            bars.first[at] = j < level - 5 ? 0.f : 100.f;
            bars.second[at] = j + 5 < level ? 100.f : j + 5 == level ? fillPercent : 0.f;
        }
    }
    return bars;
}

} // namespace wuxia
