/*
 * Tells stories step by step and checks when they are due, what moves them on and what they hand
 * over to. Most tests log in, start a story from the tables or from a script added to them, and
 * tap until it ends. Some steps do not yield to taps: videos and animations run their time, and a
 * stage waits for StorySystemDataNextStep(). Progress is checked in the client through the
 * IsNeedToStart calls and in the server's record through saved(). Observers catch the handing over
 * to the fight, the stage and the result.
 */
#include "base/Files.h"
#include "config/StoryTables.h"
#include "data/UserInfo.h"
#include "demo/server/Session.h"
#include "features/battle/StoryFight.h"
#include "features/story/StoryLayer.h"
#include "features/story/StorySystem.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Guide.h"
#include "protocol/messages/Opponents.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "tests/play/PlayTest.h"
#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia::test {
namespace {

using namespace StorySystem;
using enum StoryStage;
using enum StoryContentData::Kind;

constexpr Point kAnywhere{480, 400};

class Story : public PlayTest {
protected:
    // The limit of 40 taps turns a story that never ends into a failure instead of an endless
    // loop. A step that waits for something other than a tap uses them up in the same way.
    void tapThrough()
    {
        for (int taps = 0; taps < 40 && IsStorySystemRunning(); ++taps)
            driver->tap(kAnywhere);
        EXPECT_FALSE(IsStorySystemRunning());
        driver->step(2);
    }

    /// Tells a story of these steps, as that of a copy that the tables do not have.
    static void tell(const StoryScript& steps)
    {
        // The same steps stand in all four scripts, so it does not matter which of them the system
        // picks.
        ConfigTables::instance()->add<StoryConfig>({.id = 99, .scripts = {steps, steps, steps, steps}});
        StartFBStory(99, After);
    }

    // Copies the record out of the server's session, so it shows what has arrived there, whatever
    // user() holds in the client.
    msg::CharacterInfo saved(const std::string& account)
    {
        msg::CharacterInfo record;
        server.withPlayer(account, [&](demo::Session& session) { record = session.player.user; });
        return record;
    }
};

// Places are compared by copy, then gate, then stage, and a part is due only when it lies after
// the saved one. With copy 3, gate 2, step 1 saved, gate 5 of copy 2 is past although 5 > 2, and
// gate 1 of copy 4 is still to come.
TEST(StoryRules, APartIsDueFromTheSavedPlaceOn)
{
    const StoryProgress told{.copyId = 3, .gateId = 2, .step = 1};
    EXPECT_FALSE(isUntold(told, 2, 5, After));
    EXPECT_FALSE(isUntold(told, 3, 1, After));
    EXPECT_FALSE(isUntold(told, 3, 2, Before));
    EXPECT_TRUE(isUntold(told, 3, 2, After));
    EXPECT_TRUE(isUntold(told, 3, 3, Before));
    EXPECT_TRUE(isUntold(told, 4, 1, Before));
}

TEST_F(Story, ANewPlayerHearsTheOpeningOnceAndIsHandedToTheGuide)
{
    ASSERT_TRUE(logIn("newcomer"));
    submitRole("令狐");
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    // Nothing here starts the story: it has to begin by itself once the campaign is shown.
    ASSERT_TRUE(driver->runUntil(IsStorySystemRunning));

    driver->tap(kAnywhere);
    EXPECT_TRUE(driver->showsText("你可算醒了")) << "the first tap only completes the text";
    driver->screenshot("story/right");
    driver->tap(kAnywhere);
    EXPECT_FALSE(driver->showsText("你可算醒了"));
    for (int taps = 0; taps < 5; ++taps)
        driver->tap(kAnywhere);
    driver->screenshot("story/left");

    tapThrough();
    const msg::CopyStoryProgress progress = saved("newcomer").copyStory;
    // The opening is saved as copy 0 with step 1, which keeps it from being due again.
    EXPECT_EQ(std::pair(progress.copyId, progress.step), std::pair(0, 1));
    EXPECT_FALSE(IsNeedToStartBeginningStory());
    EXPECT_TRUE(guide().isAt({GuideId::FirstGate, 2}));
    driver->runFor(3);
    driver->screenshot("story/handed-over");
}

TEST_F(Story, ACopyThatWasEnteredKeepsOnlyItsEnding)
{
    ASSERT_TRUE(logIn());
    // Clears only the client's progress, so that no story counts as told and the answers rest on
    // the state of the copies.
    user().copyStory = {};
    EXPECT_FALSE(IsNeedToStartFBStory(4, Before));
    EXPECT_TRUE(IsNeedToStartFBStory(4, After));
    EXPECT_TRUE(IsNeedToStartFBStory(16, Before));
    EXPECT_FALSE(IsNeedToStartFBStory(15, Before)) << "it has no story";

    StartFBStory(4, After);
    tapThrough();
    EXPECT_FALSE(IsNeedToStartFBStory(4, After));
}

TEST_F(Story, VideosAndAnimationsGoOnByThemselves)
{
    ASSERT_TRUE(logIn());
    tell({{Video, 2}, {Animation, 1}, {Animation, 2}, {Animation, 3}, {Animation, 7}, {Video, 1}, {Dialogue, 1}});
    // These taps come during the first video and must not skip it or the steps after it.
    for (int taps = 0; taps < 10; ++taps)
        driver->tap(kAnywhere);
    driver->runFor(6.5f);
    EXPECT_FALSE(driver->showsText("小桃")) << "a pause follows a video";
    EXPECT_TRUE(driver->waitForText("小桃", 2));
    tapThrough();

    std::vector<int> marks;
    for (const msg::StoryMark& request : server.received<msg::StoryMark>())
        marks.push_back(request.mark);
    // Seven steps leave just two marks, and their order counts: 5 before 4.
    EXPECT_THAT(marks, testing::ElementsAre(5, 4));
}

TEST_F(Story, ASpeakerOnTheRightHasTheWholeBoxOfWordsBesideTheHead)
{
    ASSERT_TRUE(logIn());
    ConfigTables::instance()->add<DialogueConfig>({.id = 999, .side = 1, .content = {0}});
    tell({{Dialogue, 999}});
    driver->tap(kAnywhere);
    const auto* words = findIn<ColorMultiLabel>(findIn<StoryLayer>(runningScene()));
    ASSERT_NE(words, nullptr);
    // The expected x does not depend on the words: in a view 960 wide it would be 960 - 195 - 412
    // = 353, however short the text is.
    EXPECT_EQ(words->getPosition(), Point(visibleSize().width - 195 - 412, 120)) << "a name alone is short";
    driver->screenshot("story/right-short");
    tapThrough();
}

TEST_F(Story, AnEmptyStoryEndsAtOnce)
{
    ASSERT_TRUE(logIn());
    // Has to come before the start, which reports the missing steps as a failed check.
    allowFailedCheck("no steps");
    tell({});
    EXPECT_FALSE(IsStorySystemRunning());
    driver->step(2);
    // Step 2 stands for the ending, so even an empty story is recorded as told.
    EXPECT_EQ(saved("master").copyStory.step, 2);
}

TEST_F(Story, ANewStoryIsNotMovedOnByWhatTheLastOneLeftPending)
{
    ASSERT_TRUE(logIn());
    tell({{Animation, 1}, {Dialogue, 1}});
    driver->runFor(1);
    // A single line that only a tap moves on: one stray advance from the first story would end
    // this one, which makes the mistake visible.
    const StoryScript line{{Dialogue, 1}};
    ConfigTables::instance()->add<StoryConfig>({.id = 98, .scripts = {line, line, line, line}});
    StartFBStory(98, After);
    driver->runFor(4);
    EXPECT_TRUE(IsStorySystemRunning()) << "the zoom of the first story would have ended the second";
    tapThrough();
}

TEST_F(Story, AGateStoryWaitsForTheStageAndLeadsToTheFightOrTheResult)
{
    ASSERT_TRUE(logIn());
    std::vector<std::string> calls;
    // Notes at each handing over whether the story still runs. The observer of the stage adds
    // nothing, hence two entries for three calls.
    std::vector<bool> toldMeanwhile;
    const auto toFight = observe(kEndStoryToFight, [&] {
        calls.emplace_back("fight");
        toldMeanwhile.push_back(IsStorySystemRunning());
    });
    const auto toResult = observe(kEndStoryToBalance, [&] {
        calls.emplace_back("result");
        toldMeanwhile.push_back(IsStorySystemRunning());
    });
    const auto toStage = observe(kPlaySisterStory, [&] { calls.emplace_back("stage"); });

    StartGateStory(3, 5, Before);
    tapThrough();
    EXPECT_FALSE(IsNeedToStartGateStory(3, 5, Before));
    // The two stages of a gate are told apart: hearing the first leaves the second due.
    ASSERT_TRUE(IsNeedToStartGateStory(3, 5, After));

    StartGateStory(3, 5, After);
    // The taps bring the story to its stage and no further. It stays there until the call below,
    // which here takes the place of the battle.
    for (int taps = 0; taps < 12; ++taps)
        driver->tap(kAnywhere);
    EXPECT_TRUE(IsStorySystemRunning());
    StorySystemDataNextStep();
    tapThrough();
    EXPECT_THAT(calls, testing::ElementsAre("fight", "stage", "result"));
    EXPECT_THAT(toldMeanwhile, testing::ElementsAre(true, true)) << "the story is taken off once it has handed over";
    const msg::GateStoryProgress progress = saved("master").gateStory;
    EXPECT_EQ(std::tuple(progress.copyId, progress.gateId, progress.step), std::tuple(3, 5, 2));
}

TEST_F(Story, AnyStoryHandsTheStageToTheBattleAtTheShadowsText)
{
    ASSERT_TRUE(logIn());
    int handedOver = 0;
    const auto toStage = observe(kPlaySisterStory, [&] { ++handedOver; });
    // The line with text 31 is what hands over the stage, here in a story that belongs to no gate.
    ConfigTables::instance()->add<DialogueConfig>({.id = 998, .content = {31}});
    tell({{Dialogue, 998}, {Dialogue, 1}});
    // The first tap completes the text and the second moves on, which triggers the handing over
    // once.
    driver->tap(kAnywhere);
    driver->tap(kAnywhere);
    EXPECT_EQ(handedOver, 1);
    const auto* layer = findIn<StoryLayer>(runningScene());
    ASSERT_NE(layer, nullptr);
    // The layer is hidden but not removed, so the pointer stays good until the story ends in
    // tapThrough().
    EXPECT_FALSE(layer->isVisible());
    StorySystemDataNextStep();
    EXPECT_TRUE(layer->isVisible());
    tapThrough();
}

TEST_F(Story, AGuideThatALevelBringsIsIntroducedByItsStory)
{
    ASSERT_TRUE(logIn());
    driver->runFor(1);
    // The guide must be open again before the level rises, as the rise is what brings it up.
    std::erase(user().passedGuides, static_cast<int>(GuideId::Arena));
    user().setBanneret(user().level + 1, "test");
    EXPECT_TRUE(IsStorySystemRunning());
    // The guide holds back while its story is told and starts at step 1 only after the end.
    EXPECT_TRUE(guide().isAt(GuideId::None));
    tapThrough();
    EXPECT_TRUE(guide().isAt({GuideId::Arena, 1}));
}

TEST_F(Story, TheRecordedOpeningFightEndsInTheLastPages)
{
    ASSERT_TRUE(logIn());
    const msg::HeroHasQuality hasQuality{UserFightInfo::heroHasQuality};
    utilNet::MessageOut out;
    // The order and the types of these writes make up the file's layout: nine bytes, an int and
    // fight data for each of the two sides, one byte, then the record. A plain 0 and an
    // std::int8_t{} are not interchangeable.
    msg::write(out, std::array<std::int8_t, 9>{});
    for (const int heroId : {140009, 150007}) {
        msg::write(out, 0);
        msg::write(
            out,
            msg::FightData{.method = {1, 1},
                           .heroes = {{.heroId = heroId, .quality = 2, .level = 1, .position = 1, .aptitudeLevel = 1}}},
            hasQuality);
    }
    const msg::RecordedStep lastBlow{1, {{140009, 1000, msg::AttackCode::Plain, 1, {}, {{2, 1, 1, 0}}}}};
    msg::write(out, std::int8_t{});
    msg::write(out, msg::ReplayBody{.record = {{{1, 1, {lastBlow}}}}});
    const TempDir resources;
    // Built from a range, as the data contains zero bytes at which a C string would stop.
    saveFile(resources.path("fightdata.ini"), std::string(out.getData().begin(), out.getData().end()));
    // Put in front, so that this file is found before any other of the same name. The folder must
    // last until the fight has read it.
    prependSearchPath(resources.path());

    runningScene()->add(create<StoryFight>(), {.z = layer::kDialogs});
    driver->runFor(2);
    driver->screenshot("story/fight");
    EXPECT_TRUE(driver->waitForText("从这里开始"));
    driver->tap(kAnywhere);
    EXPECT_FALSE(driver->showsText("从这里开始"));
}

} // namespace
} // namespace wuxia::test
