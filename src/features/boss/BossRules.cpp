/*
 * Turns the boss fight's numbers into what the screen shows: the countdown, the top of the
 * ranking, the shortened attack list, the boost's bonus and price, and the hit reaction. The
 * functions keep no state of their own, and only the two boost ones look beyond their arguments,
 * into InspireConfig.
 */
#include "features/boss/BossRules.h"

#include "config/ContestTables.h"

#include <algorithm>

namespace wuxia::bossRules {

CountDown countDown(BossState state, std::int64_t now, std::int64_t startTime, std::int64_t lastAttackTime,
                    int interval, bool coolDownCleared)
{
    switch (state) {
    case BossState::Announced: {
        const std::int64_t rest = startTime - now;
        if (rest >= 0)
            return {.counting = true, .seconds = rest};
        return {.canFight = true};
    }
    case BossState::Attackable: {
        // After an attack at 100 with an interval of 30, now 110 leaves 20 seconds; 130 still
        // counts, at 0, and 131 allows the fight.
        const std::int64_t rest = lastAttackTime + interval - now;
        if (rest >= 0 && !coolDownCleared)
            return {.counting = true, .seconds = rest, .coolDownOffered = true};
        return {.canFight = true};
    }
    default: return {};
    }
}

std::vector<HurtRankInfo> topRanks(const std::map<std::string, HurtRankInfo>& ranking)
{
    std::vector<HurtRankInfo> ranks;
    for (const auto& [name, rank] : ranking)
        ranks.push_back(rank);
    // Equal totals stay in the map's order, by name.
    std::ranges::stable_sort(ranks, std::ranges::greater{}, &HurtRankInfo::totalDamage);
    if (ranks.size() > static_cast<std::size_t>(kRankRows))
        ranks.resize(kRankRows);
    return ranks;
}

void trimHurtList(std::deque<HurtListInfo>& entries)
{
    while (entries.size() > kHurtListLength)
        entries.pop_front();
}

int inspireBonusPercent(int inspireCount)
{
    // Hurt_Ext holds hundredths of a percent, cut to whole ones: 1550 gives 15.
    const InspireConfigData* row = InspireConfig::instance()->GetDataByInspireNum(inspireCount);
    return row ? row->Hurt_Ext / 100 : 0;
}

int nextInspirePrice(int inspireCount)
{
    const InspireConfigData* row = InspireConfig::instance()->GetDataByInspireNum(inspireCount + 1);
    return row ? row->YuanBao_Use : 0;
}

int hitReaction(int damage, int hurtValue, int atkValue)
{
    if (damage > atkValue)
        return 2;
    return damage > hurtValue ? 1 : 0;
}

} // namespace wuxia::bossRules
