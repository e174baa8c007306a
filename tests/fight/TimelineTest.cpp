/*
 * Checks the timed cues that the screen plays for a fight: when each blow, bar, death and banner
 * comes, and that they add up to the fight's own state. A test starts a fight, lets nextTimeline
 * take one step, and compares the cues as short text. describeStep reads the fight as it stands
 * after its latest step, so it has to be called before the next one. Cue times follow from the
 * model rows in FightTables.
 */
#include "fight/timeline/Timeline.h"

#include "tests/fight/FightFixture.h"

namespace wuxia::test {
namespace {

// The fixture is also the fight's listener, so the anger spent on automatic skills between steps
// reaches angerBar.
class TimelineTest : public FightFixture, public FightListener {
protected:
    template <class Step>
    Step described() const
    {
        // Both lookups give the same length for any name, which keeps cue times free of real
        // animation files. std::get throws if the latest step is of another kind than Step.
        return std::get<Step>(
            describeStep(*fight, {[](std::string_view) { return 1.0F; }, [](std::string_view) { return 0.5F; }}));
    }

    FightUiFight nextTimeline()
    {
        step();
        return described<FightUiFight>();
    }

    /// "type@milliseconds", of all cues or of one type.
    static std::string spell(const FightUiFight& timeline, std::optional<FightCue> only = {})
    {
        std::string text;
        for (const FightUiFightDescribed& cue : timeline.actions) {
            if (!only || cue.type == only)
                text +=
                    fmt::format("{}{}@{:.0f}", text.empty() ? "" : " ", static_cast<int>(cue.type), cue.time * 1000);
        }
        return text;
    }

    // Without such a cue the result is a default one, so the comparison in the test fails instead
    // of reading past the end.
    static FightUiFightDescribed first(const FightUiFight& timeline, FightCue type)
    {
        const auto found = std::ranges::find(timeline.actions, type, &FightUiFightDescribed::type);
        return found != timeline.actions.end() ? *found : FightUiFightDescribed{};
    }

    void SetShowReadyForSkill(FightSide, int) override {}
    void SetShowReadyForSpeSkill(FightSide, int) override {}
    void ChangeAngerValue(int delta) override { angerBar += delta; }

    int angerBar = 0;
};

TEST_F(TimelineTest, ABlowLandsAsTheSwingOfEachAttackStyleEnds)
{
    // Each hit follows from attackTime 0.5, not attackHitTime: model 3 lands at once, models 1 and
    // 2 0.2 later, the latter by a flight that starts at 500. Cues 13 and 24 come 0.25 beatTime +
    // 0.946 after the hit: 0.7 + 1.196 = 1.896.
    const std::pair<int, const char*> cases[] = {
        {1, "2@0 25@700 7@700 18@700 19@700 14@700 13@1896 24@1896"},
        {2, "1@0 11@500 25@700 7@700 18@700 19@700 14@700 13@1896 24@1896"},
        {3, "3@0 25@500 7@500 18@500 19@500 14@500 13@1696 24@1696"},
    };
    for (const auto& [model, cues] : cases) {
        start(side({{0, hero(1000, 100, model)}}), side({{4, hero(1000, 100, 2)}}));
        EXPECT_EQ(spell(nextTimeline()), cues);
    }
    EXPECT_NEAR(described<FightUiFight>().totalTime, 1.696 + 0.946 + 0.3, 1e-4);

    // This is the right side's answer to the last case. Its shooting offset is mirrored, hence 745
    // - 10, and the dart aims at the target's centre, 50 above its feet.
    const FightUiFightDescribed dart = first(nextTimeline(), FightCue::Flight);
    EXPECT_EQ(dart.pointA, Point(745 - 10, 190 + 20));
    EXPECT_EQ(dart.pointB, Point(355, 271 + 50));
}

TEST_F(TimelineTest, ASkillShowsItsBannerCastImpactAndEnd)
{
    // One skill hits and stunts the whole front row, so both targets get their hit and their state
    // effect at the same moment.
    start(side({{0, caster({0, 3, 50, 0, 0, 0, 10000, 2}, 0, {.UC = 4, .UE = "burst"})}}),
          side({{3, hero()}, {5, hero()}}));
    FightUiFight timeline = nextTimeline();
    EXPECT_EQ(spell(timeline, FightCue::Hit), "7@2300 7@2300");
    EXPECT_EQ(spell(timeline, FightCue::StateEffect), "12@2300 12@2300");
    EXPECT_EQ(spell(timeline, FightCue::SkillShowEnds), "17@3100");
    EXPECT_EQ(first(timeline, FightCue::WalkAndCast).valueA, 4);
    EXPECT_EQ(first(timeline, FightCue::Effect).file, "texiao/burst/burst.ani");

    // With a flying effect the skill is cast in place: cast at 1.5, release after skillHitTime
    // 0.6, hit after another 0.5 of flight. The 5000 damage also brings the death cue, 9, at the
    // hit.
    start(side({{0, caster({0, 6, 5000}, 0, {.UF = "fly"})}}), side({{3, hero()}}));
    EXPECT_EQ(spell(nextTimeline()),
              "16@0 4@1500 25@2100 11@2100 7@2600 18@2600 14@2600 9@2600 17@3746 13@3746 24@3746");
}

TEST_F(TimelineTest, PlainAttacksShareABatchAndASecondSkillWaits)
{
    start(side({{0, caster({0, 1})}, {1, hero()}, {2, caster({0, 1})}}), side({{0, hero()}}));
    const FightUiFight timeline = nextTimeline();
    // The plain attack ends at 2.6 + 0.25 + 0.946, and its batch 0.946 + 0.3 later.
    EXPECT_EQ(spell(timeline, FightCue::Hit), "7@2300 7@2600 7@7342");
}

// A member that cannot act leaves the mark where it stands: were it to pull the mark down to its own start, the quick
// blow after it would land before the slow one before it, and the target's bar would end the step on the blood that it
// had between them.
TEST_F(TimelineTest, ABlowLandsAfterTheOnesBeforeItAlsoPastAMemberThatCannotAct)
{
    // Its swing takes 1.5, three times that of model 3, so a later but quicker member could
    // overtake it.
    tables.add<HeroConfig>({.Hero_ID = 6, .ModelId = 6, .Hero_Name = "hero", .Hero_Type = 3, .Attack_Area = 1});
    tables.add<CharacterManager>({.id = 6, .attackHitTime = 1.2F, .attackTime = 1.5F, .beatTime = 0.25F, .phyMode = 2});
    FightSetup setup{side({{0, hero(1000, 100, 6)}, {1, hero()}, {2, hero(1000, 100, 3)}}),
                     {side({{4, hero(1000, 100, 2)}})}};
    setup.left.fighters[1].bufs.AddBuf({BufKind::Stun, 0, 0, 1});
    start(setup);
    const FightUiFight timeline = nextTimeline();
    EXPECT_EQ(spell(timeline, FightCue::Hit), "7@1500 7@2100");

    const FightUiFightDescribed* shown = nullptr;
    // Bars with equal times play in list order, so >= keeps the last of them, the one left on the
    // screen.
    for (const FightUiFightDescribed& cue : timeline.actions)
        if (cue.type == FightCue::BloodBar && cue.side == kRightSide && (!shown || cue.time >= shown->time))
            shown = &cue;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->valueB, fight->right().fighters[4].blood);
}

// A skill that touches nobody on the other side has no slot to go to, and is cast where its caster stands.
TEST_F(TimelineTest, ASkillThatTouchesNoEnemyIsCastInPlace)
{
    const SkillEffect heal{.buffs = {{{.kind = 10, .value = 50, .rounds = 1, .side = 1, .range = 1}}}};
    FightSetup setup{side({{0, caster(heal)}}), {side({{3, hero()}})}};
    // A heal is used only where it is needed.
    setup.left.fighters[0].blood = 100;
    start(setup);
    const FightUiFight timeline = nextTimeline();
    EXPECT_EQ(spell(timeline, FightCue::Cast), "4@1500");
    EXPECT_EQ(spell(timeline, FightCue::WalkAndCast), "");
}

TEST_F(TimelineTest, AFighterDiesOnceAtItsLastHitAndBreaksItsFormation)
{
    // 150 blood survives the first blow of 100 and not the second, so the death belongs to the hit
    // at 1000 and follows one beatTime of 0.25 later. Slot 4 is the born door, so its fall breaks
    // the formation.
    start(side({{0, hero()}, {1, hero()}}), side({{4, hero(150)}, {8, hero()}}, 0, FightTables::kDoorMethod));
    const FightUiFight timeline = nextTimeline();
    EXPECT_EQ(spell(timeline, FightCue::Hit), "7@700 7@1000");
    EXPECT_EQ(spell(timeline, FightCue::Die), "9@1250");
    EXPECT_EQ(spell(timeline, FightCue::FormationBroken), "15@1750");
    // The death cue carries the dead fighter's sound: 700 + model 1.
    EXPECT_EQ(first(timeline, FightCue::Die).valueA, 701);
}

TEST_F(TimelineTest, SidesEnterInOrderWithTheOpenersLast)
{
    FightHeroSetup opener = hero(700, 5000);
    opener.grade = 3;
    // SUF 1 makes the special an opening strike, which moves its owner to the end of the entry
    // order. Slot 0 thus enters 0.3 after slot 4, with 700 + 100 blood from the formation.
    opener.special = tables.addSkill({0, 1, 5000}, {}, {.SUF = 1});
    start({side({{0, opener}, {4, hero()}}, 0, FightTables::kDoorMethod), {side({{0, hero()}}), side({{2, hero()}})}});
    const AppearSide left = described<FightUiAppearCharacter>().sides.at(0);
    const std::vector<AppearCharacter> order = left.getSortAppearList();
    EXPECT_THAT(std::tuple(order[0].slot, order[0].delay, order[1].slot, order[1].delay, order[1].fullBlood),
                FieldsAre(4, 0, 0, 0.3F, 800));
    EXPECT_EQ(left.GetMethodAttributeType(tables, 4), AppearSide::kBornDoor);
    EXPECT_EQ(left.GetMethodAttributeType(tables, 1), 4);

    // The opening strike clears the first wave. The left is already standing, so only the new
    // right side enters.
    step();
    fight->Logic();
    EXPECT_THAT(described<FightUiAppearCharacter>().sides, ElementsAre(testing::Field(&AppearSide::side, kRightSide)));
    fight->playToEnd();
    EXPECT_TRUE(described<FightUiGameEnd>().won);
}

TEST_F(TimelineTest, TheScreenStaysInStepWithRandomFights)
{
    Random random(3);
    tables.addRandomSkills(random, 100);
    for (int seed = 0; seed < 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        start({tables.randomSide(random, 5), {tables.randomSide(random, 5)}}, this);
        // The bar starts from the side's anger after start; from here on it moves only by notices,
        // round anger and cues.
        angerBar = fight->left().anger;
        PerSide<std::array<int, kSlotCount>> deaths;
        while (fight->Logic() == FightStep::Fight) {
            const auto timeline = described<FightUiFight>();
            angerBar += timeline.roundAnger;
            for (const FightUiFightDescribed& cue : timeline.actions) {
                EXPECT_TRUE(cue.time >= 0 && cue.time <= timeline.totalTime);
                // The cues' changes are added without asking for a side, so they must concern the
                // left's bar alone.
                if (cue.type == FightCue::Anger || cue.type == FightCue::AngerRefund)
                    angerBar += cue.valueA;
                else if (cue.type == FightCue::Die)
                    ++deaths[cue.side][cue.slot];
            }
            // Checked after each step, so a change that is missing or shown twice is caught where
            // it happens.
            EXPECT_EQ(angerBar, fight->left().anger);
        }
        for (FightSide which : kBothSides) {
            for (int slot = 0; slot < kSlotCount; ++slot) {
                const FighterInfo& fighter = group().side(which).fighters[slot];
                // The comparison turns the condition into 1 or 0: one death cue for a fighter that
                // fell, none for a survivor or an empty slot.
                EXPECT_EQ(deaths[which][slot], fighter.valid && !fighter.alive());
            }
        }
    }
}

} // namespace
} // namespace wuxia::test
