/*
 * Plays whole battles through the real battle screen and holds what is drawn against the
 * simulation beneath it. A test enters the campaign, writes the gate, the two sides or the tower
 * floor into the user's state, and then starts the screen, so that state has to be complete before
 * the start. Further fights on the same screen go through Reset followed by FightLogic. After a
 * step has been played, a subscription counts it and compares blood, positions and anger with the
 * simulation. What a fight reports is read back from the messages the test server has received.
 */
#include "base/Random.h"
#include "config/CampaignTables.h"
#include "config/ContestTables.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "engine/graph/Scheduler.h"
#include "engine/text/Label.h"
#include "features/battle/FightEnding.h"
#include "features/battle/FightManager.h"
#include "features/battle/FightScene.h"
#include "features/battle/FightSceneLayer.h"
#include "features/battle/FightStroyLayer.h"
#include "features/battle/PerFightLoading.h"
#include "features/battle/fighter/FightCharacter.h"
#include "features/battle/hud/AngerSkillNode.h"
#include "features/rewards/window/GameRewardPanel.h"
#include "features/rewards/window/RewardRules.h"
#include "features/story/StorySystem.h"
#include "protocol/MessageIn.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/host/Cooperation.h"
#include "shell/loading/SceneBase.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

// The limit handed to runUntil where a wait may span much of a fight; it bounds the wait and says
// nothing of how long a fight lasts.
constexpr float kLongFight = 900;
// FightOfSeed counts up from this copy and reaches 8 + 3 + 8 = 19, one short of the hard copy.
constexpr int kEasyCopy = 8;
constexpr int kHardCopy = 20;
// Counted from one, as chooseGate expects.
constexpr int kBossGate = 5;
// Its presence on the screen tells the tests that a skill waits for a tap, and its bounds tell
// them where to tap.
constexpr std::string_view kReadyRing = "zhandou_guangquan_001.png";

/// A veteran in the campaign scene, whose battle screen plays the fights of every mode here. The results get no reply.
class FightTest : public PlayTest {
protected:
    // The ASSERT macros need a function that returns void, so this helper and start report that
    // way, while playToEnd hands its result to the caller.
    void enterCampaign()
    {
        ASSERT_TRUE(logIn());
        server.holdBack({201, 1008});
        InitSceneTo(SceneInitType::Campaign);
        ASSERT_TRUE(waitForScene(sceneState::Campaign));
    }

    // The singleton is asked anew on each call, because a logout destroys the scene and a later
    // login builds another. Call it while a scene exists.
    static FightSceneLayer& field() { return FightScene::getSingletonPtr()->field(); }
    static const Fight& fight() { return field().manager()->fight(); }
    // Null during an arena replay and after a logout, so code that runs in every mode has to check
    // it.
    static AngerSkillNode* angerBar() { return AngerSkillNode::getSingletonPtr(); }

    // The number counts from one and the gate list from zero: gate 5 is gates[4]. It must lie
    // between 1 and the copy's count of gates.
    static void chooseGate(int copyId, int number)
    {
        user().campaign = {copyId, kNormalCopy, CopyConfig::instance()->GetCopyConfigData(copyId)->gates[number - 1],
                           number};
    }

    /// On the client only.
    static void weakenHeroes(int level)
    {
        // Touches level and equipment of the active heroes; their quality and skills stay. A
        // mirrorSides called afterwards takes over the weakened attributes.
        for (HeroInfo* hero : heroes().GetActiveHeros()) {
            hero->level = level;
            hero->equipUids = {};
        }
    }

    /// Both sides are the player's formation; the opponent's heroes have that percentage of their attack.
    static void mirrorSides(int strength)
    {
        // The player must have a current method, since the result is dereferenced unchecked.
        const HoldMethodInfo& method = *methods().GetCurMethod();
        // The id and the name serve as marks: the arena test finds 77 again in the reported result
        // and waits for the name on the screen.
        UserFightInfo side{.userId = 77, .name = "镜中人", .level = user().level};
        side.methodId = method.methodId;
        side.methodLevel = method.level;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // A slot without a hero keeps its default value and stays empty on both sides.
            if (const HeroInfo* hero = heroes().GetHeroByID(method.heroAt(slot))) {
                side.slots[slot] = {.heroId = hero->heroId,
                                    .quality = hero->quality,
                                    .attributes = hero->getHeroAttributeToFight(),
                                    .skillPriority = kSkillPriorityNormal,
                                    .skill = {hero->skillId, hero->skillLevel},
                                    .passiveSkill = {hero->passiveSkillId, hero->passiveSkillLevel}};
            }
        }
        // Stored before the loop, which lowers the attacks in this same object; after it, the
        // player would fight at the reduced strength too.
        user().ownSide = side;
        for (UserFightInfo::Slot& hero : side.slots) {
            // Multiplied first, because strength / 100 alone is an integer division and gives 0
            // for 60. An attack of 150 at 60 becomes 9000 / 100 = 90.
            hero.attributes.phyAttack = hero.attributes.phyAttack * strength / 100;
            hero.attributes.uniAttack = hero.attributes.uniAttack * strength / 100;
        }
        user().opponentSide = side;
    }

    /// Plays the fight off screen, and gives its record as a server would send it.
    static FightReplay recordOf(FightManager& manager)
    {
        // Whatever the manager builds its fight from, such as the two sides or the boss's blood,
        // has to be set before this call.
        manager.Reset();
        manager.fight().playToEnd();
        // The record goes through the message encoding and back, so a replay test covers the wire
        // format as well as the fight.
        const Body body = msg::encode(msg::ReplayBody{.record = manager.fight().record().GetRecord()});
        utilNet::MessageIn in(body);
        return SetQunYingFightRecord(in, false).value();
    }

    // The type is set before the loading starts. Waiting until the scene is visible lets callers
    // use the field as soon as this returns.
    void start(FightType type)
    {
        user().fightType = type;
        PerFightLoading::start();
        ASSERT_TRUE(driver->runUntil([] { return FightScene::getSingletonPtr()->isVisible(); }));
        // A fight that is begun without start, as in the melee replay test, has its steps neither
        // counted nor compared.
        m_watching = field().stepPlayed.add([this] { expectScreenToMatchSimulation(); });
    }

    [[nodiscard]] testing::AssertionResult playToEnd(const std::function<void()>& everyFrame = [] {})
    {
        auto ended = driver->runUntil(
            [&] {
                // Runs before the end is tested, so the callback also sees the frame in which the
                // fight ends.
                everyFrame();
                // The End step alone does not finish the wait; a winner must stand as well.
                return fight().step() == FightStep::End && fight().GetWinerSide() != FightSide::None;
            },
            kLongFight);
        // One more frame passes after the end is seen, before callers look at the screen or at the
        // received results.
        driver->step();
        return ended;
    }

    void expectScreenToMatchSimulation()
    {
        // Counted ahead of the checks, because a failing ASSERT leaves this function at once and
        // the step would go missing from the count.
        ++steps;
        for (const FightSide side : kBothSides) {
            const FightSideInfo& info = fight().GetGroupFightManager().side(side);
            int total = 0;
            for (int slot = 0; slot < kSlotCount; ++slot) {
                const FightCharacter* figure = field().GetFightCharacter(side, slot);
                // A figure stands exactly where the simulation has a valid fighter. The dead are
                // no exception: they keep their figure, and the IsDead check below relies on it.
                ASSERT_EQ(figure != nullptr, info.fighters[slot].valid);
                if (!figure)
                    continue;
                EXPECT_EQ(figure->shownBlood(), info.fighters[slot].blood);
                EXPECT_EQ(figure->IsDead(), !info.fighters[slot].alive());
                // A fighter that went at an enemy must be back in its place by the time the step
                // is reported as played.
                EXPECT_EQ(figure->getPosition(), standingPlace(side, slot));
                total += info.fighters[slot].blood;
            }
            // The label begins with the sum of the side's blood: 300, 0 and 450 give "750 / ". The
            // maximum after the slash is not compared.
            EXPECT_THAT(driver->visibleTexts(), testing::Contains(testing::StartsWith(std::to_string(total) + " / ")));
        }
        if (angerBar()) {
            EXPECT_EQ(angerBar()->angerValue(), fight().left().anger);
        }
    }

    /// The fight takes no step for a while: a guide's lesson holds it.
    void expectTheFightHeld()
    {
        driver->runFor(15);
        // Taken after a first wait, so that a step still being played when the lesson appeared can
        // finish without counting as progress.
        const int held = steps;
        driver->runFor(15);
        EXPECT_EQ(steps, held) << "the fight went on";
    }

    // Counts through the whole test and is not set back between fights, so compare it with an
    // earlier value or use it from the first fight on.
    int steps = 0;

private:
    Subscription m_watching;
};

// The monkey opened the reward window on the campaign map, fought a gate there and came back to pages that missed
// their pictures: the fight's loading had forgotten the atlases of the windows that its scene keeps.
TEST_F(FightTest, TheWindowsOfTheSceneKeepTheirPicturesThroughAFight)
{
    enterCampaign();
    openWindow(EWindowShowId::Rewards, 1);
    driver->runFor(1);
    // The panel is hidden and opened again after the fight, which is what makes it meet the
    // atlases as the fight has left them.
    GameRewardPanel::getSingletonPtr()->HideRewardPanel();
    chooseGate(kEasyCopy, 1);
    start(FightType::Gate);
    ASSERT_TRUE(playToEnd());

    openWindow(EWindowShowId::Rewards, 1);
    for (const int page : {rewardRules::kGiftPage, rewardRules::kVipPage, rewardRules::kGrowthPage}) {
        GameRewardPanel::getSingletonPtr()->selectPage(page);
        driver->runFor(1);
        // Scrolls the page by 170 upwards, so that its lower part is drawn too.
        driver->drag(fromTopLeft(480, 420), fromTopLeft(480, 250), 8);
    }
}

/// A fighter's name hangs under its feet as its own child, and the fighters of lower lines stand over those of higher
/// ones: the body of the fighter a line lower covers a name, as the field's order has it.
TEST_F(FightTest, EachFighterStandsAtTheDepthOfItsSlotWithItsNameUnderItsFeet)
{
    enterCampaign();
    chooseGate(kEasyCopy, 1);
    start(FightType::Gate);
    // As soon as they stand on the field, before anyone goes at an enemy.
    ASSERT_TRUE(driver->runUntil([] {
        // One hero in the first three slots is enough to show that the figures have been made.
        return field().GetFightCharacter(FightSide::Left, 0) || field().GetFightCharacter(FightSide::Left, 1) ||
               field().GetFightCharacter(FightSide::Left, 2);
    }));
    // Equals 102 + 3 * (slot % 3) - slot / 3. Slot 5 gives 102 + 6 - 1 = 107. The line counts
    // most, and within a line the slots further back lie deeper.
    constexpr int kDepthOfSlot[] = {102, 105, 108, 101, 104, 107, 100, 103, 106};
    int fighters = 0;
    for (const FightSide side : kBothSides)
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (const FightCharacter* figure = field().GetFightCharacter(side, slot)) {
                ++fighters;
                EXPECT_EQ(figure->getZ(), kDepthOfSlot[slot]) << slot;
                // The name is looked up by its child number, so the cast makes sure that a label
                // was found there.
                const Node* name = figure->findChild(4);
                ASSERT_TRUE(name && dynamic_cast<const Label*>(name)) << slot;
                EXPECT_EQ(name->getPosition(), (Point{0, -20})) << slot;
            }
    // Keeps the test from passing on a field where the loop found nobody to check.
    EXPECT_GE(fighters, 2);
}

TEST_F(FightTest, AGateOfThreeWavesIsWonByTappingSkills)
{
    enterCampaign();
    chooseGate(kEasyCopy, kBossGate);
    start(FightType::Gate);
    // The checks below on the wave pictures and the reported waves depend on this gate's table
    // entry.
    ASSERT_EQ(fight().waveCount(), 3);
    ASSERT_TRUE(driver->waitForPicture("zhandou_wenzi_huihe.png"));

    int taps = 0;
    int frame = 0;
    int speechFrames = 0;
    std::set<std::string> seen;
    ASSERT_TRUE(playToEnd([&] {
        // The screen is searched on every tenth frame, so something shown more briefly than that
        // can be missed.
        if (++frame % 10 != 0)
            return;
        // Keeps what comes before the first slash: "skillName/5.png" becomes "skillName". Without
        // a slash, find gives npos and the whole name is kept.
        for (const std::string& picture : driver->visiblePictures())
            seen.insert(picture.substr(0, picture.find('/')));
        // The counter moves just when the picture is found, so the screenshot is taken once, at
        // the fourth sighting.
        if (driver->findPicture("t_duihua_01.png") && ++speechFrames == 4)
            driver->screenshot("fight-boss-talk");
        if (const auto readyIcon = driver->findPicture(kReadyRing)) {
            const int anger = fight().left().anger;
            driver->tap(readyIcon->bounds.center());
            // A tap counts when the anger is lower right after it, which shows that the skill was
            // paid for and not merely touched.
            taps += fight().left().anger < anger;
        }
    }));

    EXPECT_GE(taps, 2);
    EXPECT_THAT(seen,
                testing::IsSupersetOf({"skillName", "under_boshu_004.png", "under_boshu_007.png", "t_duihua_01.png"}));
    const auto results = server.received<msg::GateFightResult>();
    // Three waves still make one report.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].won);
    EXPECT_EQ(results[0].copyId, kEasyCopy);
    EXPECT_EQ(results[0].gateIndex, kBossGate);
    EXPECT_EQ(results[0].victory.waves, 3);
}

TEST_F(FightTest, TheShadeBehindASkillsArtIsTheFieldsFirstChildAndAMissingOneIsTold)
{
    enterCampaign();
    chooseGate(kEasyCopy, kBossGate);
    start(FightType::Gate);
    // This local hides the fixture's field() for the rest of the test.
    FightSceneLayer& field = *FightSceneLayer::getSingletonPtr();
    Node* dark = field.GetDarkLayer();
    ASSERT_EQ(dark, field.findChild(1));
    EXPECT_EQ(dark->getZ(), 1);
    field.SetDark(true);
    EXPECT_TRUE(dark->isVisible());
    field.SetDark(false);
    EXPECT_FALSE(dark->isVisible());

    // Announced before the check fails, as the missing layer is meant to be logged here. The
    // pointer dark is not used again once the node is removed.
    allowFailedCheck("GetDarkLayer");
    dark->removeFromParent();
    field.SetDark(true);
    EXPECT_THAT(log.failedChecks(), testing::Contains("GetDarkLayer"));
}

TEST_F(FightTest, OnAutomaticTheHeroesUseTheirSkillsAndTheChoiceIsKept)
{
    enterCampaign();
    chooseGate(kEasyCopy, kBossGate);
    start(FightType::Gate);
    ASSERT_TRUE(driver->waitForPicture("zhandou_wenzi_huihe.png"));
    driver->tapPicture("ico_zidong_01.png");

    bool paid = false;
    ASSERT_TRUE(playToEnd([&] {
        // Gathered over all frames, because what a hero has paid for need not show any more at the
        // end.
        for (const FighterInfo& hero : fight().left().fighters)
            paid |= hero.skills.paid != AttackKind::Plain;
        // On automatic no skill may be offered for tapping, at any moment of the fight.
        EXPECT_FALSE(driver->findPicture(kReadyRing));
    }));
    EXPECT_TRUE(paid);
    EXPECT_TRUE(fight().won());

    // The reset makes ready a new fight, and the player's choice has to carry over into it.
    FightScene::getSingletonPtr()->Reset();
    EXPECT_TRUE(fight().left().autoSkill);
}

// The parameter chooses the random seed as well as the copies and gates, so each instance plays
// different fights.
class FightOfSeed : public FightTest, public testing::WithParamInterface<int> {};

TEST_P(FightOfSeed, ShowsTheSimulationsBloodAndAngerAfterEveryStep)
{
    enterCampaign();
    weakenHeroes(25);
    user().SetAutoSkill(true);
    chooseGate(kEasyCopy, 1);
    start(FightType::Gate);
    ASSERT_TRUE(playToEnd());

    // Gates from easy to hopeless, and duels with all of the heroes' skills on both sides.
    for (int round = 0; round < 6; ++round) {
        // Six rounds fit into steps of a hundred, so no two fights share a seed: parameter 2 in
        // round 3 uses 203.
        utilRandom::seed(100 * GetParam() + round);
        // Two rounds in a row share a copy. Parameter 1 plays copy 9, then 13, then 17, each at
        // gate 4; parameter 3 comes back to gate 5, as 3 % 3 is 0.
        chooseGate(kEasyCopy + GetParam() + 4 * (round / 2), kBossGate - GetParam() % 3);
        // Gate and sides are both prepared every round, and the fight type below decides between
        // them.
        mirrorSides(100);
        user().fightType = round % 2 == 0 ? FightType::Gate : FightType::Arena;
        FightScene::getSingletonPtr()->Reset();
        field().FightLogic();
        ASSERT_TRUE(playToEnd());
    }
    // The sum over the opening fight and all six rounds.
    EXPECT_GT(steps, 60);
}

// The end of the range is left out, so the parameters are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Seeds, FightOfSeed, testing::Range(0, 4));

TEST_F(FightTest, ALostTowerFightReportsAndKeepsWhatTheMonstersHaveLeft)
{
    enterCampaign();
    // The last entry of the table, chosen as a fight the heroes lose; the table must not be empty.
    const TowerConfigData& top = std::prev(TowerConfig::instance()->GetTowerConfigDatas().end())->second;
    TowerState& tower = user().tower;
    tower.fightFloor = top.cengshu;
    tower.fightId = top.gates[0];
    start(FightType::Tower);
    ASSERT_TRUE(playToEnd());

    const auto results = server.received<msg::TowerFightResult>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].won);
    EXPECT_EQ(results[0].towerCopyId, tower.fightId);
    EXPECT_EQ(results[0].enemyBlood, fight().right().bloodBySlot());
    // The blood left over is kept under the fight's id on the client too, slot by slot as it was
    // reported.
    EXPECT_EQ(tower.enemyBlood[tower.fightId], results[0].enemyBlood);

    // The next attempt meets the one monster that is left, and wins.
    const int survivor = fight().right().withMostBlood();
    // With one point of blood, the monster falls to the first blow that harms it, so the side that
    // has just lost can win.
    tower.fightBlood[survivor] = 1;
    bool celebrated = false;
    // Held in a named variable so that the observer lives until the victory has been waited for.
    const auto watching = observe(kShowTowerVictory, [&] { celebrated = true; });
    FightScene::getSingletonPtr()->Reset();
    field().FightLogic();
    EXPECT_EQ(fight().right().GetAll(), SlotList{survivor});
    EXPECT_TRUE(driver->runUntil([&] { return celebrated; }, kLongFight));
}

TEST_F(FightTest, AnArenaFightSendsItsRecordAndThatPlaysAgainToTheSameEnd)
{
    enterCampaign();
    mirrorSides(60);
    // Has to follow mirrorSides, which replaces the whole opponent side.
    user().opponentSide.firstAttack = 1;
    start(FightType::Arena);
    EXPECT_EQ(fight().GetGroupFightManager().firstAtkSide(), FightSide::Right);
    ASSERT_TRUE(driver->waitForText("镜中人"));
    ASSERT_TRUE(playToEnd());
    // Read now, because the replay puts another fight in the place of this one.
    const auto survivors = fight().left().bloodBySlot();

    const auto results = server.received<msg::ArenaFightResult>();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].won);
    EXPECT_EQ(results[0].fight.outcome.opponentId, 77);

    const Body record = msg::encode(results[0].fight);
    utilNet::MessageIn in(record);
    PvpVideoFightManger::instance()->replay = SetQunYingFightRecord(in, false).value();
    user().fightType = FightType::ArenaReplay;
    FightScene::getSingletonPtr()->Reset();
    field().FightLogic();
    // A replay offers no skills to tap, so it has no bar.
    EXPECT_EQ(angerBar(), nullptr);
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(fight().left().bloodBySlot(), survivors);
    // Still the one result of the real fight: watching a replay reports nothing.
    EXPECT_EQ(server.received<msg::ArenaFightResult>().size(), 1u);
}

TEST_F(FightTest, ABossAttackIsReplayedAgainstWhatIsLeftOfTheBoss)
{
    enterCampaign();
    mirrorSides(100);
    const BossConfigData& boss = BossConfig::instance()->rows().begin()->second;
    user().boss.level = boss.level;
    const int bloodLeft = boss.attributes.blood / 2;

    // Without a record the manager lets the dice decide, which makes one.
    allowFailedCheck("no record to replay");
    BossFightManager& manager = *BossFightManager::instance();
    // The fight that makes the record must already meet the boss at half its blood.
    manager.replay.bossBlood = bloodLeft;
    manager.replay = recordOf(manager);
    // Set again, because the assignment above replaced the whole replay, this value included.
    manager.replay.bossBlood = bloodLeft;
    const auto outcome = manager.fight().right().bloodBySlot();

    start(FightType::Boss);
    ASSERT_TRUE(driver->waitForText(Strprintf("%d / %d", bloodLeft, boss.attributes.blood)));
    driver->runFor(6);
    driver->screenshot("fight-boss");
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(fight().right().bloodBySlot(), outcome);
}

TEST_F(FightTest, AMeleeReplayCanBeLeftInMidFight)
{
    enterCampaign();
    mirrorSides(100);
    // One manager makes the record and another plays it, so both must read the same format.
    QunYingFightManager::instance()->replay = recordOf(*PvpFightManager::instance());
    user().fightType = FightType::MeleeReplay;
    FightScene* screen = FightScene::getSingletonPtr();
    screen->setVisible(true);
    screen->Reset();
    field().FightLogic();
    // A weak reference, which turns empty once the field and its scheduler are destroyed. That is
    // how the test sees that leaving in mid-fight keeps nothing alive.
    const WeakRef<Scheduler> clock = &field().getScheduler();

    driver->runFor(8);
    driver->tapPicture("t_anniu_052.png");
    ASSERT_TRUE(waitForScene(sceneState::City));
    EXPECT_FALSE(clock);
}

TEST_F(FightTest, TheFirstReadySkillHoldsTheFightUntilItIsTappedButNotOnAutomatic)
{
    enterCampaign();
    // The veteran has passed this guide already, so it is taken off the list to let it appear
    // again.
    std::erase(user().passedGuides, static_cast<int>(GuideId::AngerSkill));
    user().SetAutoSkill(true);
    chooseGate(kEasyCopy, 1);
    start(FightType::Gate);
    ASSERT_TRUE(playToEnd());
    // The automatic fight is played first and must leave the lesson unshown, so that the manual
    // fight can still bring it up.
    EXPECT_FALSE(guide().isAt(GuideId::AngerSkill));

    user().SetAutoSkill(false);
    chooseGate(kEasyCopy, kBossGate);
    FightScene::getSingletonPtr()->Reset();
    field().FightLogic();
    ASSERT_TRUE(driver->runUntil([] { return guide().isAt({GuideId::AngerSkill, 1}); }, kLongFight));
    expectTheFightHeld();
    driver->screenshot("fight-guide");
    // Turned to automatic from the code while it shows, the guide stays where it stands.
    angerBar()->setAuto(true);
    EXPECT_TRUE(guide().isAt({GuideId::AngerSkill, 1}));
    EXPECT_FALSE(guide().getIsIdPassed(GuideId::AngerSkill));
    // Back to manual, so that it is the tap on the icon that passes the guide and lets the fight
    // go on.
    angerBar()->setAuto(false);

    driver->tap(angerBar()->getCanUseSkillIconPos());
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::AngerSkill));
    EXPECT_TRUE(playToEnd());
}

// A skill lesson points at its portrait while the fight goes on, and the tap on the portrait ends it.
TEST_F(FightTest, ASkillLessonLeavesTheFightRunningUntilItsPortraitIsTapped)
{
    enterCampaign();
    std::erase(user().passedGuides, static_cast<int>(GuideId::SecondSkill));
    user().SetAutoSkill(false);
    chooseGate(kEasyCopy, kBossGate);
    // The first step is shown by hand; the second has to come up by itself during the fight.
    guide().showNewbieGuidePanel({GuideId::SecondSkill, 1});
    start(FightType::Gate);
    ASSERT_TRUE(driver->runUntil([] { return guide().isAt({GuideId::SecondSkill, 2}); }, kLongFight));
    const int before = steps;
    // The opposite of expectTheFightHeld: the step count must grow while the lesson is on the
    // screen.
    EXPECT_TRUE(driver->runUntil([&] { return steps > before; }, kLongFight)) << "the lesson held the fight";
    driver->screenshot("fight-lesson");

    const Node* portrait = guide().getButtonWithIdStep({GuideId::SecondSkill, 2});
    ASSERT_NE(portrait, nullptr);
    driver->tap(portrait->getWorldPosition());
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::SecondSkill));
    EXPECT_TRUE(playToEnd());
}

TEST_F(FightTest, AGatesStoryIsToldBeforeTheFightAndAfterTheWin)
{
    enterCampaign();
    // With no story marked as told, the gate tells its own both before and after the fight.
    user().gateStory = {};
    chooseGate(3, kBossGate);
    start(FightType::Gate);
    ASSERT_TRUE(driver->runUntil(StorySystem::IsStorySystemRunning));
    const FightStroyLayer& stage = FightScene::getSingletonPtr()->storyStage();
    // Used for both stories. It taps the middle of the screen in every poll and succeeds when the
    // stage is hidden again.
    const auto listen = [&] {
        driver->runFor(1);
        EXPECT_TRUE(stage.isVisible());
        driver->screenshot("fight-story");
        return driver->runUntil(
            [&] {
                driver->tap(screenCenter());
                return !stage.isVisible();
            },
            kLongFight);
    };

    ASSERT_TRUE(listen());
    ASSERT_TRUE(playToEnd());
    ASSERT_TRUE(driver->runUntil(StorySystem::IsStorySystemRunning));
    EXPECT_TRUE(listen());
    EXPECT_TRUE(driver->waitForPicture("word_tongbi.png")) << "the result panel follows the story";
}

TEST_F(FightTest, TheFightRestsInTheBackgroundOutlivesALostLinkAndEndsWithALogout)
{
    enterCampaign();
    chooseGate(kHardCopy, kBossGate);
    start(FightType::Gate);
    // These waits for an exact count work because this is the first fight of the test and steps
    // began at zero.
    ASSERT_TRUE(driver->runUntil([this] { return steps == 1; }));

    app->enterBackground();
    driver->runFor(20);
    EXPECT_EQ(steps, 1);
    app->enterForeground();
    ASSERT_TRUE(driver->runUntil([this] { return steps == 2; }));

    server.cutLinks();
    ASSERT_TRUE(driver->runUntil([] { return GetGameSystemPtr()->isAskingToRelogin(); }));
    // The question about logging in again is open by now, and the fight must still play its next
    // step behind it.
    ASSERT_TRUE(driver->runUntil([this] { return steps == 3; }));

    // Moves into the next step, so that the logout strikes while the fight is being played and not
    // between two steps.
    driver->runFor(0.5f);
    const WeakRef<Scheduler> clock = &field().getScheduler();
    // The slot with the most blood surely holds a figure, so the reference starts out filled and
    // its emptiness later means something.
    const WeakRef<Node> hero = field().GetFightCharacter(FightSide::Left, fight().left().withMostBlood());
    ReloginFunc::reloginFunc();
    ASSERT_TRUE(waitForScene(sceneState::Login));
    EXPECT_FALSE(clock);
    EXPECT_FALSE(hero);
    EXPECT_EQ(angerBar(), nullptr);

    enterCampaign();
    // Comes after the second login, so that it changes the heroes this fight will use.
    weakenHeroes(1);
    chooseGate(kHardCopy, kBossGate);
    start(FightType::Gate);
    ASSERT_TRUE(playToEnd());
    const auto results = server.received<msg::GateFightResult>();
    // The fight cut off by the logout has sent no result, so the one found here belongs to the
    // lost fight.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].won);
}

TEST_F(FightTest, AWideScreenShowsAWholeFight)
{
    // Starts the game with another screen size, which has to happen before the login and the
    // scene.
    launch({.screen = {1280, 576}});
    enterCampaign();
    user().SetAutoSkill(true);
    chooseGate(kEasyCopy, kBossGate);
    start(FightType::Gate);
    // Twelve pictures 1.7 apart cover about the first 20 of the fight; they are there to be looked
    // at, and the test itself asks just for the fight to end.
    for (int frame = 0; frame < 12; ++frame) {
        driver->runFor(1.7f);
        driver->screenshot(Strprintf("fight-strip-%02d", frame));
    }
    EXPECT_TRUE(playToEnd());
}

} // namespace
} // namespace wuxia::test
