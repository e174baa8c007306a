/*
 * Plays single pieces of the battle screen without a fight and checks what they show and when. The
 * first three tests only compute values; the others use a fixture that launches the game, lays an
 * empty stage and loads the battle's atlases. A test then adds a node to the stage, lets time pass
 * by stepping the driver and compares the visible texts, pictures, positions or fill. Several
 * tests read a value in the middle of an animation, so a change in an effect's duration changes
 * what they must expect. Complaints that a test provokes are announced before the call that causes
 * them.
 */
#include "base/PropertyList.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "engine/assets/AnimationCache.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/battle/Battlefield.h"
#include "features/battle/effects/FightMethodNameEffect.h"
#include "features/battle/effects/FullScreenEffects.h"
#include "features/battle/fighter/CharacterModels.h"
#include "features/battle/fighter/FightCharacter.h"
#include "features/battle/fighter/FightTextTip.h"
#include "features/battle/hud/AngerSkillNode.h"
#include "features/battle/hud/BossBloodProgress.h"
#include "features/battle/hud/BossTalk.h"
#include "features/battle/hud/FightSideInfoLayer.h"
#include "fight/sides/FightBufManager.h"
#include "fight/timeline/FightUiDescribed.h"
#include "tests/play/PlayTest.h"
#include "tests/support/LogCapture.h"
#include "toolkit/Layout.h"
#include "toolkit/effects/CallBackAnimationManager.h"
#include "toolkit/resources/utilZelo.h"

#include <fstream>

namespace wuxia::test {
namespace {

// The tests use what the character table returns for this model without checking for null, so the
// demo world must contain it.
constexpr int kSwordsman = 140009;

TEST(ShownAngerTest, WhatDoesNotFitIsTakenFromLaterGains)
{
    struct Case {
        ShownAnger before;
        int delta;
        std::pair<int, int> after;
    };
    // The pending amount joins the next change: 90 + 5 + 3 gives 98. Whatever then lies outside 0
    // to 100 is kept as a negative in either direction: 95 + 10 is 5 too many and leaves -5, 3 -
    // 10 is 7 short and leaves -7. A gain of 20 on that shows 13, while a gain of 5 shows 0 and
    // still leaves -2.
    for (auto [anger, delta, after] : std::initializer_list<Case>{{{95, 0}, 10, {100, -5}},
                                                                  {{3, 0}, -10, {0, -7}},
                                                                  {{0, -7}, 5, {0, -2}},
                                                                  {{0, -7}, 20, {13, 0}},
                                                                  {{90, 5}, 3, {98, 0}}}) {
        // Works on a copy, since the elements of an initializer list are const and could not be
        // changed in place.
        anger.change(delta);
        EXPECT_EQ(std::pair(anger.value, anger.pending), after) << delta;
    }
}

TEST(BossLinesTest, EachLineIsSaidOnceNeverAfterALaterOneAndNothingOnceTheBloodIsGone)
{
    using Said = std::optional<std::string>;
    // The text "null" stands for no line, so 20 in the first row and 100 in the second say
    // nothing. In the first row the blood jumps from 100 to 40 past "half", which is still said
    // when 60 comes later. In the second row 0 ends the talk: neither 10 nor 100 brings a line
    // after it.
    const struct {
        std::array<std::string, 5> lines;
        std::vector<std::pair<int, Said>> steps;
    } cases[] = {
        {{"full", "scratched", "half", "hurt", "null"},
         {{100, "full"}, {100, {}}, {40, "hurt"}, {30, {}}, {20, {}}, {60, "half"}}},
        {{"null", "scratched", "half", "hurt", "last"}, {{100, {}}, {80, "scratched"}, {0, {}}, {10, {}}, {100, {}}}},
        {{"full", "scratched", "half", "hurt", "last"}, {{101, {}}, {-1, {}}, {90, {}}}},
    };
    const LogCapture log;
    for (const auto& [lines, steps] : cases) {
        BossLines boss(lines);
        for (const auto& [percent, said] : steps)
            EXPECT_EQ(boss.take(percent), said) << lines[0] << " at " << percent;
    }
    // The third row's 101 and -1 lie outside 0 to 100: they give no line, but they must leave this
    // complaint in the log, which is read once after all rows.
    EXPECT_TRUE(log.contains("BossTalk boss blood err"));
}

TEST(FlightTurnTest, AWeaponFacesItsWayAndStraightUpOrDownIsTurnedAsOneFlyingLeftward)
{
    // Rightward the turn is minus the angle of the direction: (10, 10) gives -45. Leftward, and
    // with no sideways part, a half turn is added before the sign changes: (-10, 10) lies at 135
    // and gives -315, (0, 10) at 90 gives -270, (0, -10) at -90 gives -90. The results are not
    // normalised, so -360 is expected rather than 0.
    const struct {
        Point to;
        float degrees;
    } cases[] = {{{10, 0}, 0}, {{10, 10}, -45}, {{-10, 0}, -360}, {{-10, 10}, -315}, {{0, 10}, -270}, {{0, -10}, -90}};
    for (const auto& [to, degrees] : cases)
        EXPECT_FLOAT_EQ(flightTurn({5, 5}, Point{5, 5} + to), degrees) << to.x << ", " << to.y;
}

/// Single pieces of the battle screen on an empty stage.
class FightPartsTest : public PlayTest {
protected:
    // The launch comes first, as the stage is shown through the driver. A test that launches again
    // must also show a new stage and load the atlases again, as the entrance test does.
    FightPartsTest()
    {
        launch();
        stage = driver->show(dimmer(255));
        loadBattleAtlases();
    }

    // Returns a fighter that has only begun its entrance; callers let 2 s pass before they rely on
    // its place. The metaId cycles through 1 to 5 by slot, so slot 4 gets 5 and slot 5 gets 1
    // again. The blood is half of the full blood.
    FightCharacter* enter(FightSide side, int slot)
    {
        FightCharacter* fighter = stage->add(createFightCharacter(kSwordsman));
        fighter->SetData(side, {.slot = slot,
                                .metaId = 1 + slot % 5,
                                .metaShare = 1,
                                .name = "剑客",
                                .career = 2,
                                .blood = 1,
                                .fullBlood = 2});
        fighter->PlayAppear();
        return fighter;
    }

    // Counts everything on screen, not just one fighter's pictures, so tests take a count
    // beforehand and compare the difference.
    std::size_t picturesShown() const { return driver->pictures().size(); }

    Node* stage;
};

/// The fill moves by whole points: one a frame as it grows, two as it falls, at the battle's 1/40 s frame.
TEST_F(FightPartsTest, TheAngerFillMovesByWholePointsAFrame)
{
    auto* fill = stage->add(create<AngerFireSprite>(), {.at = {480, 288}});
    fill->setAnger(3);
    std::vector<float> shown;
    // Each reading comes before the step, so the first is the 0 from before any frame. The fourth
    // step finds 3 already reached and must not pass it, which the first reading after setAnger(0)
    // confirms.
    for (int frame = 0; frame < 4; ++frame, driver->step())
        shown.push_back(fill->getPercentage());
    fill->setAnger(0);
    for (int frame = 0; frame < 2; ++frame, driver->step())
        shown.push_back(fill->getPercentage());
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 3, 3, 1));
}

TEST_F(FightPartsTest, ASkillIconThatIsNotReadyGreysItsFrameAndNotTheHead)
{
    auto* icon =
        stage->add(create<SkillIconNode>(AngerSkillHeroInfo{.headPicture = "head/51001.png", .quality = 3}, [] {}),
                   {.at = {480, 288}});
    for (const auto state : {SkillIconState::NotReady, SkillIconState::Ready}) {
        icon->setState(state);
        driver->step();
        driver->screenshot(state == SkillIconState::Ready ? "fight-icon-ready" : "fight-icon-not-ready");
        // The button is reached by tags, 2 and then 1, and cast without a check, so a change of
        // the icon's structure must be followed here.
        const auto* button = static_cast<ImageMenuItem*>(icon->findChild(2)->findChild(1));
        EXPECT_EQ(button->isEnabled(), state == SkillIconState::Ready);
        // The disabled picture is grey in both states; what changes with the state is whether the
        // button is enabled.
        EXPECT_TRUE(button->getDisabledImage()->IsGray());
        for (const Ref<Node>& child : button->getChildren()) {
            if (child.get() != button->getNormalImage() && child.get() != button->getDisabledImage()) {
                EXPECT_FALSE(child->IsGray());
            }
        }
    }
}

TEST_F(FightPartsTest, AFighterEntersFromBeyondTheScreensExtensionOnEitherSide)
{
    // A 1280 by 720 frame shows 1024 by 576, 32 more on either side; a 960 by 720 one 72 more above and below.
    enum Entrance { Leaps = 1, Runs = 3, SweepsAndDrops = 5 };
    // The body's position is relative to the fighter's own place, and it starts 100 beyond the
    // visible edge. A left fighter in slot 0 stands at 355, so running in from the left it starts
    // at -355 - 32 - 100 = -487. Sweeping reverses the edge: a left fighter in slot 4 stands at
    // 215 and starts at 1024 - 215 + 32 + 100 = 941.
    const struct Case {
        Size frame;
        Entrance entrance;
        FightSide side;
        int slot;
        // Only the sign is read: 0 looks at the body at once, a negative value first lets the
        // whole born animation pass and 0.05 s more.
        float after;
        Point body;
    } cases[] = {
        {{1280, 720}, Runs, FightSide::Left, 0, 0, {-355 - 32 - 100, 0}},
        {{1280, 720}, Runs, FightSide::Right, 0, 0, {1024 - 605 + 32 + 100, 0}},
        {{1280, 720}, Leaps, FightSide::Right, 8, 0, {1024 - 885 + 32 + 100, 180}},
        {{1280, 720}, SweepsAndDrops, FightSide::Left, 4, 0, {1024 - 215 + 32 + 100, 0}},
        {{1280, 720}, SweepsAndDrops, FightSide::Right, 4, 0, {-745 - 32 - 100, 0}},
        // Once swept across, it drops from above the screen.
        {{960, 720}, SweepsAndDrops, FightSide::Left, 1, -1, {0, 720 - 190 + 72}},
    };
    for (const Case& c : cases) {
        // The visible extension depends on the frame's shape, so each case gets a launch of its
        // own, and the old stage pointer must be replaced with it.
        launch({.screen = c.frame});
        stage = driver->show(dimmer(255));
        loadBattleAtlases();
        // A copy, because the entrance type and time are altered below and the manager's own
        // record must stay as it is for later cases.
        CharacterData model = *CharacterManager::instance()->GetCharacterDataByModelId(kSwordsman);
        model.appearType = c.entrance;
        // A slow fall, so that the drop's start can be seen.
        model.appearTime = 20;
        FightCharacter* fighter = stage->add(create<FightCharacter>(model));
        fighter->SetData(c.side, {.slot = c.slot, .name = "剑客", .career = 2, .blood = 1, .fullBlood = 1});
        fighter->PlayAppear();
        if (c.after < 0)
            driver->runFor(utilZelo::GetAnimationFrameTime(model.bornFile, 1) + 0.05f);
        const Point body = fighter->findChild<Node>(1)->getPosition();
        EXPECT_NEAR(body.x, c.body.x, 1) << c.entrance << " on side " << static_cast<int>(c.side);
        // The height has a wider margin than the sideways position, as a drop is already under way
        // when it is read.
        EXPECT_NEAR(body.y, c.body.y, 5) << c.entrance << " on side " << static_cast<int>(c.side);
        fighter->removeFromParent();
    }
}

TEST_F(FightPartsTest, ADodgeGoesToSixtyBehindItsPlaceFromWhereverTheBodyStands)
{
    // Behind means away from the enemy: towards the left edge for the left side and towards the
    // right edge for the right side.
    for (const auto& [side, behind] : {std::pair{FightSide::Left, -60.f}, {FightSide::Right, 60.f}}) {
        FightCharacter* fighter = enter(side, 0);
        driver->runFor(2);
        const Node& body = *fighter->findChild<Node>(1);
        fighter->PlayDodge();
        driver->runFor(0.05f);
        EXPECT_NEAR(body.getPosition().x, behind / 3, 1) << "a third of the way in its first step";

        // Dodging again halfway, it goes on from there rather than from its place.
        driver->runFor(0.05f);
        const float from = body.getPosition().x;
        fighter->PlayDodge();
        driver->runFor(0.05f);
        // The second dodge covers a third of what is left. From -40, for instance, it would reach
        // -40 + (-60 + 40) / 3, about -47, where a dodge starting from its place would stand at
        // -20.
        EXPECT_NEAR(body.getPosition().x, from + (behind - from) / 3, 1);
        driver->runFor(1);
        // Compared exactly: interrupted dodges must not add up to a lasting shift.
        EXPECT_EQ(body.getPosition().x, 0);
    }
}

TEST_F(FightPartsTest, EveryStateEffectShowsForItsRoundsAndLeavesNothingBehind)
{
    std::vector<FightCharacter*> fighters;
    for (const FightSide side : kBothSides)
        for (int slot = 0; slot < kSlotCount; ++slot)
            fighters.push_back(enter(side, slot));
    driver->runFor(2);
    const std::size_t plain = picturesShown();

    // Effects are taken by number from 0, one for each fighter, so there must be at least as many
    // fighters as effects for all to be met. Each lasts 2 rounds and the release uses up one, so
    // they must still show afterwards; the release further down ends them.
    for (int effect = 0; FightCharacter * fighter : fighters) {
        fighter->AddEffect(StateEffect{effect++}, 2);
        fighter->ReleaseEffects();
    }
    driver->runFor(2);
    driver->screenshot("fight-states");
    // Stun, ice, silence, burn, poison and eight buffs.
    EXPECT_EQ(picturesShown(), plain + 13);

    for (FightCharacter* fighter : fighters)
        fighter->ReleaseEffects();
    driver->runFor(2);
    EXPECT_EQ(picturesShown(), plain);
}

TEST_F(FightPartsTest, ABossSpeaksTheLinesOfItsGroupAndAMissingRowIsTold)
{
    const GateConfigData* gate = nullptr;
    int group = -1;
    // Takes the first wave whose boss has an opening line. Once it is found, the condition on gate
    // keeps the remaining rows from replacing it. The rows are bound by reference, so the address
    // kept is that of the table's own row.
    for (const auto& [id, row] : GateConfig::instance()->rows())
        for (int wave = 0; wave < 3 && !gate; ++wave)
            if (row.waves[wave].boss != 0 && row.waves[wave].lines[0] != "null")
                gate = &row, group = wave;
    ASSERT_TRUE(gate) << "the demo world has a boss who speaks";
    auto* talk = stage->add(create<BossTalk>(), {.at = {500, 400}});
    talk->setGateInfo(EGateType::Gate, gate->ID, group, true);
    driver->runFor(0.5f);
    EXPECT_TRUE(driver->showsText(gate->waves[group].lines[0]));
    driver->screenshot("fight-boss-talk");
    driver->runFor(6);
    EXPECT_FALSE(driver->showsText(gate->waves[group].lines[0]));

    // The id -1 exists in neither table. Both complaints are allowed before the calls, and the
    // checks after them make sure that each really came.
    allowFailedCheck("GateConfig::GetGateConfigData  err");
    allowFailedCheck("TowerCopyConfig::GetTowerCopyConfigData  err");
    for (const EGateType type : {EGateType::Gate, EGateType::Tower})
        talk->setGateInfo(type, -1, 0, true);
    driver->runFor(1);
    EXPECT_TRUE(log.contains("GateConfig::GetGateConfigData  err"));
    EXPECT_TRUE(log.contains("TowerCopyConfig::GetTowerCopyConfigData  err"));
}

TEST_F(FightPartsTest, AnEffectGivenNoRoundsOutlastsEveryRound)
{
    allowFailedCheck("lasts no round");
    FightCharacter* fighter = enter(FightSide::Left, 4);
    driver->runFor(2);
    const std::size_t plain = picturesShown();
    // A duration of 0 is complained of and then never runs out, while the poison with its 1 round
    // goes at the first release. After two releases one picture of the two is left, and it must be
    // the burn's.
    fighter->AddEffect(StateEffect::Burn, 0);
    fighter->AddEffect(StateEffect::Poison, 1);
    driver->step();
    EXPECT_EQ(picturesShown(), plain + 2);

    fighter->ReleaseEffects();
    fighter->ReleaseEffects();
    driver->step();
    EXPECT_EQ(picturesShown(), plain + 1);
    EXPECT_TRUE(driver->showsPicture("81003"));
}

TEST_F(FightPartsTest, AHoldThatLandsWhileAFighterActsKeepsItsPlateHidden)
{
    for (const StateEffect hold : {StateEffect::Ice, StateEffect::FixedBody}) {
        // A busy fighter shows no name plate. The hold lands in that state and must not bring the
        // plate back; only the return to idle may.
        FightCharacter* fighter = enter(FightSide::Left, 4);
        driver->runFor(2);
        fighter->SetUiState(FightCharacter::UiState::Busy);
        fighter->AddEffect(hold, 2);
        driver->step();
        EXPECT_FALSE(driver->showsText("剑客")) << "held by " << static_cast<int>(hold);
        fighter->SetUiState(FightCharacter::UiState::Idle);
        driver->step();
        EXPECT_TRUE(driver->showsText("剑客")) << "held by " << static_cast<int>(hold);
        // Both passes use the same name, so a fighter left standing would show the plate that the
        // next pass expects to be hidden.
        fighter->removeFromParent();
    }
}

TEST_F(FightPartsTest, AStoredSkillNeitherShowsNorHidesAMark)
{
    using enum FightCharacter::SkillMark;
    FightCharacter* fighter = enter(FightSide::Left, 4);
    driver->runFor(2);
    // Steps once before counting, so that the state just set has reached the screen.
    const auto marks = [this] {
        driver->step();
        return std::ranges::count_if(driver->visiblePictures(),
                                     [](const std::string& name) { return name.find("zd_jzfd") != std::string::npos; });
    };
    fighter->SetSkillState(Combination);
    EXPECT_EQ(marks(), 1);
    // Stored leaves the earlier mark alone instead of replacing or clearing it.
    fighter->SetSkillState(Stored);
    EXPECT_EQ(marks(), 1);
    fighter->SetUiState(FightCharacter::UiState::Busy);
    EXPECT_EQ(marks(), 0);
    // Turning busy ends the mark instead of merely covering it: unlike the name plate, it does not
    // return with idle, and a new skill state has to be set.
    fighter->SetUiState(FightCharacter::UiState::Idle);
    EXPECT_EQ(marks(), 0);
    fighter->SetSkillState(Unique);
    EXPECT_EQ(marks(), 1);
    fighter->SetSkillState(None);
    EXPECT_EQ(marks(), 0);
}

TEST_F(FightPartsTest, TheFallenStayDownWhateverReachesThemAfterwards)
{
    FightCharacter* fighter = enter(FightSide::Left, 4);
    driver->runFor(2);
    fighter->AddEffect(StateEffect::Ice, 1);
    // The fighter falls while held in ice. Each later call would show something on a living one: a
    // blow, a burn, and idle with its name plate.
    fighter->PlayDisappear();
    fighter->PlayBeAtk();
    fighter->AddEffect(StateEffect::Burn, 2);
    fighter->SetUiState(FightCharacter::UiState::Idle);
    driver->runFor(2);
    EXPECT_THAT(driver->visiblePictures(), testing::IsEmpty());
    EXPECT_THAT(driver->visibleTexts(), testing::IsEmpty());
}

TEST_F(FightPartsTest, TipsComeOneAtATimeByTheirDelay)
{
    auto* tips = stage->add(create<FightTextTip>(), {.at = screenCenter()});
    // Added first but shown last: its delay does not hold up the tips behind it. Damage is written
    // without its sign, -7 as "7", and a gain of blood with a plus. The stun gives no text, so it
    // is missing from the lists below.
    tips->AddTip({.kind = kDamageNumber, .value = -7, .delay = 0.5f});
    tips->AddTip({.kind = static_cast<int>(BufKind::Stun)});
    tips->AddTip({.kind = static_cast<int>(BufKind::Blood), .value = 56});
    tips->AddTip({.kind = kDamageNumber, .value = -1234, .flag = true});

    driver->runFor(0.15f);
    EXPECT_THAT(driver->visibleTexts(), testing::ElementsAre("+56"));
    driver->runFor(0.25f);
    EXPECT_THAT(driver->visibleTexts(), testing::ElementsAre("+56", "1234"));
    EXPECT_TRUE(driver->waitForText("7", 1));
    driver->runFor(2);
    EXPECT_TRUE(tips->getChildren().empty());
}

TEST_F(FightPartsTest, RisingTipsTakeTurnsAtThreeHeightsAndStartAgainAfterAQuietSpell)
{
    auto* tips = stage->add(create<FightTextTip>(), {.at = screenCenter()});
    const auto heal = [&](int value) { tips->AddTip({.kind = static_cast<int>(BufKind::Blood), .value = value}); };
    // Where each stops, seen while it is fully shown.
    std::map<std::string, float, std::less<>> heights;
    // The height is overwritten on each frame while the tip is fully opaque, so what remains is
    // the last one before it fades, when it has stopped rising.
    const auto watch = [&](float seconds) {
        for (; seconds > 0; seconds -= 1.f / 40) {
            driver->step();
            for (Node* tip : tips->getChildren())
                if (tip->getOpacity() == 255)
                    heights[std::string(tip->getChildren().front()->shownText())] = tip->getPosition().y;
        }
    };
    for (int value = 1; value <= 4; ++value)
        heal(value);
    watch(2.5f);
    heal(5);
    watch(2);
    // The heights go 50, 24, 76 and then 50 again for the fourth. If the turn simply went on, the
    // fifth would stop at 24; its 50 shows that the pause began the order anew.
    EXPECT_THAT(heights, testing::ElementsAre(testing::Pair("+1", 50), testing::Pair("+2", 24), testing::Pair("+3", 76),
                                              testing::Pair("+4", 50), testing::Pair("+5", 50)));
}

TEST_F(FightPartsTest, ATipOfNoKnownKindIsReportedAndShowsNothing)
{
    allowFailedCheck("tip of no kind");
    allowFailedCheck("type invalide");
    auto* tips = stage->add(create<FightTextTip>(), {.at = screenCenter()});
    tips->AddTip({.kind = 0, .value = 5});
    tips->AddTip({.kind = 15, .value = 5});
    driver->runFor(0.5f);
    // Both tips get a node even though their kinds are unknown, but neither node has anything to
    // show.
    EXPECT_EQ(tips->getChildren().size(), 2);
    EXPECT_THAT(driver->visiblePictures(), testing::IsEmpty());
    EXPECT_THAT(driver->visibleTexts(), testing::IsEmpty());
    EXPECT_EQ(std::ranges::count(log.failedChecks(), "tip of no kind"), 1);
}

TEST_F(FightPartsTest, TheBannersAndFullScreenEffectsFindTheirPictures)
{
    // Laid out in three columns and five rows so that one screenshot holds them all: method 13
    // lands in column 1 and row 4, at 480, 500.
    for (int method = 1; method <= 13; ++method)
        stage->add(create<FightMethodNameEffect>(), {.at = {160 + 320 * (method % 3), 60 + 110 * (method / 3)}})
            ->Play(method, 0.5f);
    stage->add(create<EffectYiyangzhi>())->showEffect(true);
    driver->runFor(1.2f);
    driver->screenshot("fight-banners");
    driver->runFor(1);
    // After 2.2 s each banner and the full-screen effect must have removed itself; the stage is
    // not emptied by the test.
    EXPECT_TRUE(stage->getChildren().empty());

    stage->add(create<FullScreenEffectRail>());
    stage->add(create<FullScreenEffectLightBar>());
    EXPECT_TRUE(driver->waitForPicture("fullScreenEffect/fullScreenEffect_rail.png"));
}

TEST_F(FightPartsTest, AFormationsNameFadesAsItFirstFlattens)
{
    auto* banner = stage->add(create<FightMethodNameEffect>());
    banner->Play(2, 0);
    // It lands by 1.04 s, stays 0.6 s, narrows for 0.12 s and flattens twice, 0.12 s each.
    driver->runFor(1.8f);
    const Sprite* name = findIn<Sprite>(banner);
    ASSERT_NE(name, nullptr);
    // The first flattening runs from 1.04 + 0.6 + 0.12 = 1.76 s to 1.88 s. At 1.8 s the name is
    // still partly visible, at 1.9 s it is gone, and at 1.95 s, within the second flattening, it
    // must not have come back.
    EXPECT_GT(name->getOpacity(), 0);
    driver->runFor(0.1f);
    EXPECT_EQ(name->getOpacity(), 0);
    driver->runFor(0.05f);
    EXPECT_EQ(name->getOpacity(), 0) << "the second flattening";
}

TEST_F(FightPartsTest, ASideHeaderReadsBloodAboveTheFullBloodAgainstTheFullBloodOfItsRecord)
{
    auto* header = stage->add(create<FightSideInfoLayer>(FightSide::Left), {.at = {0, 576}});
    std::vector<int> told;
    // Set before the side info, because that already reports: 100 of 200 gives the first 50. The
    // percentage is not capped, so 300 of 200 is told as 150.
    header->setSetBloodCallback([&](int percent) { told.push_back(percent); });
    header->setSideInfo(
        {.name = "剑客", .headPicture = "head/51001.png", .level = 3, .fullBlood = 200, .blood = 100, .methodId = 1},
        false);
    header->setCurrentHp(300);
    EXPECT_TRUE(driver->showsText("300 / 200"));
    header->setCurrentHp(150);
    EXPECT_TRUE(driver->showsText("150 / 200"));
    EXPECT_THAT(told, testing::ElementsAre(50, 150, 75));
}

TEST_F(FightPartsTest, ABossBarTrailsABlowAndFollowsAHealAtOnce)
{
    auto* bar = stage->add(create<BossBloodProgress>(), {.at = {300, 200}});
    bar->setBossInfo(sprite("head/51001.png"), "魔王", 30);
    driver->step();
    const auto* trail = dynamic_cast<ProgressTimer*>(driver->findPicture("under_xuetiao_07.png").value().node);

    bar->setBlood(40);
    // A value above 100 is ignored: the bar keeps the 40 and the drain that it started.
    bar->setBlood(101);
    // This 101 is an action tag and has nothing to do with the blood value above.
    EXPECT_TRUE(trail->isRunningAction(101)) << "the drain's tag";
    driver->runFor(0.9f);
    driver->screenshot("fight-boss-bar");
    EXPECT_TRUE(driver->showsText("40 / 100"));
    // 70 is midway between 100 and 40, so the trailing bar is read while it still drains.
    EXPECT_NEAR(trail->getPercentage(), 70, 1);
    // The heal lifts the blood above the trailing bar, which must jump to exactly 90 and give up
    // its drain towards 40.
    bar->setBlood(90);
    driver->runFor(0.5f);
    EXPECT_EQ(trail->getPercentage(), 90);

    // A reset in the middle of a drain stays where it puts the trailing bar.
    bar->setBlood(20);
    driver->runFor(0.3f);
    // The drain from 90 to 20 is still running; if it were not stopped, it would pull the bar away
    // from 80 within the next half second.
    bar->Reset(80);
    driver->runFor(0.5f);
    EXPECT_EQ(trail->getPercentage(), 80);
}

TEST_F(FightPartsTest, AnAnimationCallsBackOnItsFramesAndItsModelIsFreedOnlyAfterwards)
{
    const CharacterData& model = *CharacterManager::instance()->GetCharacterDataByModelId(kSwordsman);
    using Entries = PlistValue::Dictionary;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the manager reads it. The entry for frame 99 stands before the one for frame 0, yet 7
    // must be called first: the frame decides, not the place in the list.
    std::ofstream(stateFolder.path("demo") + "/calls.plist") << printPropertyList(
        Entries{{"animationName", model.attackFile},
                {"callBacks", PlistValue::Array{Entries{{"callBackId", "8"}, {"callBackFrame", "99"}},
                                                Entries{{"callBackId", "7"}, {"callBackFrame", "0"}}}}});
    std::vector<int> calls;
    Node* figure = stage->add(sprite());
    figure->run(CallBackAnimationManager::instance()->createCallBackAnimation("calls.plist",
                                                                              [&](int id) { calls.push_back(id); }));

    driver->runFor(model.attackTime - 0.05f);
    EXPECT_THAT(calls, testing::ElementsAre(7));
    // The same call is made twice. While the animation is running it must leave the model loaded;
    // after the last callback it must free it.
    utilZelo::RemoveUnusedModel(kSwordsman);
    EXPECT_TRUE(AnimationCache::instance()->isLoaded(model.attackFile));

    driver->runFor(0.1f);
    EXPECT_THAT(calls, testing::ElementsAre(7, 8));
    utilZelo::RemoveUnusedModel(kSwordsman);
    EXPECT_FALSE(AnimationCache::instance()->isLoaded(model.attackFile));
}

} // namespace
} // namespace wuxia::test
