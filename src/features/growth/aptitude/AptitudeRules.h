#pragma once

#include <array>
#include <cstdint>

namespace wuxia {

struct HeroConfigData;

/// The aptitude experience a hero brings when eaten: its pieces, up to its quality, and six tenths of its own.
int heroAptitudeWorth(const HeroConfigData& row, int quality, int aptitudeExp, int pieceExp);

/// The units of an item that a long press takes: all that are left when they do not fill the bar, else just enough
/// to fill it, each unit worth `unitWorth`.
int unitsToFill(int remaining, int unitWorth, int countLeft);

/// Where one level's experience starts and how much it holds, from the cumulative marks of two levels.
struct AptitudeSpan {
    int now = 0;
    int max = 0;
};
AptitudeSpan aptitudeSpan(int aptitudeExp, int levelStart, int nextLevelStart);

/// The percentages of the two tiers of five stars, for an aptitude level and the bar's fill in percent.
struct StarBars {
    std::array<float, 5> first{};
    std::array<float, 5> second{};
};
StarBars aptitudeStarBars(int level, float fillPercent);

} // namespace wuxia
