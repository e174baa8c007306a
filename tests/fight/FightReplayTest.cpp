/*
 * Checks that a recorded fight, once encoded and read back, plays again as it was first computed,
 * and that damaged or odd records are either refused or played to an end. A test gets its bytes
 * from a computed fight or from hand-written steps, parses them into a FightReplay and puts that
 * into a FightSetup, which makes the engine follow the record instead of rolling. The sides in the
 * setup must match the record's view: for a swapped record they are exchanged and the first
 * attacker is turned as well. Refusals are logged as failed checks, so tests that expect them
 * clear the log before the fixture looks at it.
 */
#include "fight/FightLog.h"
#include "fight/timeline/Timeline.h"
#include "tests/fight/FightFixture.h"

namespace wuxia::test {
namespace {

class FightReplayTest : public FightFixture {
protected:
    // Gives no value for a record that is refused; the reason is then found in the log. With
    // swapped set, the record is read as seen from its right side.
    static std::optional<FightReplay> parse(const Body& body, bool swapped = false, FightLog* text = nullptr)
    {
        utilNet::MessageIn in(body);
        return SetQunYingFightRecord(in, swapped, text);
    }

    static Body bodyOf(const Fight& played) { return msg::encode(msg::ReplayBody{{}, played.record().GetRecord()}); }

    static Body bodyOf(std::vector<msg::RecordedStep> steps)
    {
        // The steps share a single entry, however many rounds they span; the engine counts the
        // rounds itself while it plays.
        return msg::encode(msg::ReplayBody{.record = {{{1, 1, std::move(steps)}}}});
    }

    /// Slot 0 of side 1 strikes slot 0 of side 2.
    static msg::RecordedStep blow(msg::AttackCode attack = msg::AttackCode::Plain)
    {
        // The 123 is the blood that the target keeps, not the damage. The engine works out the
        // hurt number apart from it: in the world boss test this same fall from 1000 to 123 shows
        // a hurt of 150 or 100, depending on the rules.
        return {1, {{1, 1000, attack, 1, {}, {{2, 1, 1, 123}}}}};
    }

    /// Plays to the end, and gives every hurt number.
    static std::vector<int> hurtsOf(Fight& played)
    {
        std::vector<int> hurts;
        // The actions are collected after every step, because the group holds those of the current
        // step only.
        while (played.Logic() != FightStep::End) {
            const GroupFightManager& group = played.GetGroupFightManager();
            for (const FightDescribed& action : group.actions()) {
                for (const FightHurtData& hurt : action.hurts)
                    hurts.push_back(hurt.hurt);
            }
            for (const FightSideInfo* info : {&played.left(), &played.right()}) {
                // Holds after every step for both sides: anger and rounds stay in their limits,
                // and no blood is negative or above the fighter's full blood. The slots are folded
                // into one flag, so a broken step reports once for a side.
                bool sound = info->anger >= 0 && info->anger <= kMaxAnger && group.round() <= kLastRound;
                for (int slot = 0; slot < kSlotCount; ++slot)
                    sound &= info->fighters[slot].blood >= 0 &&
                             info->fighters[slot].blood <= info->GetFighterFullBlood(slot);
                EXPECT_TRUE(sound);
            }
        }
        return hurts;
    }

    FightSetup randomDuel(Random& random, int blood = 1200) const
    {
        // Braces evaluate their parts from left to right, so the draws come in a fixed order and
        // the same seed gives the same duel everywhere.
        return {tables.randomSide(random, random.randInt(1, 5), blood),
                {tables.randomSide(random, random.randInt(1, 5), blood)},
                FightRules::duel(),
                kBothSides[random.randInt(0, 1)]};
    }
};

/// How each kind of fight is set up, encoded and read back.
struct FightKind {
    const char* name;
    FightRules rules;
    // The upper bound; each fight draws its number of waves from 1 to this. A swapped kind has to
    // stay at 1, because the test exchanges the left side with the first wave alone.
    int waves = 1;
    /// Watched by the player on the record's right, as melee details and arena reports of others may be.
    bool swapped = false;
    /// The world boss: a side with a great deal of blood, whose record travels with its blood.
    bool boss = false;
};

const FightKind kFightKinds[] = {
    {"gate", FightRules::campaign(), 3},    {"tower", FightRules::campaign(), 2},
    {"arena", FightRules::duel()},          {"boss", FightRules::bossAttack(1.5F), 1, false, true},
    {"melee", FightRules::duel(), 1, true}, {"arena replay", FightRules::duel(), 1, true},
};

TEST_F(FightReplayTest, ThousandsOfFightsOfEveryKindReplayAsTheyWereComputed)
{
    // One generator with a fixed seed feeds the skills and the setups of all kinds in turn, so
    // adding a draw or a kind changes the fights that come after it.
    Random random(5);
    tables.addRandomSkills(random, 200);
    for (const FightKind& kind : kFightKinds) {
        int timeouts = 0;
        // The first failure stops the loop, for later kinds too. Their timeout counts then stay at
        // 0, so only the first report is worth reading.
        for (int seed = 0; seed < 1500 && !HasFailure(); ++seed) {
            SCOPED_TRACE(fmt::format("{}, seed {}", kind.name, seed));
            // Two seeds in a hundred get so much blood that the fight may run out of rounds: 30 of
            // the 1500, of which more than 5 have to do so. For the boss only the enemy gets it,
            // in every fight, while the left keeps 1200.
            const int blood = kind.boss || seed % 100 < 2 ? 100'000 : 1200;
            FightSetup setup{.left = tables.randomSide(random, random.randInt(1, 5), kind.boss ? 1200 : blood),
                             .rules = kind.rules,
                             .firstAttack = kBothSides[random.randInt(0, 1)]};
            for (int wave = random.randInt(1, kind.waves); wave > 0; --wave)
                setup.waves.push_back(tables.randomSide(random, kind.boss ? 1 : random.randInt(1, 5), blood));
            // The setup is copied into the fight, since its sides serve again for the replay.
            Fight computed(tables, setup, Random(seed));
            const std::vector<int> hurts = hurtsOf(computed);
            timeouts += computed.record().GetTotalRound() == kLastRound;

            const msg::ReplayBody encoded{{}, computed.record().GetRecord()};
            const Body body = kind.boss ? msg::encode(msg::BossReplayBody{blood, 0, 0, encoded}) : msg::encode(encoded);
            // The engine's turn order, as the record's first side sees it.
            if (kind.swapped)
                std::swap(setup.left, setup.waves[0]);
            // Turned together with the sides; otherwise the engine would give the first turn to
            // the wrong one.
            setup.firstAttack = ChangeByMySide(setup.firstAttack, kind.swapped);
            utilNet::MessageIn in(body);
            setup.replay = kind.boss ? SetBossFightRecord(in) : SetQunYingFightRecord(in, kind.swapped);
            ASSERT_TRUE(setup.replay);
            Fight replayed(tables, setup, Random(seed));
            // Copied before the first step and compared after the last: a replay must not draw a
            // single number, or chance would have a say beside the record.
            const Random untouched = replayed.GetGroupFightManager().random();

            // Equal bloods would not prove this, because the record dictates them while the engine
            // works out the hurt numbers anew.
            EXPECT_EQ(hurtsOf(replayed), hurts);
            // The right side wins a fight that runs out of rounds, whichever way it is watched.
            const bool timedOut = computed.record().GetTotalRound() == kLastRound && !computed.left().IsAllDead() &&
                                  !computed.right().IsAllDead();
            // A timeout is the one outcome that does not turn with the view: the replay's right
            // side wins even when that is the computed fight's left.
            EXPECT_EQ(replayed.GetWinerSide(),
                      timedOut ? kRightSide : ChangeByMySide(computed.GetWinerSide(), kind.swapped));
            EXPECT_EQ(replayed.record().GetTotalRound(), computed.record().GetTotalRound());
            EXPECT_EQ((kind.swapped ? replayed.right() : replayed.left()).bloodBySlot(), computed.left().bloodBySlot());
            EXPECT_EQ((kind.swapped ? replayed.left() : replayed.right()).bloodBySlot(),
                      computed.right().bloodBySlot());
            EXPECT_EQ(replayed.GetGroupFightManager().random(), untouched);
            // A swapped replay has its sides exchanged, so its own record cannot be expected to
            // match byte for byte.
            EXPECT_TRUE(kind.swapped || bodyOf(replayed) == bodyOf(computed));
        }
        EXPECT_GT(timeouts, 5) << kind.name;
    }
}

TEST_F(FightReplayTest, ADamagedRecordIsRefusedWithItsReason)
{
    // Each entry spoils one field of a valid blow. Positions run from 1 to 9, so 0 and 10 are the
    // nearest ones outside; a target on side 1 is refused because the actor stands there itself.
    const std::pair<void (*)(msg::RecordedStep&), const char*> cases[] = {
        {[](msg::RecordedStep& step) { step.side = 3; }, "no side"},
        {[](msg::RecordedStep& step) { step.actions[0].position = 0; }, "an actor stands outside"},
        {[](msg::RecordedStep& step) { step.actions[0].assistors = {10}; }, "an actor stands outside"},
        {[](msg::RecordedStep& step) { step.actions[0].touched[0].position = 10; }, "a target stands outside"},
        {[](msg::RecordedStep& step) { step.actions[0].touched[0].side = -1; }, "a target stands outside"},
        {[](msg::RecordedStep& step) { step.actions[0].touched[0].side = 1; }, "has no enemy"},
        {[](msg::RecordedStep& step) { step.actions.clear(); }, "no action"},
    };
    for (const auto& [damage, reason] : cases) {
        msg::RecordedStep step = blow();
        damage(step);
        EXPECT_FALSE(parse(bodyOf({step}))) << reason;
        EXPECT_TRUE(log.contains(reason)) << reason;
        log.clear();
    }
    // Cuts the record by one byte at a time, down to an empty body, and each length must be
    // refused. The log is cleared after every pass, so a message left from a longer body cannot
    // satisfy the check.
    for (Body body = bodyOf({blow()}); !body.empty(); log.clear()) {
        body.pop_back();
        EXPECT_FALSE(parse(body));
        EXPECT_TRUE(log.contains("cut short"));
    }
}

TEST_F(FightReplayTest, WhateverIsAcceptedOfAScrambledRecordPlaysToAnEnd)
{
    Random random(9);
    tables.addRandomSkills(random, 50);
    const AnimationTimes times{[](std::string_view) { return 1.0F; }, [](std::string_view) { return 0.5F; }};
    int accepted = 0;
    for (int seed = 0; seed < 300; ++seed) {
        FightSetup setup = randomDuel(random);
        Fight computed(tables, setup, Random(seed));
        computed.playToEnd();
        Body body = bodyOf(computed);
        // The drawn values are small because those can pass for sides, slots and counts and get
        // beyond the parser; -1 becomes the byte 255.
        for (int i = 0; i < 3; ++i)
            body[random.randInt(0, static_cast<int>(body.size()) - 1)] =
                static_cast<std::uint8_t>(random.randInt(-1, 9));

        FightLog text;
        // Every third record is played by other sides than those that wrote it, so it may name
        // slots that are empty or skills that nobody has.
        if (seed % 3 == 0)
            setup = randomDuel(random);
        if (!(setup.replay = parse(body, false, &text)))
            continue;
        ++accepted;
        Fight replayed(tables, setup, Random(), {.log = &text});
        // Each step is also turned into its timeline, which has to cope with the same odd data as
        // the engine.
        while (replayed.Logic() != FightStep::End)
            describeStep(replayed, times);
        EXPECT_LE(replayed.record().GetTotalRound(), kLastRound);
    }
    // Without this the test would still pass if the parser refused nearly everything and hardly a
    // fight were played.
    EXPECT_GT(accepted, 50);
    // The refused records have left failed checks in the log, which the fixture would otherwise
    // report.
    log.clear();
}

TEST_F(FightReplayTest, TheRecordHasTheLastWordAndEndsTheFightWhenItRunsDry)
{
    msg::RecordedStep both = blow();
    // Both marks are set on one hit, and the kind of attack decides which one counts: a plain blow
    // is dodged, a unique one is a crit.
    both.actions[0].touched[0].dodged = both.actions[0].touched[0].crit = 1;
    start({.left = side({{0, hero()}, {1, hero()}}), .waves = {side({{0, hero()}})}, .replay = parse(bodyOf({both}))});
    EXPECT_EQ(step().hurts.at(0).trigger, TriggerState::Dodge);
    // The recorded blood stands although the hit counts as dodged.
    EXPECT_EQ(fight->right().fighters[0].blood, 123);
    EXPECT_EQ(fight->left().fighters[1].blood, 1000);
    // The record is spent after its one step. The enemy still has 123 blood, so the left side does
    // not win, although both its heroes are alive.
    EXPECT_EQ(fight->GetWinerSide(), kRightSide);

    both.actions[0].attack = msg::AttackCode::Unique;
    start({.left = side({{0, caster({99, 1})}}), .waves = {side({{0, hero()}})}, .replay = parse(bodyOf({both}))});
    EXPECT_EQ(step().hurts.at(0).trigger, TriggerState::Crit);
}

/// What the engine would not have written harms nothing, and is played as it stands: a target listed twice (its last
/// blood stands), a step of more actors than a row holds (one queue of actions), a negative blood, and a first step
/// of the side that the engine does not let open.
TEST_F(FightReplayTest, ARecordThatTheEngineWouldNotHaveWrittenIsPlayedAsItStands)
{
    msg::RecordedStep twice = blow();
    // The same target again, with another blood: the first entry says 123, this one -5, and the
    // later one counts.
    twice.actions[0].touched.push_back({2, 1, 1, -5});
    msg::RecordedStep crowded = blow();
    // Four equal actions in one step come back from the parser as four steps of the replay, one
    // for each.
    crowded.actions.resize(4, crowded.actions[0]);
    const msg::RecordedStep rightOpens{2, {{1, 1000, msg::AttackCode::Plain, 1, {}, {{1, 1, 1, 123}}}}};
    const struct {
        const char* name;
        msg::RecordedStep step;
        std::size_t entries;
        int rightBlood;
        int leftBlood;
    } cases[] = {
        {"twice", twice, 1, -5, 1000}, {"crowded", crowded, 4, 123, 1000}, {"right opens", rightOpens, 1, 1000, 123}};
    for (const auto& [name, recorded, entries, rightBlood, leftBlood] : cases) {
        SCOPED_TRACE(name);
        std::optional<FightReplay> replay = parse(bodyOf({recorded}));
        ASSERT_TRUE(replay);
        EXPECT_EQ(replay->steps.size(), entries);
        start({.left = side({{0, hero()}}), .waves = {side({{0, hero()}})}, .replay = std::move(replay)});
        EXPECT_EQ(step().attacker, 0);
        // The engine keeps its own turn order even where the record opens with the right side.
        // Only the blood follows the record: the left hero falls to 123 and the right one keeps
        // 1000.
        EXPECT_EQ(fight->GetGroupFightManager().GetAtkSide(), kLeftSide);
        EXPECT_EQ(fight->right().fighters[0].blood, rightBlood);
        EXPECT_EQ(fight->left().fighters[0].blood, leftBlood);
        // The spirit that follows a negative blood fails its check, which is only logged.
        EXPECT_EQ(log.contains("SetBloodRemain"), rightBlood < 0);
        log.clear();
    }
}

/// A server's record may leave an actor without blood after its own blow. The engine then gives it no turn again, so
/// unless it falls in that step it stands on the field to the end.
TEST_F(FightReplayTest, AnActorThatTheRecordLeavesWithoutBloodFallsInItsOwnStep)
{
    msg::RecordedStep fatal = blow();
    fatal.actions[0].blood = 0;
    // The second hero keeps the left side in the fight, so the fall of the first is a death on the
    // field and not the end of the fight.
    start({.left = side({{0, hero()}, {1, hero()}}), .waves = {side({{0, hero()}})}, .replay = parse(bodyOf({fatal}))});
    step();
    ASSERT_FALSE(fight->left().fighters[0].alive());
    const auto timeline = std::get<FightUiFight>(describeStep(*fight));
    // Exactly one fall is wanted: none would leave the hero standing, and two would play its death
    // again.
    EXPECT_EQ(std::ranges::count_if(timeline.actions,
                                    [](const FightUiFightDescribed& cue) {
                                        return cue.type == FightCue::Die && cue.side == kLeftSide && cue.slot == 0;
                                    }),
              1);
}

/// Fifty rounds of blows that kill nobody: the right side wins, also when the player watches from the right.
TEST_F(FightReplayTest, AReplayThatRunsOutOfRoundsIsWonByTheRightSide)
{
    std::vector<msg::RecordedStep> steps;
    for (int round = 0; round < kLastRound; ++round) {
        // A round is one blow from each side, so fifty rounds take a hundred steps. The right hero
        // is set to 123 and the left to 1000 every time, so the bloods never reach 0.
        steps.push_back(blow());
        steps.push_back({2, {{1, 123, msg::AttackCode::Plain, 1, {}, {{1, 1, 1, 1000}}}}});
    }
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped);
        start({.left = side({{0, hero()}}),
               .waves = {side({{0, hero()}})},
               .firstAttack = swapped ? kRightSide : kLeftSide,
               .replay = parse(bodyOf(steps), swapped)});
        fight->playToEnd();
        EXPECT_EQ(fight->record().GetTotalRound(), kLastRound);
        EXPECT_EQ(fight->GetWinerSide(), kRightSide);
    }
}

TEST_F(FightReplayTest, OnlyTheWorldBossTakesBoostedDamageAndNoDebuffs)
{
    const msg::RecordedStep answer{2, {{1, 123, msg::AttackCode::Plain, 1, {}, {{1, 1, 1, 950}}}}};
    const Body body =
        msg::encode(msg::BossReplayBody{777, 0, 1, {.record = {{{1, 1, {blow(msg::AttackCode::Unique), answer}}}}}});
    utilNet::MessageIn in(body);
    // The skill costs no anger and carries one debuff, so a single blow shows both the boost and
    // whether the debuff lands.
    FightSetup setup{.left = side({{0, caster({0, 1, 200, 0, 0, 0, 0, 0, {{{3, 5, 0, 2, 2, 1}}}})}}),
                     .waves = {side({{0, hero()}})},
                     .rules = FightRules::bossAttack(1.5F),
                     .replay = SetBossFightRecord(in)};
    ASSERT_TRUE(setup.replay);
    EXPECT_EQ(setup.replay->bossBlood, 777);

    // Starts from a copy, so the same setup and record can be played again below under other
    // rules.
    start(setup);
    const FightDescribed boosted = step();
    // The blow is worth 100 under the duel rules further down; the factor 1.5 makes it 150 against
    // the boss.
    EXPECT_EQ(boosted.hurts.at(0).hurt, 150);
    EXPECT_THAT(boosted.bufs, IsEmpty());
    // The boss's own answer is not boosted, and stays at 50.
    EXPECT_EQ(step().hurts.at(0).hurt, 50);

    // Only the rules change, so the differences in damage and debuffs come from them and not from
    // the record.
    setup.rules = FightRules::duel();
    start(setup);
    const FightDescribed even = step();
    EXPECT_EQ(even.hurts.at(0).hurt, 100);
    EXPECT_EQ(even.bufs.size(), 1U);
}

} // namespace
} // namespace wuxia::test
