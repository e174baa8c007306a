/*
 * Turns hero setups and config rows into sides ready to fight. Heroes, monsters and the boss each
 * fill a FighterInfo in a slot of a FightSideInfo, and an empty slot keeps its default, invalid
 * fighter. Gates and towers share one path that builds a monster side per wave; the tower then
 * trims those sides by the blood kept from the last defeat.
 */
#include "fight/sides/SideBuilders.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/ContestTables.h"
#include "config/HeroTables.h"

namespace wuxia {

namespace {

// Leaves blood at 0, because full blood is asked of the side by slot; heroSide sets it once the
// fighter stands in its slot.
FighterInfo heroFighter(const ConfigTables& tables, const FightHeroSetup& hero, int level)
{
    FighterInfo fighter{.valid = true,
                        .base = {.level = level, .values = hero.attributes},
                        .equipRates = hero.equipRates,
                        .xinfaRates = hero.xinfaRates};
    if (const auto* row = tables.get<HeroConfig>().GetHeroConfig(hero.heroId); check(row, "heroConfigData invalide")) {
        fighter.modelId = row->ModelId;
        fighter.base.career = row->Hero_Type;
        fighter.base.reach = AttackReach{row->Attack_Area};
    }
    if (hero.meta.id != 0)
        fighter.meta.Init(tables, hero.meta);
    fighter.skills.InitByHero(tables, hero.heroId, hero.unique, hero.priority, hero.special, hero.grade);
    return fighter;
}

// Without a row the fighter is valid but has 0 blood, so it fills its slot and never counts as
// alive.
FighterInfo monsterFighter(const ConfigTables& tables, int monsterId)
{
    FighterInfo fighter{.valid = true};
    const auto* row = tables.get<MonsterConfig>().GetMonsterConfigData(monsterId);
    if (check(row, "monsterConfigData invalide")) {
        fighter.blood = row->attributes.blood;
        fighter.modelId = row->model;
        fighter.base = {row->level, row->career, AttackReach{row->attackArea}, row->attributes};
    }
    fighter.meta.SetMeatPercent(1);
    fighter.skills.Init(tables, monsterId, kPriorityByChance, row ? row->quality : 0);
    return fighter;
}

std::vector<FightSideInfo> wavesOf(const ConfigTables& tables, const Encounter& encounter)
{
    std::vector<FightSideInfo> waves;
    for (int wave = 0; wave < encounter.GetTotalGroup(); ++wave)
        waves.push_back(monsterSide(tables, encounter.waves[wave]));
    return waves;
}

} // namespace

FightSideInfo heroSide(const ConfigTables& tables, const HeroSideSetup& setup)
{
    FightSideInfo side(tables, CharacterKind::Hero, setup.method);
    side.autoSkill = setup.autoSkill;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (setup.heroes[slot].heroId == 0)
            continue;
        side.fighters[slot] = heroFighter(tables, setup.heroes[slot], setup.level);
        // Must follow the assignment above, since the side works out full blood from the fighter
        // in that slot.
        side.fighters[slot].blood = side.GetFighterFullBloodBase(slot);
    }
    return side;
}

FightSideInfo monsterSide(const ConfigTables& tables, const MonsterWave& wave)
{
    FightSideInfo side(tables, CharacterKind::Monster, {.id = wave.method});
    side.autoSkill = true;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (wave.monsters[slot] != 0)
            side.fighters[slot] = monsterFighter(tables, wave.monsters[slot]);
    }
    return side;
}

std::vector<FightSideInfo> gateWaves(const ConfigTables& tables, const GateConfigData& gate)
{
    return wavesOf(tables, gate);
}

std::vector<FightSideInfo> towerWaves(const ConfigTables& tables, const TowerCopyConfigData& fight,
                                      const std::array<int, kSlotCount>& keptBlood)
{
    // All zeros cannot mean that every monster died, as that would have been a victory; so they
    // stand for full blood.
    const bool firstAttempt = keptBlood == std::array<int, kSlotCount>{};
    std::vector<FightSideInfo> waves = wavesOf(tables, fight);
    for (FightSideInfo& wave : waves) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            FighterInfo& monster = wave.fighters[slot];
            // Set before the first-attempt test, so that it holds for fresh monsters too.
            monster.base.reach = AttackReach::Near;
            if (firstAttempt)
                continue;
            // Kept blood can only lower the row's value: 500 kept of 300 gives 300, and 120 kept
            // gives 120. With 0 kept, the slot is emptied. The same nine values apply to each
            // wave.
            monster.blood = std::min(monster.blood, keptBlood[slot]);
            if (monster.blood <= 0)
                monster = {};
        }
    }
    return waves;
}

FightSideInfo bossSide(const ConfigTables& tables, int bossLevel, int blood)
{
    const BossConfigData* row = tables.get<BossConfig>().GetBossConfig(bossLevel);
    FightSideInfo side(tables, CharacterKind::Boss, {.id = row ? row->Method : 0});
    // Pos counts from 1, so Pos 5 is slot 4. A bad row gives a side without fighters.
    if (!check(row && row->Pos >= 1 && row->Pos <= kSlotCount, "the boss of level %d has no row or no slot", bossLevel))
        return side;

    FighterInfo& boss = side.fighters[row->Pos - 1];
    boss = {.valid = true,
            .blood = blood,
            .modelId = row->Model,
            .base = {.level = row->level, .career = row->Monster_Profess, .values = row->attributes}};
    boss.meta.SetMeatPercent(1);
    boss.skills.InitByBoss(tables, {row->Monster_Uni, row->Monster_Uni_Level}, kPriorityByChance);
    return side;
}

} // namespace wuxia
