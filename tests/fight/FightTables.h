/*
 * Fills the configuration tables in memory with small, regular rows, so that tests can work out
 * fight results by hand. The constructor adds the fixed rows for careers, heroes, models, anger
 * and formations; addSkill then adds skills under rising ids. randomSide draws its skills from the
 * ids given out so far, so addRandomSkills or addSkill has to run before it. The expected numbers
 * in the fight tests depend on these values.
 */
#pragma once

#include "config/CharacterManager.h"
#include "config/CombatTables.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/SpiritTables.h"
#include "fight/Fight.h"
#include "fight/sides/SideBuilders.h"

namespace wuxia::test {

/// Round numbers to fight with; the benchmark uses them too.
///
/// Heroes 1 to 5 have the career and the model of their id. Career 1 deals half as much again to career 2. A level of
/// advantage adds 10% against monsters; between players every blow counts half.
class FightTables : public ConfigTables {
public:
    // Its row sets nothing but the id, so the slots get no bonus and no born door is named.
    static constexpr int kPlainMethod = 1;
    /// Its born door is slot 4; it gives slot 0 half as much attack again and slot 1 300 dodge and tenacity.
    static constexpr int kDoorMethod = 2;

    FightTables() : ConfigTables(NoFiles{})
    {
        for (int id = 1; id <= 5; ++id) {
            // The row is the attacker's career and the position in the list the target's: only row
            // 1, second entry, differs from 1.
            add<CareerRestrainConfig>({id, {1, id == 1 ? 1.5F : 1, 1, 1, 1}});
            add<ProfessInfoConfig>({.ID = id, .Nor_Anger = 1, .Crit_Anger = 2, .Atkd_Anger = 3, .Dodge_Anger = 4});
            add<HeroConfig>(
                {.Hero_ID = id, .ModelId = id, .Hero_Name = "hero", .Hero_Type = id, .Attack_Area = id == 5 ? 2 : 1});
            // The times differ from one another, so a cue's time shows which of them it was built
            // from. phyMode runs 0, 1, 2, 0, 1 over the five models, which gives models 1 to 3 one
            // attack style each.
            add<CharacterManager>({.id = id,
                                   .attackHitTime = 0.3F,
                                   .attackTime = 0.5F,
                                   .skillHitTime = 0.6F,
                                   .skillTime = 1,
                                   .beatTime = 0.25F,
                                   .phyMode = (id - 1) % 3,
                                   .hasItem = true,
                                   .shootPos = {10, 20},
                                   .itemPlayMode = 1,
                                   .skillMode = (id - 1) % 3,
                                   .centerPosY = 50,
                                   .headPosY = 100,
                                   .deadSoundEffectId = 700 + id,
                                   .itemFile = "dart.ani"});
        }
        // The second number is the percentage against monsters, the third the one between players.
        // Two levels ahead give 120 or 50. Rows exist only for differences of -5 to 5; the levels
        // drawn by randomSide differ by at most 2.
        for (int difference = -5; difference <= 5; ++difference)
            add<LevelPenaltyConfig>({difference, 100 + 10 * difference, 50});
        // A row holds the outcome, the gain of the attacker's side and the gain of the target's
        // side; the career's own amounts are added. A plain hit gives 10 + 1 = 11 and 5 + 3 = 8, a
        // crit 20 + 2 = 22 and 6 + 3 = 9, a dodge 1 and 7 + 4 = 11. The 3 of the last row is what
        // a side gains with a new round.
        for (AtkAngerConfData row : {AtkAngerConfData{1, 10, 5}, {2, 20, 6}, {3, 1, 7}, {4, 3, 0}})
            add<AtkAngerConf>(row);

        add<MethodConfig>({.Method_ID = kPlainMethod});
        // Life_Pos counts from 1, so 5 means slot 4. The bonuses go by slot: 5000 is a rate in
        // ten-thousandths, 300 a flat amount.
        add<MethodConfig>(
            {.Method_ID = kDoorMethod, .Life_Pos = 5, .bonuses = {{{1, 5000}, {4, 300}}}, .Front_Type = {1, 7, 9}});
        add<MethodProConfig>({.Method_ID = kDoorMethod,
                              .Level = 1,
                              .Add_BaseAnger = 25,
                              .attributes = {.blood = 100, .phyAttack = 7, .dodge = 20, .crit = 999}});
        add<MetaProConfig>({.Meta_ID = 1, .Level = 1, .attributes = {.blood = 10, .phyAttack = 2, .dodge = 1}});
    }

    // The new id and level 1 replace whatever the caller put into the rows, and the effect
    // argument replaces the one in more.
    SkillAtLevel addSkill(const SkillEffect& effect, UniConfigData row = {}, UniEffectConfigData more = {})
    {
        row.ID = more.id = ++m_lastSkill;
        more.level = 1;
        more.effect = effect;
        add<UniConfig>(row);
        add<UniEffectConfig>(more);
        return {m_lastSkill, 1};
    }

    /// Skills of every shape, for randomSide(): with damage, with a stun alone, and with buffs alone.
    void addRandomSkills(Random& random, int count)
    {
        // Each entry of the list is equally likely, so repeating a value raises its weight. The
        // list must not be empty.
        const auto pick = [&](std::initializer_list<int> values) {
            return values.begin()[random.randInt(0, static_cast<int>(values.size()) - 1)];
        };
        const auto enemyRange = [&] { return pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}); };
        while (count-- > 0) {
            // Shape 0 has neither damage nor stun range and is left with its buffs, shape 1 only
            // stuns, and shapes 2 to 4 do damage.
            const int shape = random.randInt(0, 4);
            SkillEffect effect{
                random.randInt(20, 60), shape > 1 ? enemyRange() : 0, 50, 8000, 8000, shape == 1 ? enemyRange() : 0,
                pick({0, 2000, 6000}),  random.randInt(1, 2)};
            for (BuffSlot& slot : effect.buffs) {
                const int side = random.randInt(1, 2);
                // Kind 0 leaves the buff slot empty. Side 1 is the caster's own side and side 2
                // the enemy's, which takes its ranges from the shorter list.
                const int kind = side == 1 ? random.randInt(0, 11) : pick({0, 0, 1, 3, 4, 6, 9, 10, 11, 12, 13});
                slot = {kind,           random.randInt(5, 30),
                        pick({0, 800}), random.randInt(1, 3),
                        side,           side == 1 ? random.randInt(1, 13) : enemyRange()};
            }
            addSkill(effect,
                     {.animationType = random.randInt(1, 2),
                      .autoChances = {3000, 5000, 7000, 9000},
                      .restRounds = random.randInt(0, 2),
                      .UF = "fly",
                      .UE = "burst",
                      .UFL = random.randInt(0, 3)},
                     {.BE = random.randInt(0, 2), .SUF = pick({0, 0, 0, 0, 1})});
        }
    }

    // At most kSlotCount heroes fit; asking for more would never end, since the loop draws until
    // it finds a free slot.
    FightSideInfo randomSide(Random& random, int heroes, int blood = 1200) const
    {
        HeroSideSetup side{.level = random.randInt(10, 12), .method = {random.randInt(1, 2), 1}, .autoSkill = true};
        while (heroes > 0) {
            FightHeroSetup& hero = side.heroes[random.randInt(0, kSlotCount - 1)];
            // A taken slot is drawn again without counting, so the side ends up with exactly the
            // number asked for.
            if (hero.heroId != 0)
                continue;
            // The draws in a braced list run from left to right, so reordering these fields
            // changes the sides that a seed gives. Skill ids start at 1; a special of 0 means the
            // hero has none.
            hero = {.heroId = random.randInt(1, 5),
                    .grade = random.randInt(1, 5),
                    .attributes = {.blood = random.randInt(blood / 2, blood),
                                   .phyAttack = random.randInt(300, 500),
                                   .phyDF = 60,
                                   .uniAttack = 300,
                                   .uniDF = 80,
                                   .hit = 300,
                                   .dodge = random.randInt(0, 2000),
                                   .crit = random.randInt(0, 2500),
                                   .tenacity = 300},
                    .equipRates = {.blood = 0.07F, .phyAttack = 0.11F},
                    .meta = {random.randInt(0, 1), 1, 0, random.randInt(5, 10), 10},
                    .priority = random.randInt(0, 6),
                    .unique = {random.randInt(1, m_lastSkill), 1},
                    .special = {random.randInt(0, m_lastSkill), 1}};
            --heroes;
        }
        return heroSide(*this, side);
    }

private:
    int m_lastSkill = 0;
};

} // namespace wuxia::test
