/*
 * Computes attack, defence, injury and chances in combat from plain numbers. It keeps no state:
 * the config tables and the random source are passed in, so equal inputs and equal rolls give
 * equal results. Most products are taken in float and cut to int at the end, and a change of type
 * or of the order of factors can shift a result by one.
 */
#include "config/GameFormula.h"

#include "base/Check.h"
#include "base/Random.h"
#include "config/CombatTables.h"
#include "config/Quality.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kHighestRoll = 9999;

// The fraction is dropped, not rounded: 15 with a factor of 0.1 and b of 1 gives 1.
int scaled(int a, float factor, int b)
{
    return static_cast<int>(static_cast<float>(a) * factor * static_cast<float>(b));
}

// Careers count from 1, hence the index careerB - 1, which is used only after careerB has been
// tested. An unknown attacker is neutral and gives 1, while an unknown target gives 0, even if
// both are unknown.
float restraint(const ConfigTables& tables, int careerA, int careerB)
{
    const CareerRestrainConfigData* row = tables.get<CareerRestrainConfig>().find(careerA);
    const bool attackerKnown = check(row, "careerA invalide");
    if (!check(isCareer(careerB), "careerB invalide"))
        return 0;
    return attackerKnown ? row->factors[careerB - 1] : 1;
}

} // namespace

int GameFormula::GetPhyAttack(int a, int b)
{
    return scaled(a, 0.1F, b);
}

int GameFormula::GetUniAttack(int a, int b)
{
    return scaled(a, 0.15F, b);
}

int GameFormula::GetPhyDF(int a, int b)
{
    return scaled(a, 0.07F, b);
}

int GameFormula::GetUniDF(int a, int b)
{
    return scaled(a, 0.1F, b);
}

int GameFormula::GetPhyInjury(const ConfigTables& tables, int attack, int defence, int levelDiff, bool pve)
{
    const auto& penalties = tables.get<LevelPenaltyConfig>();
    const int percent = pve ? penalties.GetPveLevelPenalty(levelDiff) : penalties.GetPvpLevelPenalty(levelDiff);
    // The level percentage weakens the attack before the defence is taken off: 500 at 50 percent
    // against 100 gives 250 - 100 = 150. Anything that comes to 1 or less still counts as 1.
    const float injury = static_cast<float>(attack) * (static_cast<float>(percent) / 100) - static_cast<float>(defence);
    return injury > 1 ? static_cast<int>(injury) : 1;
}

int GameFormula::GetUniInjury(const ConfigTables& tables, int attack, int defence, int levelDiff, bool pve)
{
    return GetPhyInjury(tables, attack, defence, levelDiff, pve);
}

int GameFormula::GetPhyCritInjury(int injury)
{
    return static_cast<int>(static_cast<float>(injury) * 2);
}

int GameFormula::GetUniCritInjury(int injury)
{
    return GetPhyCritInjury(injury);
}

int GameFormula::GetCritProb(int crit, int tenacity)
{
    return std::max(crit - tenacity, 0);
}

int GameFormula::GetDodgeProb(int dodge, int hit)
{
    return std::max(dodge - hit, 0);
}

// One roll decides both outcomes, with the critical range first. For 2000 and 1000, rolls up to
// 2000 are critical, 2001 to 3000 dodge and the rest are normal. For 8000 and 4000 the roll
// reaches up to 12000, so no normal hit is left.
GameFormula::TriggerState GameFormula::GetTriggerState(int critProb, int dodgeProb, Random& random)
{
    // Chances that add up to more than certainty share the whole roll between them.
    const int roll = random.randInt(0, std::max(kHighestRoll, critProb + dodgeProb));
    if (roll <= critProb)
        return TriggerState::Crit;
    return roll <= critProb + dodgeProb ? TriggerState::Dodge : TriggerState::Normal;
}

bool GameFormula::IsVertigo(int chance, Random& random)
{
    // The comparison is strict, so a chance of 0 never succeeds and 10000 always does.
    return random.randInt(0, kHighestRoll) < chance;
}

int GameFormula::GetCareerRestrainInjury(const ConfigTables& tables, int injury, int careerA, int careerB)
{
    // The floor of 1 is not applied again here, so an unknown target career brings the injury down
    // to 0.
    return static_cast<int>(static_cast<float>(injury) * restraint(tables, careerA, careerB));
}

bool GameFormula::IsCareerRestrainInjury(const ConfigTables& tables, int careerA, int careerB)
{
    return restraint(tables, careerA, careerB) > 1;
}

} // namespace wuxia
