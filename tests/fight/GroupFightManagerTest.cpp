/*
 * Plays whole fights step by step and checks what each step does to blood, anger, buffs, turns and
 * the record. A test starts a fight from a setup, calls step to let one row act, and compares the
 * described action with the state of both sides afterwards. Automatic skills are paid for before
 * the first row acts, so anger expected after a step already includes that cost. Each start
 * replaces the fight, which lets one test run several cases.
 */
#include "tests/fight/FightFixture.h"

namespace wuxia::test {
namespace {

using GroupFightManagerTest = FightFixture;
using testing::_;

// Stands in for the screen, so that a test can state which notices the fight sends and to which
// side they belong.
struct Screen : FightListener {
    MOCK_METHOD(void, SetShowReadyForSkill, (FightSide, int), (override));
    MOCK_METHOD(void, SetShowReadyForSpeSkill, (FightSide, int), (override));
    MOCK_METHOD(void, ChangeAngerValue, (int), (override));
    virtual ~Screen() = default;
};

TEST_F(GroupFightManagerTest, APlainAttackHurtsAndAngersByItsTrigger)
{
    struct Case {
        int crit, dodge;
        bool stunned, pve;
        TriggerState trigger;
        int hurt, ownAnger, otherAnger;
    };
    // Two levels ahead: 101 x 120% - 20 = 101, doubled for a crit before the career adds half.
    const Case cases[] = {
        {0, 0, false, true, TriggerState::Normal, 151, 11, 8},
        {kCertain, 0, false, true, TriggerState::Crit, 303, 22, 9},
        {0, kCertain, false, true, TriggerState::Dodge, 0, 1, 11},
        {0, kCertain, true, true, TriggerState::Normal, 151, 11, 8},
        {0, 0, false, false, TriggerState::Normal, 45, 11, 8},
    };
    for (const Case& c : cases) {
        FightSetup setup{side({{0, hero(1000, 101)}}), {side({{0, hero(1000, 0, 2)}})}, {.pve = c.pve}};
        setup.left.fighters[0].base.values.crit = c.crit;
        FighterInfo& target = setup.waves[0].fighters[0];
        target.base.level = 8;
        target.base.values.phyDF = 20;
        target.base.values.dodge = c.dodge;
        // A stunned target cannot dodge, so even a certain dodge ends as a plain hit with the same
        // 151.
        if (c.stunned)
            target.bufs.AddBuf({BufKind::Stun, 0, 0, 1});
        start(setup);

        EXPECT_THAT(step().hurts, ElementsAre(FieldsAre(0, c.trigger, c.hurt, _, c.hurt != 0)));
        EXPECT_EQ(fight->right().fighters[0].blood, 1000 - c.hurt);
        EXPECT_EQ(fight->left().anger, c.ownAnger);
        EXPECT_EQ(fight->right().anger, c.otherAnger);
    }
}

TEST_F(GroupFightManagerTest, SidesAlternateRowByRowAndTheRightWinsOnTime)
{
    const FightHeroSetup idle = hero(100'000, 0);
    // The right has the higher first-attack value, 5 against 4, and opens both rounds. Its only
    // row is then spent, so the left's three rows follow one another: slots 0 and 2 together, then
    // 4, then 8.
    start({side({{0, idle}, {2, idle}, {4, idle}, {8, idle}}), {side({{7, idle}})}, {}, firstToAttack(4, 5)});
    std::string turns;
    for (int i = 0; i < 5; ++i) {
        step();
        turns += fmt::format(" {}{}", group().round(), group().GetAtkSide() == kLeftSide ? 'L' : 'R');
        for (const FightDescribed& action : group().actions())
            turns += std::to_string(action.attacker);
    }
    EXPECT_EQ(turns, " 1R7 1L02 1L4 1L8 2R7");
    EXPECT_EQ(group().roundAnger(kLeftSide), 3);
    // A tie lets the left begin.
    EXPECT_EQ(firstToAttack(5, 5), kLeftSide);

    // With no attack and 100'000 blood nobody falls, so the fight runs into its limit of 50
    // rounds, which counts as a loss for the left.
    fight->playToEnd();
    EXPECT_EQ(fight->GetWinerSide(), kRightSide);
    EXPECT_EQ(fight->record().GetTotalRound(), 50);
}

TEST_F(GroupFightManagerTest, ASkillStrikesStunsWeakensAndBuffs)
{
    // In order: cost 30, range 3 (the front row), flat damage 50, 150% of the plain attack, 50% of
    // the skill attack, no stun range of its own, a certain stun of one round, and three buffs. A
    // buff gives kind, value, rate, rounds, side and range.
    FightHeroSetup master = caster({30,
                                    3,
                                    50,
                                    15000,
                                    5000,
                                    0,
                                    10000,
                                    1,
                                    {{{3, 10, 5000, 2, 2, 0}, {1, 0, 2000, 1, 1, 11}, {10, 40, 0, 1, 1, 6}}}});
    master.attributes.uniAttack = 61;
    FightHeroSetup guard = hero();
    guard.attributes.uniDF = 30;
    guard.attributes.phyDF = 40;
    FightSideInfo left = side({{0, master}, {8, hero()}}, 30);
    left.fighters[0].blood = left.fighters[8].blood = 500;
    start(left, side({{0, guard}, {2, hero()}, {4, hero()}}));

    const FightDescribed cast = step();
    EXPECT_EQ(cast.kind, AttackKind::Unique);
    // Slot 2 loses 50 + 150 + 30 = 230, the 30 being half of 61 cut down. Slot 0 subtracts its 30
    // skill defence and loses 200; its plain defence of 40 does not count here.
    EXPECT_THAT(fight->right().bloodBySlot(), ElementsAre(800, 0, 770, 0, 1000, 0, 0, 0, 0)) << "50 + 150 + 30";
    EXPECT_EQ(fight->right().GetFighterPhyDF(0), 10) << "an enemy's slot weakens: 40 - 10 - 50%";
    EXPECT_EQ(fight->left().GetFighterPhyAttack(0), 120) << "its own turn does not use the buff up";
    // The heal asks for range 6, everyone, but takes the range of the first buff for the own side,
    // 11, which is the caster alone. Slot 8 therefore stays at 500.
    EXPECT_THAT(fight->left().bloodBySlot(), ElementsAre(540, 0, 0, 0, 0, 0, 0, 0, 500))
        << "the first slot aims for all";
    EXPECT_EQ(fight->left().anger + fight->right().anger, 0);

    // The victim loses its turn, and that lost turn also uses up the stun.
    EXPECT_EQ(step().kind, AttackKind::None);
    EXPECT_FALSE(fight->right().fighters[0].Check(FighterCheck::Stunned));
    // Slot 8, then the right's slot 4, then the caster's second turn, at which its 20 attack runs
    // out.
    const FightDescribed next = step(3);
    EXPECT_THAT(next.turnEffects, IsEmpty()) << "a heal of one round is not kept";
    EXPECT_THAT(next.expiredBufs, ElementsAre(FieldsAre(BufKind::PhyAttack, -20)));
}

TEST_F(GroupFightManagerTest, AStunWithoutDamageWeakensOnlyThoseItStuns)
{
    for (const auto& [chance, attack] : {std::pair{0, 100}, {10000, 70}}) {
        // The buff names range 6, yet it reaches only those the stun has caught: with a chance of
        // 0 slot 8 keeps 100 attack, with 10000 it drops to 70.
        const SkillEffect spell{
            .stunRange = 6, .stunChance = chance, .stunRounds = 1, .buffs = {{{1, 30, 0, 2, 2, 6}}}};
        start(side({{0, caster(spell)}}), side({{0, hero()}, {8, hero()}}));
        EXPECT_THAT(step().hurts, IsEmpty());
        EXPECT_EQ(fight->right().GetFighterPhyAttack(8), attack);
        EXPECT_EQ(fight->right().fighters[8].Check(FighterCheck::Stunned), chance != 0);
    }

    start(side({{0, caster({.stunRange = 14, .stunChance = 10000, .stunRounds = 1})}}), side({{0, hero()}}));
    EXPECT_THAT(step().bufs, IsEmpty());
    EXPECT_THAT(log.failedChecks(), ElementsAre("rangeType invalide", "targetCount invalide"));
    log.clear();
}

TEST_F(GroupFightManagerTest, FullBloodBuffsRaiseTheBloodOnlyByWhatIsNew)
{
    // Only the highest full-blood buff counts. 200 raises the blood to 1200, 300 adds the missing
    // 100, and the later 100 adds nothing.
    const auto buff = [&](int value) { return caster({.buffs = {{{9, value, 0, 1, 1, 6}}}}); };
    start(side({{0, buff(200)}, {1, buff(300)}, {2, buff(100)}}), side({{0, hero()}}));
    step();
    EXPECT_EQ(fight->left().fighters[0].blood, 1300);
    EXPECT_EQ(group().actions()[1].bufs[0].immediate, 100);
    EXPECT_EQ(group().actions()[2].bufs[0].immediate, 0);
}

TEST_F(GroupFightManagerTest, ThoseWhoFallGetBackTheAngerOfAnUnusedSkill)
{
    const FightHeroSetup paying = caster({40, 1});
    start(side({{0, hero(1000, 5000)}}), side({{0, paying}, {8, hero()}}, 50));
    EXPECT_THAT(step().otherRefunds, ElementsAre(FieldsAre(0, 40)));
    // 50 - 40 paid + 8 for being hit + 40 returned = 58.
    EXPECT_EQ(fight->right().anger, 58);

    // Poison takes 60% at once and the rest at the victim's turn.
    start(side({{0, caster({.buffs = {{{12, 0, 6000, 2, 2, 1}, {11, 4, 0, 1, 2, 1}}}})}}),
          side({{0, paying}, {8, hero()}}, 50));
    EXPECT_EQ(step().otherAnger, -4);
    const FightDescribed last = step();
    // The effect reports the full 600 although only 400 blood was left.
    EXPECT_THAT(last.turnEffects, ElementsAre(FieldsAre(BufKind::Blood, -600)));
    EXPECT_EQ(last.kind, AttackKind::None);
    EXPECT_THAT(last.ownRefunds, ElementsAre(FieldsAre(0, 40)));
    // 50 - 40 paid - 4 drained + 40 returned = 46.
    EXPECT_EQ(fight->right().anger, 46);
}

TEST_F(GroupFightManagerTest, AutomaticSkillsFollowPriorityNeedAndChance)
{
    const auto chance = [&](std::array<int, 4> chances) { return caster({10, 1}, 5, {.autoChances = chances}); };
    const FightHeroSetup healer = caster({.angerCost = 10, .buffs = {{{10, 50, 0, 1, 1, 6}}}});
    struct Case {
        const char* what;
        FightHeroSetup first, second;
        int firstBlood, angerLeft;
    };
    // All cases begin with 75 anger, so what is left shows who paid: 55 means the 20 was paid and
    // the 60 could no longer be. 75 falls into the third chance band. A heal is wanted below 70%
    // blood, hence 699 of 1000 against 700.
    const Case cases[] = {
        {"the lower priority pays first", caster({60, 1}, 1), caster({20, 1}, 0), 1000, 55},
        {"who cannot pay blocks the rest", caster({80, 1}, 0), caster({10, 1}, 1), 1000, 75},
        {"except by chance", caster({80, 1}, 5), chance({0, 0, 10001, 0}), 1000, 65},
        {"only the band of the anger counts", chance({10001, 10001, 0, 10001}), caster({10, 1}, 6), 1000, 75},
        {"nobody needs healing", healer, hero(), 700, 75},
        {"somebody does", healer, hero(), 699, 65},
    };
    for (const Case& c : cases) {
        // The right side pays before the left's first row acts, and is not touched by it.
        FightSideInfo right = side({{0, c.first}, {1, c.second}}, 75);
        right.fighters[0].blood = c.firstBlood;
        start(side({{0, caster({})}}), right);
        step();
        EXPECT_EQ(fight->right().anger, c.angerLeft) << c.what;
    }
}

TEST_F(GroupFightManagerTest, ThePlayerAndTheScreenTakePart)
{
    // A strict mock fails on a call that no expectation covers. UseSkill runs before the
    // expectations are set, so it must send no notice, and the right side's payment must not reach
    // the anger bar.
    testing::StrictMock<Screen> screen;
    FightSideInfo left = side({{0, caster({30, 1}, 0, {.restRounds = 0})}, {1, caster({25, 1}, 1)}}, 60);
    start({left, {side({{0, caster({5, 1})}}, 5)}}, &screen);

    EXPECT_EQ(group().UseSkill(kLeftSide, 0), 30);
    EXPECT_FALSE(group().CanUseSkill(kLeftSide, 0));
    EXPECT_FALSE(group().CanUseSkill(kLeftSide, 9));
    EXPECT_CALL(screen, SetShowReadyForSkill(kLeftSide, 1));
    EXPECT_CALL(screen, ChangeAngerValue(-25));
    EXPECT_CALL(screen, SetShowReadyForSkill(kRightSide, 0));
    EXPECT_EQ(step().kind, AttackKind::Unique);
}

TEST_F(GroupFightManagerTest, SkillsComeAtTheirIntervals)
{
    const auto kindsOver = [&](const FightHeroSetup& fighter, int rounds) {
        start(side({{0, fighter}}), side({{0, hero(100'000, 0)}}));
        std::string kinds;
        for (; rounds > 0; --rounds, step())
            kinds += "PUSC-"[static_cast<int>(step().kind)];
        return kinds;
    };
    EXPECT_EQ(kindsOver(caster({0, 1}, 0, {.restRounds = 1}), 7), "UPPUPUP");

    FightHeroSetup gifted = hero();
    gifted.special = tables.addSkill({0, 1});
    // The special first comes in round 7 - grade, so grade 5 has it in round 2, and it returns
    // four rounds later. Grade 2 never gets it.
    for (const auto& [grade, kinds] : {std::pair{2, "PPPPPPP"}, {3, "PPPSPPP"}, {4, "PPSPPPS"}, {5, "PSPPPSP"}}) {
        gifted.grade = grade;
        EXPECT_EQ(kindsOver(gifted, 7), kinds);
    }

    // The grade is still 5 from the loop: an opening strike, a plain round 1, then the usual
    // special in round 2.
    gifted.special = tables.addSkill({0, 1}, {}, {.SUF = 1});
    EXPECT_EQ(kindsOver(gifted, 3), "SPS");
    EXPECT_EQ(group().round(), 2) << "the opening round does not count";
    // The opponent has no opening skill, so it is recorded as doing nothing in that round.
    EXPECT_EQ(fight->record().GetRecord().waves[0].steps[1].actions[0].attack, msg::AttackCode::None);
}

TEST_F(GroupFightManagerTest, ACombinationTakesItsAssistorsTurns)
{
    FightHeroSetup leader = hero();
    leader.priority = 0;
    // The two assistors are slots 1 and 5; slot 8 is not drawn in. Slot 1 shares the leader's row,
    // and its own action comes out as None.
    leader.unique = tables.addSkill({10, 1, 1}, {.combinationKind = 2}, {.combination = {50, 1, 777}});
    start(side({{0, leader}, {1, hero()}, {5, hero()}, {8, hero()}}, 50), side({{0, hero()}}));
    const FightDescribed strike = step();
    EXPECT_EQ(strike.kind, AttackKind::Combination);
    EXPECT_THAT(strike.assistors, ElementsAre(1, 5));
    EXPECT_EQ(strike.hurts.at(0).hurt, 777);
    EXPECT_EQ(group().actions()[1].kind, AttackKind::None);

    // One companion is too few, so the leader falls back on its own skill.
    start(side({{0, leader}, {1, hero()}}, 50), side({{0, hero()}}));
    EXPECT_EQ(step().kind, AttackKind::Unique);
}

TEST_F(GroupFightManagerTest, TheLeftSideCarriesItsStateFromWaveToWave)
{
    const FightSideInfo weak = side({{0, hero(150, 30)}});
    start({side({{0, hero()}}), {weak, side({{0, hero(5000, 5000)}}), weak}});
    // Two blows of 100 fell the 150 blood, and the enemy's single blow in between takes 30. The
    // anger is hit, being hit, new round, hit.
    step(3);
    EXPECT_EQ(fight->GetCurGroup(), 2);
    EXPECT_EQ(fight->Logic(), FightStep::Appear);
    EXPECT_EQ(group().round(), 1);
    EXPECT_EQ(fight->left().fighters[0].blood, 970);
    EXPECT_EQ(fight->left().anger, 11 + 8 + 3 + 11);

    // The second wave kills the left in its first turn, so the third is never reached, and further
    // calls keep returning End.
    step(2);
    EXPECT_EQ(fight->Logic(), FightStep::End);
    EXPECT_EQ(fight->Logic(), FightStep::End);
    EXPECT_EQ(fight->GetWinerSide(), kRightSide);
    EXPECT_EQ(fight->GetCurGroup(), 2);
}

} // namespace
} // namespace wuxia::test
