#pragma once

#include "base/Geometry.h"
#include "data/contests/ArenaBoard.h"

#include <cstdint>
#include <string>

namespace wuxia {

/// Seconds that a challenge blocks the next.
inline constexpr int kArenaCoolDownSeconds = 300;
/// Purchases of attempts that a day allows; the server judges any past it.
inline constexpr int kMostArenaPurchases = 10;
/// Opponent cards stand this far apart in the scrolling strip.
inline constexpr float kEnemyCardStep = 176;

struct ArenaPrices {
    int base = 0;
    int increase = 0;
    int top = 0;
};

/// Ingots of the next purchase of attempts; 0 when exactly the day's purchases have been made.
int pvpNumCostIngot(int bought, const ArenaPrices& prices);

/// Where opponent card k stands in the strip, and how wide the strip is for n cards.
Point enemyCardPlace(int k, float cardHeight);
float enemyStripWidth(int count);

/// Where a cell of the older board's arc stands, by its distance from the strip's middle: how far below the top of
/// the arc, and its scale and opacity, which fall with that height.
struct ArcPlace {
    float drop = 0;
    float scale = 1;
    std::uint8_t opacity = 255;
};
inline constexpr float kAthleteArcRadius = 800;
ArcPlace arcPlace(float fromMiddle, float radius = kAthleteArcRadius);

/// Seconds of cool-down left: 0 when none runs.
std::int64_t coolDownRest(std::int64_t lastChallenge, std::int64_t now);
bool canAttack(int attemptsLeft, std::int64_t rest);

/// One report as the player sees it.
struct ReportSides {
    bool playerWon = false;
    PvpPaperUserInfo own;
    PvpPaperUserInfo opponent;
};
ReportSides sortReport(const msg::ArenaReport& report, int ownUserId);

/// "3 days ago" past a day, else the clock time of the report. `daysText` is the text after the number.
std::string reportAge(std::int64_t reportTime, std::int64_t now, const std::string& daysText,
                      const std::string& clockText);

/// Milestones of the score rewards: 2, 4, ... 20, one for each row after the rules row.
inline constexpr int kScoreRows = 11;
inline int milestoneOfRow(int row)
{
    return 2 * row;
}
/// The marker under a row shows the player's odd score that lies just past its milestone.
inline bool showsScoreMarker(int row, int score)
{
    return score == 2 * row + 1;
}

} // namespace wuxia
