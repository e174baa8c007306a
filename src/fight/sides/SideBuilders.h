#pragma once

#include "fight/sides/FightSideInfo.h"

#include <vector>

/// Sides from plain values and table rows. A row that is missing fails a check, and its slot is still used.
namespace wuxia {

struct GateConfigData;
struct MonsterWave;
struct TowerCopyConfigData;

/// A hero as it enters a fight. Its row gives the career, the reach, the sect and the model.
struct FightHeroSetup {
    /// 0 for an empty slot.
    int heroId = 0;
    int grade = 0;
    /// Without spirits, rates and formation, which the fight adds.
    HeroAttributeData attributes;
    EquipRateData equipRates;
    XinfaRateData xinfaRates;
    CarriedMeta meta;
    int priority = kPriorityByChance;
    SkillAtLevel unique;
    SkillAtLevel special;
};

struct HeroSideSetup {
    /// The player's level, at which all the heroes fight.
    int level = 0;
    FightMethod method;
    bool autoSkill = false;
    /// By slot.
    std::array<FightHeroSetup, kSlotCount> heroes;
};

/// Starts with full blood and the formation's anger.
FightSideInfo heroSide(const ConfigTables& tables, const HeroSideSetup& setup);

FightSideInfo monsterSide(const ConfigTables& tables, const MonsterWave& wave);

std::vector<FightSideInfo> gateWaves(const ConfigTables& tables, const GateConfigData& gate);

/// `keptBlood` is what the last defeat left of the monsters, by slot; all 0 for a first attempt.
std::vector<FightSideInfo> towerWaves(const ConfigTables& tables, const TowerCopyConfigData& fight,
                                      const std::array<int, kSlotCount>& keptBlood = {});

/// The world boss of that level, with the blood that it has left.
FightSideInfo bossSide(const ConfigTables& tables, int bossLevel, int blood);

} // namespace wuxia
