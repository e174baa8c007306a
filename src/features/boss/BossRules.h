#pragma once

#include "data/contests/BossFightInfo.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace wuxia {

/// A place in the boss's ranking.
struct HurtRankInfo {
    std::string name;
    int totalDamage = 0;
    float share = 0;
};

/// One line of the list of attacks.
struct HurtListInfo {
    std::string name;
    int damage = 0;
};

namespace bossRules {

inline constexpr std::size_t kHurtListLength = 100;
inline constexpr int kRankRows = 10;

/// What the countdown shows, and whether the fight button may be pressed.
struct CountDown {
    bool counting = false;
    std::int64_t seconds = 0;
    bool coolDownOffered = false;
    bool canFight = false;
};
CountDown countDown(BossState state, std::int64_t now, std::int64_t startTime, std::int64_t lastAttackTime,
                    int interval, bool coolDownCleared);

/// The ten largest totals, largest first.
std::vector<HurtRankInfo> topRanks(const std::map<std::string, HurtRankInfo>& ranking);

/// Keeps the newest entries.
void trimHurtList(std::deque<HurtListInfo>& entries);

/// The bonus of the boosts bought, in percent, and the price of the next; 0 where there is no next.
int inspireBonusPercent(int inspireCount);
int nextInspirePrice(int inspireCount);

/// Which hit reaction a hit plays: 0 none, 1 light, 2 heavy.
int hitReaction(int damage, int hurtValue, int atkValue);

} // namespace bossRules
} // namespace wuxia
