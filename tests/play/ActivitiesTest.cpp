/*
 * Plays the city's activity windows the way a player reaches them, with taps on pictures and
 * texts, against a demo server whose clock the tests set. A test picks a time of day, logs in at
 * it, opens a window from the fan of the main UI, and then compares what is drawn with the
 * messages the server received. The time decides which card is lit, so the clock is set before the
 * login, and later jumps of the clock are waited for rather than read at once. The server's record
 * of messages goes on across launches, which is why several checks compare counts taken before and
 * after a step.
 */
#include "base/Strings.h"
#include "config/ContestTables.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/rewards/ActivityManager.h"
#include "demo/server/Session.h"
#include "demo/server/state/Player.h"
#include "features/boss/CBossPlayPanel.h"
#include "features/rewards/activities/CEntracePanel.h"
#include "features/rewards/activities/CEntraceView.h"
#include "features/rewards/activities/GameActivityPanel.h"
#include "protocol/messages/Boss.h"
#include "protocol/messages/Contests.h"
#include "protocol/messages/Rewards.h"
#include "shell/loading/SceneBase.h"
#include "shell/scene/Scenes.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/text/ColorMultiLabel.h"

#include <set>

namespace wuxia::test {
namespace {

// The driver finds buttons by the picture they show, so these names have to match what the windows
// draw; a picture that is not on screen makes the tap fail.
constexpr std::string_view kLeftToggle = "zhujiemian_kuaijiezhankai_001.png";
constexpr std::string_view kEntrancesButton = "zhujiemian_ico_006.png";
constexpr std::string_view kActivitiesButton = "zhujiemian_ico_014.png";
constexpr std::string_view kBossCard = "img/hd_mojiaoruqin_01.jpg";
constexpr std::string_view kMeleeCard = "img/hd_qunyingzhan_01.jpg";
// Times of day without a date: onDayOf turns one into a moment on the day of the moment it is
// given.
constexpr TimeOfDay kFirstBoss{13, 0};
constexpr TimeOfDay kSecondBoss{20, 0};
constexpr TimeOfDay kMorning{9, 0};
constexpr TimeOfDay kMeleeRegistration{18, 40};

class Activities : public PlayTest {
protected:
    // Dereferences the singleton unchecked, so it may be called only once the entrances window has
    // been made.
    static CEntracePanel& window() { return *CEntracePanel::getSingletonPtr(); }

    void look(std::string_view name) { driver->screenshot(Strprintf("activities/%s", name)); }

    // Sets the clock first, so that the player already arrives at the wanted time. The five
    // seconds put the login just inside the period and not on its edge: {13, 0} becomes 13:00:05.
    // An ASSERT in a helper leaves only the helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void logInAt(TimeOfDay time)
    {
        server.setTime(time.onDayOf(server.now()) + 5);
        ASSERT_TRUE(logIn("master"));
        driver->runFor(1);
    }

    /// From the city, by the fan of the main UI.
    void openFromFan(std::string_view button)
    {
        // The toggle is tapped only when the button is not already in view, since the fan may
        // stand open; the short run afterwards gives the button time to appear before it is
        // tapped.
        if (!driver->findPicture(button)) {
            driver->tapPicture(kLeftToggle);
            driver->runFor(0.7f);
        }
        ASSERT_TRUE(driver->tapPicture(button));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
    }

    // Ends with the window known to be visible, which is what window() relies on in the tests.
    void openEntrances()
    {
        ASSERT_NO_FATAL_FAILURE(openFromFan(kEntrancesButton));
        ASSERT_TRUE(windows().isVisible(EWindowShowId::Entrances));
    }
};

TEST_F(Activities, TheBossCardLightsUpAtEitherBossTimeAndEntersTheBossByTaps)
{
    // The second pass moves the same server's clock on to 20:00:05, so both boss times are tried
    // on one player, each after a login of its own.
    for (const TimeOfDay time : {kFirstBoss, kSecondBoss}) {
        ASSERT_NO_FATAL_FAILURE(logInAt(time));
        ASSERT_NO_FATAL_FAILURE(openEntrances());
        look(Strprintf("boss-open-%d", time.hour));
        EXPECT_TRUE(window().card(ActivityType::WorldBoss)->isActive()) << time.hour;
        EXPECT_FALSE(window().card(ActivityType::Melee)->isActive());
        EXPECT_TRUE(driver->showsText(text("huodongjinxingzhong")));

        // Taken before the tap because the list still holds whatever earlier passes sent; only a
        // growth of the count would be a join made by this tap.
        const std::size_t joins = server.received<msg::JoinBoss>().size();
        ASSERT_TRUE(driver->tapPicture(kBossCard));
        ASSERT_TRUE(waitForScene(sceneState::Boss));
        // The scene can be reached before its panel exists, so the pointer is tested before it is
        // asked whether it is shown.
        ASSERT_TRUE(driver->runUntil(
            [] { return CBossPlayPanel::getSingletonPtr() && CBossPlayPanel::getSingletonPtr()->isShown(); }));
        EXPECT_EQ(server.received<msg::JoinBoss>().size(), joins) << "the card goes to the scene by itself";
        // Starts the game afresh, so that the next pass can log in and find the city without the
        // boss scene in the way.
        launch();
    }
}

TEST_F(Activities, TheOpenWindowFollowsTheServersClockIntoTheNextDaysBoss)
{
    ASSERT_NO_FATAL_FAILURE(logInAt(kSecondBoss));
    ASSERT_NO_FATAL_FAILURE(openEntrances());
    EXPECT_TRUE(window().card(ActivityType::WorldBoss)->isActive());

    // Past midnight the day's boss times lie ahead again; at the first of them the card lights up once more.
    server.setTime(kMorning.onDayOf(server.now() + kSecondsPerDay));
    // The window stays open throughout. Its card changes only as the game runs and takes notice of
    // the new time, hence the wait and not a plain check.
    ASSERT_TRUE(driver->runUntil([] { return !window().card(ActivityType::WorldBoss)->isActive(); }));
    EXPECT_TRUE(driver->showsText(text("boss_time_1")));
    // The server's now is already in the following day here, so onDayOf gives that day's 13:00,
    // and the card must light up at 13:00:05 without the window being opened again.
    server.setTime(kFirstBoss.onDayOf(server.now()) + 5);
    ASSERT_TRUE(driver->runUntil([] { return window().card(ActivityType::WorldBoss)->isActive(); }));
    look("next-day");
    ASSERT_TRUE(driver->tapPicture(kBossCard));
    ASSERT_TRUE(waitForScene(sceneState::Boss));
}

TEST_F(Activities, OutsideTheBossTimesTheCardRefusesAndTheMeleeCardOpensTheMelee)
{
    ASSERT_NO_FATAL_FAILURE(logInAt(kMorning));
    ASSERT_NO_FATAL_FAILURE(openEntrances());
    look("morning");
    EXPECT_FALSE(window().card(ActivityType::WorldBoss)->isActive());
    EXPECT_TRUE(driver->showsText(text("boss_time_1")));

    ASSERT_TRUE(driver->tapPicture(kBossCard));
    driver->runFor(0.2f);
    EXPECT_TRUE(driver->showsText(text("BossCanNotEnter")));
    // Nothing earlier in this test could have joined, so the list has to be empty and needs no
    // count to compare with.
    EXPECT_TRUE(server.received<msg::JoinBoss>().empty());
    EXPECT_TRUE(windows().isVisible(EWindowShowId::Entrances));

    // The refusal must have left the window open, or there would be no melee card to tap here.
    ASSERT_TRUE(driver->tapPicture(kMeleeCard));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Melee); }));
    ASSERT_TRUE(waitForUnlock());
}

TEST_F(Activities, TheMeleeCardIsLitWhileRegistrationIsOpenAndAReplayReturnsToTheWindowAndTheMelee)
{
    ASSERT_NO_FATAL_FAILURE(logInAt(kMeleeRegistration));
    ASSERT_NO_FATAL_FAILURE(openEntrances());
    look("melee-registration");
    EXPECT_TRUE(window().card(ActivityType::Melee)->isActive());
    EXPECT_FALSE(window().card(ActivityType::WorldBoss)->isActive());

    // As the city finds it on coming back from a melee replay.
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    // Registered while the campaign is still the scene, because the city acts on the event as it
    // is entered; the Melee window is then expected without a tap.
    traceEvents().registerEvent(eTraceEventType::Entrances);
    TempSceneTo(sceneState::City);
    ASSERT_TRUE(waitForScene(sceneState::City));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Melee); }));
    ASSERT_TRUE(waitForUnlock());
    // Asks only that the entrances panel exists, not that it is visible: the melee window is the
    // one that has to be in view.
    EXPECT_TRUE(CEntracePanel::getSingletonPtr() != nullptr);
    look("back-from-replay");
}

// The board tells of what a player can do: each activity on it has its way in from the city, which opens the window
// that holds it. An activity without a way in here fails.
TEST_F(Activities, EveryActivityOnTheNoticeBoardIsOneThatTheCityOpens)
{
    // One activity's route: the title as the board gives it, the taps that open its window, and
    // the check that the window in view really holds the activity.
    struct WayIn {
        std::string_view title;
        std::function<void()> open;
        std::function<bool()> holdsIt;
    };
    // The lambdas refer to the fixture and are used only inside this test. An activity added to
    // the board needs a row here, with exactly the title that the board shows.
    const WayIn ways[] = {
        {"每日签到", [&] { ASSERT_TRUE(tapBarButton(BarButton::SignIn)); },
         [] { return windows().isVisible(EWindowShowId::SignIn); }},
        {"群英会", [&] { ASSERT_NO_FATAL_FAILURE(openEntrances()); }, [&] { return driver->showsPicture(kMeleeCard); }},
    };
    ASSERT_NO_FATAL_FAILURE(logInAt(kMorning));
    ASSERT_NO_FATAL_FAILURE(openFromFan(kActivitiesButton));
    const auto activities = activityManager().activities();
    // With an empty list the loop would check nothing and the test would pass without having
    // proved anything.
    ASSERT_FALSE(activities.empty());
    for (const auto& activity : activities) {
        // The projection compares the title of each way with the activity's. A title that matches
        // none gives std::end, and the assertion then stops the test before the iterator is
        // dereferenced further down.
        const auto way = std::ranges::find(ways, activity.title, &WayIn::title);
        ASSERT_NE(way, std::end(ways)) << activity.title << " has no way in";
        // Each activity starts from a new login, so that a window left open by the one before can
        // neither cover the next button nor satisfy the next check.
        launch();
        ASSERT_TRUE(logIn("master"));
        driver->runFor(1);
        way->open();
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
        EXPECT_TRUE(way->holdsIt()) << activity.title;
    }
}

TEST_F(Activities, TheNoticeBoardAsksOnceAConnectionAndShowsEveryActivity)
{
    ASSERT_NO_FATAL_FAILURE(logInAt(kMorning));
    ASSERT_NO_FATAL_FAILURE(openFromFan(kActivitiesButton));
    // Good until the relaunch further down; after that the panel is fetched from its singleton
    // again.
    GameActivityPanel& board = *GameActivityPanel::getSingletonPtr();
    ASSERT_TRUE(board.isShown());
    look("notices");
    const std::size_t count = activityManager().activities().size();
    ASSERT_GT(count, 0U);
    // One block for each activity the manager holds, so none is dropped or doubled on the way to
    // the screen.
    EXPECT_EQ(board.blocks().size(), count);
    EXPECT_TRUE(driver->showsText(activityManager().activities().front().title));
    EXPECT_TRUE(driver->showsText(text("jianglilingqu")));
    EXPECT_EQ(server.received<msg::GetActivities>().size(), 1U);
    // Each row's heading stands at x 30 and its text at x 112, wrapped short enough to end inside the 510-wide view.
    std::set<std::string> headings, texts;
    // Looks at the direct children of each block. A ColorMultiLabel counts as the row's text, and
    // a Label left of x 100 as its heading; Labels further right are passed over.
    for (const Node* block : board.blocks())
        for (const Node* part : block->getChildren())
            if (const auto* words = dynamic_cast<const ColorMultiLabel*>(part))
                texts.insert(Strprintf("at x %g, %s", words->getPosition().x,
                                       words->getBounds().maxX() <= 510 ? "inside" : "past the view"));
            else if (const auto* heading = dynamic_cast<const Label*>(part); heading && heading->getPosition().x < 100)
                headings.insert(Strprintf("at x %g", heading->getPosition().x));
    // The sets melt equal entries into one, so a single expected element means that every heading
    // found stands at the same x and that there is at least one. A row with its heading at 31
    // would add "at x 31" and fail the check.
    EXPECT_THAT(headings, testing::ElementsAre("at x 30"));
    EXPECT_THAT(texts, testing::ElementsAre("at x 112, inside"));

    // Closed and opened again: what came is shown, nothing is asked.
    driver->tapPicture("t_anniu_055.png");
    // The closed panel is still read through the same reference, here and after it is opened
    // again, so closing has to hide it and not destroy it.
    ASSERT_TRUE(driver->runUntil([&] { return !board.isShown(); }));
    ASSERT_NO_FATAL_FAILURE(openFromFan(kActivitiesButton));
    EXPECT_EQ(board.blocks().size(), count);
    EXPECT_EQ(server.received<msg::GetActivities>().size(), 1U);

    // A new connection asks again.
    launch();
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    ASSERT_NO_FATAL_FAILURE(openFromFan(kActivitiesButton));
    EXPECT_EQ(GameActivityPanel::getSingletonPtr()->blocks().size(), count);
    // The total over both connections: one request from the first, none from the reopening, one
    // from the second.
    EXPECT_EQ(server.received<msg::GetActivities>().size(), 2U);
}

TEST_F(Activities, TheOlderListSendsASubstituteForTheBossAndCallsItBack)
{
    ASSERT_NO_FATAL_FAILURE(logInAt(kMorning));
    // Nothing in the game shows the older list; it is put up as the gallery shows it.
    GetCurScenePanel()->add(dimmer());
    // The list takes touch priority kEntrances - 2, and the menu in a row is checked below to
    // stand one higher, at kEntrances - 1.
    auto* list =
        GetCurScenePanel()->add(create<CEntraceView>(priority::kEntrances - 2), {.at = fromBottomLeft(195, 81)});
    driver->runFor(1);
    look("older-list");
    // The first row is the boss before 15:00: its substitute button, and the row's own.
    const EntranceItem* first = list->cells().front()->item();
    // The row is handed out as const while the search wants a node it may change, hence the cast;
    // nothing is altered through it.
    EXPECT_EQ(findIn<Menu>(const_cast<EntranceItem*>(first))->getTouchPriority(), priority::kEntrances - 1)
        << "a row's buttons come after the list that holds it";
    // Both points are given in the row's own coordinates and turned into screen points once. All
    // later taps use them, so the list must stay where it is for the rest of the test.
    const Point substitute = first->toWorld({495, 85}), row = first->toWorld({120, 69});
    // Answers the question with OK and waits for the reply. A failed ASSERT leaves only this
    // lambda, so its callers wrap it too.
    const auto sendByTaps = [&] {
        driver->tap(substitute);
        driver->runFor(1);
        ASSERT_TRUE(driver->showsText(text("tishenwawa1")));
        ASSERT_TRUE(tapKey("queding"));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
    };
    // Reads the server's own record and not what the row shows, so the two can be checked apart.
    // The answer stays false unless the callback runs and finds the substitute set.
    const auto sentForTheFirstBoss = [&] {
        bool engaged = false;
        server.withPlayer("master", [&](demo::Session& session) { engaged = session.player.substitutes[0]; });
        return engaged;
    };
    // The price is the question's cost: a player short of it is offered the recharge page in place of OK.
    const std::int64_t purse = std::exchange(user().ingots, 0);
    // A price of zero would be covered even by an empty purse, and the offer to recharge could not
    // be told from the ordinary question.
    ASSERT_GT(entrances().getEntranceByIndex(0)->dollPrice, 0);
    driver->tap(substitute);
    driver->runFor(1);
    ASSERT_TRUE(driver->showsText(text("tishenwawa1")));
    EXPECT_TRUE(driver->showsText(text("chongzhi")));
    ASSERT_TRUE(tapKey("quxiao"));
    driver->runFor(1);
    EXPECT_TRUE(server.received<msg::UseSubstitute>().empty());
    // The purse is given back before the real purchase, which would otherwise end at the recharge
    // offer again.
    user().ingots = purse;

    ASSERT_NO_FATAL_FAILURE(sendByTaps());
    ASSERT_EQ(server.received<msg::UseSubstitute>().size(), 1U);
    // Kind 0 goes with the first entrance, the same index that the server's record is read at.
    EXPECT_EQ(server.received<msg::UseSubstitute>()[0].kind, 0);
    EXPECT_TRUE(sentForTheFirstBoss());
    EXPECT_TRUE(driver->showsPicture("huodong_wenzi_quxiaotishen.png")) << "the row shows the doll sent";

    // Called back at once, without a question; then sent again.
    driver->tap(substitute);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_FALSE(sentForTheFirstBoss());
    EXPECT_FALSE(driver->showsPicture("huodong_wenzi_quxiaotishen.png"));
    // Sending again after calling back shows that the cancellation left the row and the server
    // ready for another doll.
    ASSERT_NO_FATAL_FAILURE(sendByTaps());
    EXPECT_TRUE(sentForTheFirstBoss());

    // When the boss comes, the doll fights for the player, and the boss row does not let the player in.
    server.setTime(kFirstBoss.onDayOf(server.now()) + 5);
    // The tap has to wait for the entrance to open; before that the row would be refused for the
    // hour and not for the doll.
    ASSERT_TRUE(driver->runUntil([] { return entrances().getEntranceByIndex(0)->isOpen(); }));
    driver->runFor(1);
    const std::size_t joins = server.received<msg::JoinBoss>().size();
    driver->tap(row);
    // The notice is waited for before the joins are counted, so a join sent by the tap has had
    // time to arrive.
    EXPECT_TRUE(waitForKey("yishiyongtishenwawa"));
    EXPECT_EQ(server.received<msg::JoinBoss>().size(), joins);
}

} // namespace
} // namespace wuxia::test
