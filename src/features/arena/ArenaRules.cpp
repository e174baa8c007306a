/*
 * Works out the arena's prices, waiting times, card and cell places, and how a report reads from
 * the player's side. The functions keep no state, so callers pass in the clock and the user id.
 */
#include "features/arena/ArenaRules.h"

#include "base/Format.h"
#include "base/Strings.h"

#include <algorithm>
#include <cmath>

namespace wuxia {

int pvpNumCostIngot(int bought, const ArenaPrices& prices)
{
    // At the limit there is no next purchase to price. Below it, base 20, increase 10 and top 50
    // give 30 after one purchase, and never more than 50.
    if (bought == kMostArenaPurchases)
        return 0;
    return std::min(prices.top, prices.base + bought * prices.increase);
}

Point enemyCardPlace(int k, float cardHeight)
{
    return {80 + kEnemyCardStep * static_cast<float>(k), cardHeight / 2 - 15};
}

float enemyStripWidth(int count)
{
    return kEnemyCardStep * static_cast<float>(count);
}

std::int64_t coolDownRest(std::int64_t lastChallenge, std::int64_t now)
{
    if (lastChallenge == 0)
        return 0;
    return std::max<std::int64_t>(0, lastChallenge + kArenaCoolDownSeconds - now);
}

bool canAttack(int attemptsLeft, std::int64_t rest)
{
    return attemptsLeft >= 1 && rest <= 0;
}

ReportSides sortReport(const msg::ArenaReport& report, int ownUserId)
{
    if (report.players[0].userId == ownUserId)
        return {report.attackerWon, report.players[0], report.players[1]};
    // A player who is not listed first is taken to be the second, and the attacker's result is
    // reversed.
    return {!report.attackerWon, report.players[1], report.players[0]};
}

std::string reportAge(std::int64_t reportTime, std::int64_t now, const std::string& daysText,
                      const std::string& clockText)
{
    constexpr std::int64_t kDay = 86400;
    // Exactly 86400 seconds still shows the clock; 200000 seconds show 2 days.
    if (now - reportTime > kDay)
        return Strprintf("%d %s", static_cast<int>((now - reportTime) / kDay), daysText.c_str());
    return clockText;
}

ArcPlace arcPlace(float fromMiddle, float radius)
{
    // Capped at the radius, or the root below would be taken of a negative number. With radius
    // 100, a distance of 60 gives drop 20, sunk 0.8, scale 0.6 and opacity 153.
    const float along = std::min(std::abs(fromMiddle), radius);
    const float drop = radius - std::sqrt(radius * radius - along * along);
    // At a quarter of the radius below the top a cell is half its size and half seen.
    const float sunk = std::clamp(drop / (radius / 4), 0.f, 1.f);
    return {drop, 1 - 0.5f * sunk, static_cast<std::uint8_t>(std::lround(255 * (1 - 0.5f * sunk)))};
}

} // namespace wuxia
