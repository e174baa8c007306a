/*
 * Checks how one side of a fight works out its fighters' values, counts buffs, picks targets and
 * is built from configuration rows. A test builds a side, changes it through ChangeByBlood,
 * MetaCorrect or AddBuf, and reads it back through getters whose answers follow the current blood,
 * buffs and formation. The expected numbers rest on the rows in FightTables, so a changed row
 * there shifts them here.
 */
#include "config/CampaignTables.h"
#include "config/ContestTables.h"
#include "tests/fight/FightFixture.h"

namespace wuxia::test {
namespace {

using FightSideInfoTest = FightFixture;

TEST_F(FightSideInfoTest, AddsUpFormationEquipmentInnerArtsAndSpirits)
{
    FightHeroSetup armed = hero();
    armed.equipRates = {.blood = 0.25F, .phyAttack = 0.25F};
    armed.xinfaRates = {.blood = 0.25F, .phyAttack = 0.125F};
    armed.meta = {1, 1, 0, 10, 10};
    FightSideInfo own = side({{0, armed}, {1, hero()}, {4, hero()}}, 0, FightTables::kDoorMethod);

    EXPECT_EQ(own.anger, 25);
    // The rates are summed before they multiply: 1 + 0.25 equipment + 0.125 inner arts + 0.5
    // formation slot = 1.875. The flat 7 and 20 come on top unmultiplied, and 214.5 is cut to 214.
    EXPECT_EQ(own.GetFighterPhyAttack(0), 214); // 100 x 1.875 + 7 + 10 x 2
    EXPECT_EQ(own.fighters[0].blood, 1800);     // (1000 + 10 x 10 + 100) x 1.5
    EXPECT_EQ(own.GetFighterDodge(1), 320);
    EXPECT_EQ(own.GetFighterTenacity(1), 300);
    // The formation's row also holds 999 crit, which must not reach the fighter.
    EXPECT_EQ(own.GetFighterCrit(1), 0);
    EXPECT_EQ(own.GetFighterPhyAttack(4), 100);

    own.ChangeByBlood(4, -5000);
    // Only the 0.5 of the slot goes: 100 x 1.375 + 27 = 164.5. The formation's flat 7 and 20 dodge
    // stay.
    EXPECT_EQ(own.GetFighterPhyAttack(0), 164) << "the slot bonus falls with the born door";
    EXPECT_EQ(own.GetFighterDodge(1), 20);

    // 1800 - 1080 leaves 720, which is 40%, so four of the ten spirits remain. Healing to full and
    // correcting again must not bring them back: 137.5 + 7 + 4 x 2 = 152.5. Full blood stays 1800
    // although fewer spirits are left.
    own.ChangeByBlood(0, -1080);
    own.MetaCorrect(0);
    own.ChangeByBlood(0, 5000);
    own.MetaCorrect(0);
    EXPECT_EQ(own.fighters[0].meta.GetMetaRemain(), 4) << "40% of ten in single precision, and none grow back";
    EXPECT_EQ(own.GetFighterPhyAttack(0), 152);
    EXPECT_EQ(own.fighters[0].blood, 1800);
}

TEST_F(FightSideInfoTest, CountsTheBestAndTheWorstBuffOfAKind)
{
    FightSideInfo own = side({{0, hero()}});
    FightBufManager& bufs = own.fighters[0].bufs;
    // The strongest gain is 50 + 50% of 100 = 100 and the strongest loss 30, so the attack is 170;
    // the second gain of 50 adds nothing. Once the one-round buff runs out, that second gain
    // counts: 100 + 50 - 30 = 120.
    bufs.AddBuf({BufKind::PhyAttack, 50, 0.5F, 1});
    bufs.AddBuf({BufKind::PhyAttack, 50, 0, 2});
    bufs.AddBuf({BufKind::PhyAttack, -30, 0, 2});
    bufs.AddBuf({BufKind::Dodge, 11, 0, 1});
    // A rate of -2 would take 1000 to -1000, but full blood stops at 1.
    bufs.AddBuf({BufKind::FullBlood, 0, -2, 1});
    bufs.AddBuf({BufKind::Blood, -500, 0, 1});
    EXPECT_EQ(own.GetFighterPhyAttack(0), 170);
    EXPECT_EQ(own.GetFighterDodge(0), 11);
    EXPECT_EQ(own.GetFighterFullBlood(0), 1);
    EXPECT_EQ(bufs.GetMaxSubBufValue(BufKind::Blood, 1000), 0);
    bufs.DecresseEffRound();
    EXPECT_EQ(own.GetFighterPhyAttack(0), 120);
}

TEST_F(FightSideInfoTest, PicksTargetsByRange)
{
    FightSideInfo enemy = side({{1, hero()}, {3, hero(500)}, {5, hero(4000)}, {6, hero(500)}, {7, hero(4000)}}, 0,
                               FightTables::kDoorMethod);
    // Slot 1 dies, so the front row is empty and the middle row answers for FrontRow too. Slot 5
    // keeps about a quarter of its blood, the lowest share, though slots 3 and 6 have less in
    // absolute terms.
    enemy.ChangeByBlood(1, -5000);
    enemy.ChangeByBlood(5, -3000);

    using enum TargetRange;
    const std::tuple<TargetRange, int, SlotList> cases[] = {
        {FrontOne, 1, {3}},     {FrontOne, 8, {5}},   {BackOne, 2, {7}},      {FrontRow, 0, {3, 5}},
        {MiddleRow, 0, {3, 5}}, {BackRow, 0, {6, 7}}, {All, 0, {3, 5, 6, 7}}, {LeastBlood, 2, {3}},
        {MostBlood, 0, {7}},    {BornDoor, 2, {5}},   {Self, 8, {8}},         {LowestBloodShare, 0, {5}},
        {Line, 0, {3, 6}},      {Line, 4, {7}},
    };
    Random random(1);
    for (const auto& [range, reference, expected] : cases)
        EXPECT_EQ(enemy.GetTarget(range, reference, random), expected)
            << static_cast<int>(range) << " from " << reference;
    // Ranges without chance must draw nothing, so the generator still equals a fresh one of the
    // same seed.
    EXPECT_EQ(random, Random(1));

    // A second generator with the same seed foretells the draw among the four living fighters.
    const int drawn = enemy.GetAll()[Random(1).randInt(0, 3)];
    EXPECT_EQ(enemy.GetTarget(RandomOne, 0, random), SlotList{drawn});
    EXPECT_EQ(FightSideInfo::GetAtkTargetPos(FrontRow, {3, 5}), 4);
    EXPECT_THAT(enemy.GetTarget(TargetRange{14}, 0, random), IsEmpty());
    EXPECT_THAT(log.failedChecks(), ElementsAre("rangeType invalide"));
    log.clear();
}

TEST_F(FightSideInfoTest, TheRowAfterTheBackOrNoRowIsTheFront)
{
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 1}, {1, 2}, {2, 0}, {3, 0}, {-5, 0}};
    for (const auto& [row, next] : cases)
        EXPECT_EQ(FightSideInfo::NextRow(row), next) << row;
}

TEST_F(FightSideInfoTest, BuildsMonstersAndTheBossFromTheirRows)
{
    tables.add<MonsterConfig>(
        {.ID = 7, .career = 2, .level = 9, .attributes = {.blood = 300, .phyAttack = 40}, .attackArea = 2});
    GateConfigData gate;
    // The list holds monster ids by slot, and 0 leaves a slot empty.
    gate.waves[0] = {FightTables::kDoorMethod, {7, 7, 0, 0, 7}};
    gate.waves[1] = {FightTables::kPlainMethod, {7}};
    const std::vector<FightSideInfo> waves = gateWaves(tables, gate);
    ASSERT_EQ(waves.size(), 2U);
    EXPECT_EQ(waves[0].GetFighterPhyAttack(0), 40) << "formations do not help monsters";
    EXPECT_EQ(waves[0].fighters[0].base.reach, AttackReach::Far);

    TowerCopyConfigData tower;
    tower.waves[0] = gate.waves[0];
    EXPECT_THAT(towerWaves(tables, tower)[0].bloodBySlot(), ElementsAre(300, 300, 0, 0, 300, 0, 0, 0, 0));
    // The third argument is the blood left by slot: 0 keeps a monster out altogether, and 999 is
    // cut to the full 300.
    const FightSideInfo again = towerWaves(tables, tower, {120, 0, 0, 0, 999})[0];
    EXPECT_THAT(again.bloodBySlot(), ElementsAre(120, 0, 0, 0, 300, 0, 0, 0, 0));
    EXPECT_FALSE(again.fighters[1].valid);
    EXPECT_EQ(again.fighters[0].base.reach, AttackReach::Near);

    // Pos counts from 1, so 5 is slot 4. The boss enters with the 4000 it has left, while its full
    // blood stays 9000.
    tables.add<BossConfig>({.level = 3, .attributes = {.blood = 9000}, .Pos = 5});
    const FightSideInfo boss = bossSide(tables, 3, 4000);
    EXPECT_EQ(boss.fighters[4].blood, 4000);
    EXPECT_EQ(boss.GetFighterFullBlood(4), 9000);
}

} // namespace
} // namespace wuxia::test
