/*
 * Tests the combat side of the configuration: damage formulas, random rolls, skill growth, model
 * timings, and the monsters and gates built on them. Rows are put into the fixture's table set as
 * XML, and tables reach each other through that set: a gate finds its leader among the monsters,
 * and the monster finds its model. Tables that others depend on must therefore be filled first.
 * Complaints pile up until takeFailures collects and empties them, so where it is called decides
 * which steps a check covers.
 */
#include "base/PropertyList.h"
#include "base/Random.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "config/CombatTables.h"
#include "config/GameFormula.h"
#include "config/LoadingSteps.h"
#include "config/SkillTables.h"
#include "tests/config/TableFixture.h"

namespace wuxia::test {
namespace {

using Combat = TableFixture;
using GameFormula::TriggerState;

/// An animation file whose frames last a quarter of a second each.
std::string animation(const std::string& name, std::size_t frames)
{
    using Dictionary = PlistValue::Dictionary;
    // Parentheses, not braces, choose the constructor that repeats one frame as many times as
    // asked.
    const PlistValue::Array list(frames, Dictionary{{"delayUnits", "1"}});
    return printPropertyList(
        Dictionary{{"animations", Dictionary{{name, Dictionary{{"delayPerUnit", "0.25"}, {"frames", list}}}}}});
}

TEST_F(Combat, InjuryFollowsThePenaltyAndNeverFallsBelowOne)
{
    load<LevelPenaltyConfig>(R"(<Item LevelEx="-2" PVE="80" PVP="50"/>)");
    // The penalty is applied before the defence is taken off: 1001 at 80 percent is 800.8, less
    // 300 is 500.8, cut to 500. The player value of 50 percent gives 500.5 less 300, so 200.
    EXPECT_EQ(GameFormula::GetPhyInjury(tables, 1001, 300, -2, true), 500);
    EXPECT_EQ(GameFormula::GetUniInjury(tables, 1001, 300, -2, false), 200);
    EXPECT_EQ(GameFormula::GetPhyInjury(tables, 100, 150, -2, true), 1);
    // No row has the level difference 7, so the result is the least injury, with one complaint,
    // though there is no defence at all.
    EXPECT_EQ(GameFormula::GetPhyInjury(tables, 1001, 0, 7, true), 1);
    EXPECT_EQ(takeFailures().size(), 1U);
}

TEST_F(Combat, CareersRestrainByTheAttackersRow)
{
    load<CareerRestrainConfig>(R"(<Item Profess_ID="1" Knife="1" Gas="1.25" Hidden="0.5"/>)");
    // The attacker's career picks the row and the defender's the column: 101 times 1.25 is 126.25,
    // cut to 126.
    EXPECT_EQ(GameFormula::GetCareerRestrainInjury(tables, 101, 1, 3), 126);
    EXPECT_EQ(GameFormula::GetCareerRestrainInjury(tables, 101, 1, 5), 50);
    EXPECT_TRUE(GameFormula::IsCareerRestrainInjury(tables, 1, 3));
    // A factor of exactly 1 does not count as restraining.
    EXPECT_FALSE(GameFormula::IsCareerRestrainInjury(tables, 1, 1));
    // The two errors end differently: an unknown defender career gives 0, while an attacker
    // without a row leaves the injury at 101.
    EXPECT_EQ(GameFormula::GetCareerRestrainInjury(tables, 101, 1, 6), 0);
    EXPECT_EQ(GameFormula::GetCareerRestrainInjury(tables, 101, 2, 1), 101);
    EXPECT_THAT(takeFailures(), ElementsAre("careerB invalide", "careerA invalide"));
}

TEST_F(Combat, RollsIncludeTheirUpperBoundExceptForStuns)
{
    const Random start(42);
    // Draws from a copy to learn the number that start will give next. Each call of state copies
    // start again and so meets the same roll.
    const int roll = Random(start).randInt(0, 9999);
    const auto state = [&](int crit, int dodge) {
        Random random = start;
        return GameFormula::GetTriggerState(crit, dodge, random);
    };
    EXPECT_EQ(state(roll, 0), TriggerState::Crit);
    // Dodge takes the numbers just above crit: with crit at roll - 1 and dodge at 1, the sum still
    // reaches the roll. One less and it falls outside both.
    EXPECT_EQ(state(roll - 1, 1), TriggerState::Dodge);
    EXPECT_EQ(state(roll - 2, 1), TriggerState::Normal);

    Random first = start, second = start;
    // A stun needs a roll strictly below its chance, unlike crit, where an equal roll is enough.
    EXPECT_FALSE(GameFormula::IsVertigo(roll, first));
    EXPECT_TRUE(GameFormula::IsVertigo(roll + 1, second));

    // When both chances together exceed the usual range, the draw runs up to their sum instead.
    // The two generators stay in step only if GetTriggerState draws exactly once, so a second draw
    // would show up in the later rounds.
    for (Random drawn = start, mirror = start; const int crit : {6000, 15000, 30000, 9000, 12000})
        EXPECT_EQ(GameFormula::GetTriggerState(crit, 15000, drawn),
                  mirror.randInt(0, crit + 15000) > crit ? TriggerState::Dodge : TriggerState::Crit);
}

TEST_F(Combat, ASkillGrowsByItsStepsRoundedDown)
{
    // A pair is a base and a step, added for each level above the first. At level 4, NA gives 10 +
    // 3 * 2.5 = 17.5, cut to 17, and IS gives 120 + 3 * 0.5 = 121.5, cut to 121. In UNG the item
    // comes first: 9 needs 1 + 3 * 1.5 = 5.5, so 5 of them.
    load<UniHurtConfig>(
        R"(<Item ID="5" NA="10,2.5" ET="7" AA="40" ET2="10" EV2="100,10" ER2="6" IS="120,0.5" UNG="9,1,1.5|8,2,0"/>)");
    const auto& effects = tables.get<UniEffectConfig>();
    const UniEffectConfigData* skill = effects.GetUniEffectConfigData(5, 4);
    EXPECT_EQ(skill->effect.angerCost, 17);
    EXPECT_EQ(skill->effect.baseDamage, 40);
    EXPECT_EQ(skill->effect.buffs[1].value, 130);
    EXPECT_EQ(skill->fightFactor, 121);
    EXPECT_THAT(skill->neededItems, ElementsAre(RewardItem{9, 5}, RewardItem{8, 2}));
    EXPECT_TRUE(skill->IsUniAddFullTeamHp());
    EXPECT_TRUE(skill->GetUniRangeType());
    EXPECT_EQ(skill->GetSkillAngerState(16), 0);
    EXPECT_EQ(skill->GetSkillAngerState(100), 1);

    // Level 0 lies one step below the base: 10 - 2.5 = 7.5, cut to 7.
    EXPECT_EQ(effects.GetUniEffectConfigData(5, 0)->effect.angerCost, 7);
    // The same pointer comes back after another level was made, so callers may go on holding it.
    EXPECT_EQ(effects.GetUniEffectConfigData(5, 4), skill);
    EXPECT_EQ(effects.GetUniEffectConfigData(0, 0), nullptr);
    EXPECT_EQ(effects.GetUniEffectConfigData(6, 1), nullptr);
    EXPECT_NE(effects.GetUniEffectConfigData(5, 11), nullptr);
    EXPECT_THAT(takeFailures(), ElementsAre("createUniEffectConfigData", "createUniEffectConfigData"));
}

TEST_F(Combat, ASkillsPairsMustBePairs)
{
    const auto& skills = load<UniConfig>(R"(<Item ID="1" G="0"/><Item ID="2" G="1,2|3|4,5"/>)");
    // A lone 0 means no pairs and raises no complaint. The single 3 is reported and skipped, and
    // the pairs on both sides of it are kept.
    EXPECT_THAT(skills.find(1)->G, IsEmpty());
    EXPECT_EQ(skills.find(1)->UER, 1);
    EXPECT_THAT(skills.find(2)->G, ElementsAre(std::pair(1, 2), std::pair(4, 5)));
    EXPECT_THAT(takeFailures(), ElementsAre("tmpIntList invalide"));
}

TEST_F(Combat, AModelTakesItsTimesFromItsAnimations)
{
    // With frames of 0.25 seconds the attack lasts 1 second and the birth 0.75. The file of the
    // head need only exist, so its content does not matter.
    tables.setFile("characterModel/7/7_attack.ani", animation("7_attack", 4));
    tables.setFile("characterModel/7/7_born.ani", animation("7_born", 3));
    tables.setFile("head/7.png", "picture");
    const auto& models = load<CharacterManager>(R"(<Item id="0"/>
        <Item id="7" appearType="1" appearParam="2" phyMode="2" skillMode="1" phyAtkCallBackFrame="3" frameH="200" standPosY="50"/>)");

    const CharacterData& model = *models.GetCharacterDataByModelId(7);
    EXPECT_EQ(model.appearFrameTime, 0.5F);
    EXPECT_EQ(model.appearTime, 0.75F);
    // The row does not claim a skill animation, so the attack's file and its hit frame serve the
    // skill too: frame 3 gives 0.75.
    EXPECT_EQ(model.skillFile, "characterModel/7/7_attack.ani");
    EXPECT_EQ(model.skillHitTime, 0.75F);
    EXPECT_EQ(model.skillTime, 1);
    EXPECT_EQ(model.standRatio, 0.25F);
    EXPECT_EQ(model.headPicture, "head/7.png");
    EXPECT_TRUE(model.glidesForward());
    EXPECT_FALSE(model.glidesBack());

    // A model without a row falls back to row 0.
    EXPECT_EQ(models.GetCharacterDataByModelId(8)->headPicture, "head/0.png");
    EXPECT_EQ(models.GetCharacterDataByHeroId(1), nullptr);
    EXPECT_THAT(takeFailures(), ElementsAre("heroConfigData invalide"));
}

TEST_F(Combat, AModelsTimesAreTheSameReadAtItsFirstLookupAsReadAheadByTheLoading)
{
    constexpr std::string_view kModels = R"(<Item id="0"/>
        <Item id="7" appearType="1" appearParam="2" phyAtkCallBackFrame="3"/>
        <Item id="8" appearType="2" phyAtkCallBackFrame="1" hasSkillAnimation="1" skillCallBackFrame="4" skillMode="1"/>
        <Item id="9" appearType="3" phyAtkCallBackFrame="9" hasSkillAnimation="1" skillCallBackFrame="1"/>)";
    const auto fill = [&](ConfigTables& set) {
        // The number is the count of frames: 8_skill with 6 frames lasts 1.5 seconds.
        const std::map<std::string, std::size_t> frames{{"7_attack", 4}, {"7_born", 3}, {"7_beat", 2}, {"8_attack", 2},
                                                        {"8_skill", 6},  {"8_born", 5}, {"9_born", 2}, {"9_skill", 3}};
        for (const auto& [name, count] : frames)
            set.setFile(fmt::format("characterModel/{0}/{1}.ani", name.substr(0, 1), name), animation(name, count));
        set.setRows<CharacterManager>(kModels);
    };
    // This set has its times read by the loading steps, while the fixture's set is left to read
    // them on demand.
    ConfigTables ahead{ConfigTables::NoFiles{}};
    fill(ahead);
    loadAllTables(ahead);
    fill(tables);
    // A gate takes its leader's head, and no times.
    load<MonsterConfig>(R"(<Item ID="3" F="1" Q="1" M="8"/>)");
    EXPECT_EQ(load<GateConfig>(R"(<Item ID="1" GI="3"/>)").find(1)->headPicture, "head/0.png");
    // Changes the file after the gate was read. Had the gate fetched the times of model 8, the
    // lookup below would still find 1.5 seconds instead of 8 * 0.25 = 2.
    tables.setFile("characterModel/8/8_skill.ani", animation("8_skill", 8));

    const CharacterManager& models = tables.get<CharacterManager>();
    for (const int id : {9, 7, 0})
        EXPECT_EQ(*models.GetCharacterDataByModelId(id), *ahead.get<CharacterManager>().find(id)) << id;
    const CharacterData& read = *models.GetCharacterDataByMonsterId(3);
    EXPECT_EQ(read.skillTime, 2) << "read at the first lookup, after the gate's table";
    EXPECT_EQ(ahead.get<CharacterManager>().find(8)->skillTime, 1.5F);
    EXPECT_EQ(read.appearTime, 1.25F);
    EXPECT_EQ(read.attackHitTime, 0.25F);
    EXPECT_EQ(read.skillHitTime, 1);
    const CharacterData& untimedEntry = *models.find(9);
    // 9_born exists with two frames, but this row's appearType of 3 takes no time from it, unlike
    // types 1 and 2 above.
    EXPECT_EQ(untimedEntry.appearTime, 0);
    EXPECT_EQ(untimedEntry.attackHitTime, 0) << "a frame of an animation that is missing";
    EXPECT_EQ(untimedEntry.skillTime, 0.75F);
    EXPECT_EQ(models.GetCharacterDataByModelId(7)->beatTime, 0.5F);
}

TEST_F(Combat, TheModelsLoadingStepReadsTheTimesOfEveryModel)
{
    tables.setFile("characterModel/7/7_attack.ani", animation("7_attack", 4));
    tables.setRows<CharacterManager>(R"(<Item id="0"/><Item id="7"/>)");
    // Guards the fixed index below: a step added or removed shifts the places, and the position of
    // the models' step must then be checked again.
    ASSERT_EQ(tableLoadingSteps().size(), 71U);
    tableLoadingSteps()[7](tables);
    // Read after the step, the file would give another time.
    tables.setFile("characterModel/7/7_attack.ani", animation("7_attack", 8));
    EXPECT_EQ(tables.get<CharacterManager>().find(7)->attackTime, 1);
    takeFailures();
}

TEST_F(Combat, AGateHoldsItsWavesAndTheHeadOfItsLeader)
{
    // Put in directly as a finished row, so no animation or picture file is needed.
    tables.add<CharacterManager>({.id = 7, .headPicture = "head/7.png"});
    const auto& monsters = load<MonsterConfig>(R"(<Item ID="3" F="1" Q="1" M="7" B="100" UA="2" PD="3" Do="4"/>)");
    EXPECT_EQ(monsters.find(3)->attributes, (HeroAttributeData{.blood = 100, .phyDF = 3, .uniAttack = 2, .dodge = 4}));
    EXPECT_EQ(monsters.find(3)->attackArea, 1);

    // The leader, GI 3, leads through monster 3 and its model 7 to the head. M25 is the fifth
    // place of the second wave, which GetPos counts from 0 as wave 1, place 4.
    const GateConfigData& gate =
        *load<GateConfig>(R"(<Item ID="1" GI="3" M2="4" M25="3" B2="1" B23="halt" DI="11,50;12,50" DP="13,5"/>)")
             .find(1);
    EXPECT_EQ(gate.headPicture, "head/7.png");
    // Counts the waves that hold a monster, so the empty first wave is left out even though the
    // second is in use.
    EXPECT_EQ(gate.GetTotalGroup(), 1);
    EXPECT_EQ(gate.GetPos(1, 3), 4);
    EXPECT_EQ(gate.GetPos(0, 3), -1);
    EXPECT_EQ(gate.waves[1].method, 4);
    EXPECT_THAT(gate.waves[1].lines, ElementsAre("null", "null", "halt", "null", "null"));
    // Drops keep the item's number and leave out what follows the comma.
    EXPECT_THAT(gate.drops, ElementsAre(11, 12));
    EXPECT_EQ(gate.extraDrop, 13);

    const auto& tower = load<TowerCopyConfig>(R"(<Item ID="1" M11="3" M12="4" M19="3" M21="3"/>)");
    // Monster 4 has no row, so it adds nothing to the total and a complaint is logged.
    EXPECT_EQ(tower.find(1)->GetTotalBlood(monsters), 200);
    EXPECT_THAT(takeFailures(), ElementsAre("GetTotalBlood"));
}

TEST_F(Combat, AMonsterOutOfItsRangesOrAnEmptySlotSoughtIsToldWithoutWords)
{
    struct Case {
        const char* item;
        std::size_t failures;
    };
    // Each column is checked by itself, so F at 6 and Q at 0 give two complaints. The row is kept
    // in spite of them.
    const Case cases[] = {
        {R"(<Item ID="1" F="5" Q="1"/>)", 0},
        {R"(<Item ID="1" Q="3"/>)", 1},
        {R"(<Item ID="1" F="6" Q="0"/>)", 2},
        {R"(<Item ID="1" F="2" Q="6"/>)", 1},
    };
    for (const Case& c : cases) {
        const auto& monsters = load<MonsterConfig>(c.item);
        EXPECT_EQ(monsters.find(1)->ID, 1) << c.item;
        EXPECT_EQ(takeFailures(), std::vector<std::string>(c.failures, "")) << c.item;
    }

    // The last case above left monster 1 in the set, so this leader is found and the gate loads
    // without complaint.
    const auto& gates = load<GateConfig>(R"(<Item ID="1" GI="1" M11="3"/>)");
    EXPECT_EQ(gates.find(1)->GetPos(0, 3), 0);
    EXPECT_THAT(takeFailures(), IsEmpty());
    // Monster 0 stands for an empty place, and seeking it is complained about, unlike seeking a
    // monster that is merely absent.
    gates.find(1)->GetPos(0, 0);
    EXPECT_THAT(takeFailures(), ElementsAre(""));

    // A leader without a row costs the gate its picture, not the row itself.
    EXPECT_EQ(load<GateConfig>(R"(<Item ID="2" GI="9" M11="3"/>)").find(2)->headPicture, "");
    EXPECT_THAT(takeFailures(), ElementsAre("monsterConfigData invalide", ""));
}

} // namespace
} // namespace wuxia::test
