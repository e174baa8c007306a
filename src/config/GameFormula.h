#pragma once

namespace wuxia {

class ConfigTables;
class Random;

/// The arithmetic of combat: single precision, truncated toward zero. Chances are in ten-thousandths.
namespace GameFormula {

enum class TriggerState { Normal, Crit, Dodge };

int GetPhyAttack(int a, int b);
int GetUniAttack(int a, int b);
int GetPhyDF(int a, int b);
int GetUniDF(int a, int b);

/// At least 1. levelDiff is the attacker's level less the target's.
int GetPhyInjury(const ConfigTables& tables, int attack, int defence, int levelDiff, bool pve);
int GetUniInjury(const ConfigTables& tables, int attack, int defence, int levelDiff, bool pve);
int GetPhyCritInjury(int injury);
int GetUniCritInjury(int injury);

int GetCritProb(int crit, int tenacity);
int GetDodgeProb(int dodge, int hit);
/// Each of the two draws once.
TriggerState GetTriggerState(int critProb, int dodgeProb, Random& random);
bool IsVertigo(int chance, Random& random);

/// The injury scaled by how the attacker's career A stands against the target's career B.
int GetCareerRestrainInjury(const ConfigTables& tables, int injury, int careerA, int careerB);
bool IsCareerRestrainInjury(const ConfigTables& tables, int careerA, int careerB);

} // namespace GameFormula

} // namespace wuxia
