/*
 * Builds the formation part of an attack message and tests beforehand whether the config tables
 * can carry the fight. gateAttack packs the campaign state with the current method, turned into a
 * lineup by lineupOf. gateToAttack gathers one level range over the placed heroes and the gate's
 * monsters and asks the penalty table to cover it.
 */
#include "data/heroes/Lineup.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/CombatTables.h"
#include "config/HeroTables.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"

#include <algorithm>
#include <climits>

namespace wuxia {

msg::Lineup lineupOf(const HoldMethodInfo& method)
{
    return {.methodId = method.methodId,
            .positions = method.positions,
            .priorityRow = method.setting.priority,
            .normalRow = method.setting.normal,
            .bannedRow = method.setting.forbidden};
}

msg::AttackGate gateAttack(int fightNum, bool pendingCopy)
{
    const HoldMethodInfo* method = methods().GetCurMethod();
    // Without a current method the check reports it and the message carries an empty lineup.
    return {.roleName = user().name,
            .copyId = user().campaign.copyId,
            .gateIndex = user().campaign.gateNumber,
            .pendingCopy = pendingCopy,
            .fightNum = fightNum,
            .lineup = check(method, "GetCurMethod failed") ? lineupOf(*method) : msg::Lineup{}};
}

const GateConfigData* gateToAttack(const HoldMethodInfo& method)
{
    const GateConfigData* gate = GateConfig::instance()->gateToFight(user().campaign.gateId);
    if (!gate)
        return nullptr;
    // The range starts inside out so that the first level sets both ends: heroes at 12 and 15 and
    // a monster at 20 give 12 to 20.
    int lowest = INT_MAX;
    int highest = INT_MIN;
    const auto take = [&](int level) {
        lowest = std::min(lowest, level);
        highest = std::max(highest, level);
    };
    for (const int heroId : method.positions) {
        if (heroId == 0)
            continue;
        if (!HeroConfig::instance()->heroToShow(heroId))
            return nullptr;
        if (const HeroInfo* hero = heroes().GetHeroByID(heroId))
            take(hero->level);
    }
    for (const MonsterWave& wave : gate->waves)
        for (const int monsterId : wave.monsters)
            if (const auto* monster =
                    monsterId != 0 ? MonsterConfig::instance()->GetMonsterConfigData(monsterId) : nullptr)
                take(monster->level);
    // The range is still inside out when no level was taken; there is then no lead to look up, and
    // the gate passes.
    if (lowest > highest || LevelPenaltyConfig::instance()->coversLevels(lowest, highest))
        return gate;
    return nullptr;
}

} // namespace wuxia
