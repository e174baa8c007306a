/*
 * Drives the campaign map through a simulated player: input goes in through the driver, and
 * results are read from the screen, from the client's own data and from the requests the demo
 * server received. The fixture logs a player in, moves to the campaign scene and offers the shared
 * gestures, from turning chapters to opening a copy's gates. Tests shape the player in the server
 * session before login, or change the client's data afterwards. Several log in a second time, to
 * tell what the server kept from what the client merely showed. Animations and replies take
 * simulated time, so most gestures run the clock before anything is checked.
 */
#include "base/Format.h"
#include "data/GameData.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "demo/pack/world/Numbers.h"
#include "demo/server/Rules.h"
#include "features/battle/BattleGuideSteps.h"
#include "features/campaign/CampaignGuideSteps.h"
#include "features/campaign/gates/CFBXuanGuan.h"
#include "features/campaign/map/CFBScene.h"
#include "features/campaign/map/CFBUi.h"
#include "features/campaign/sweep/CFBRaidPanel.h"
#include "features/campaign/sweep/CFBRaidView.h"
#include "features/formation/CFBBuZhen.h"
#include "protocol/messages/Formation.h"
#include "shell/dialogs/GameBuyThew.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// An elite copy has an id of its own, derived from the normal copy's, so the two can be opened and
// counted apart.
constexpr int kVillage = 1, kEliteVillage = demo::eliteOf(kVillage);
// The same spot starts a sweep and, while one is running, stops it.
constexpr Point kSweepStart{865, 140};

class CampaignPlay : public PlayTest {
protected:
    // The prepare function changes the player's server session as part of the login. A failed
    // assertion here returns from this helper alone; a caller that must not go on has to wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void enterCampaign(const std::function<void(demo::Session&)>& prepare = {})
    {
        ASSERT_TRUE(logIn("master", prepare));
        goToCampaign();
    }

    // Separate from the login, so that a test using another account or its own preparation can
    // still enter the scene in the same way.
    void goToCampaign()
    {
        TempSceneTo(sceneState::Campaign);
        ASSERT_TRUE(waitForScene(sceneState::Campaign));
        driver->runFor(0.5f);
    }

    // Logs in without a prepare function, so stamina, copper or ingots read afterwards are what
    // the server kept, not values the test has set again.
    void relogIn()
    {
        launch();
        enterCampaign();
    }

    // Reads the live scene, so the campaign scene must exist. The index counts chapters from 0:
    // index 2 is the third chapter.
    static MapId map() { return CFBScene::getSingletonPtr()->currentMap(); }

    /// A step of 1 turns to the next chapter.
    void swipe(int step)
    {
        // The finger moves against the step: for 1 it goes from x 580 to 380, for -1 from 380 to
        // 580. The wait after it lets the page finish turning, so swipes can follow one another
        // directly.
        driver->drag({480 + 100 * step, 60}, {480 - 100 * step, 60}, 4);
        driver->runFor(0.7f);
    }

    void tapCopy(int copyId)
    {
        // The position is relative to the map's corner, so the copy has to lie on the chapter now
        // showing.
        driver->tap(fromMapCorner(copyRow(copyId)->BuildCenterPos));
        driver->runFor(1);
    }

    // Opens the gates without a tap on the map, so the copy need not be on the chapter in view.
    // Gate numbers count from 1; with 0 no gate is asked for and the panel picks one itself.
    void openGates(int copyId, int gateNumber = 0)
    {
        CFBXuanGuan::showPanelPerUiLoading(copyId, gateNumber > 0 ? demo::gateId(copyId, gateNumber) : 0);
        driver->runFor(1);
    }

    /// The button that sweeps the first gate, or resets it.
    void tapUnderFirstGate()
    {
        driver->tap(fromTopLeft(132, 328));
        driver->runFor(0.3f);
    }

    // Holds the requests received so far, not those since the last look, so counts within a test
    // add up: 2 rounds and then 1 more give 3.
    std::vector<msg::SweepGate> sweeps() { return server.received<msg::SweepGate>(); }
};

TEST_F(CampaignPlay, ANewcomerIsShownTheFirstCopyAndTheLockedSecond)
{
    // The copy story stands at the first gate of the first copy, so the second copy is still
    // closed and the first guide is still due.
    ASSERT_TRUE(logIn("newbie", [](demo::Session& session) {
        session.player.user.name = "少侠";
        session.player.user.copyStory = {kVillage, 1};
    }));
    goToCampaign();
    driver->runFor(1);
    driver->screenshot("campaign/newcomer");
    EXPECT_TRUE(guide().isAt({GuideId::FirstGate, 2}));
    EXPECT_TRUE(driver->showsPicture("jianzhuming_suoding.png"));

    // The tap on the copy is itself the guide's step 2, which is why the guide stands at 3 once
    // the gates are open; the fight button then completes it.
    tapCopy(kVillage);
    driver->screenshot("campaign/newcomer-gates");
    EXPECT_TRUE(guide().isAt({GuideId::FirstGate, 3}));
    driver->tapPicture("button_zhandou.png");
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::FirstGate));
}

TEST_F(CampaignPlay, AVeteranPagesThroughTheChaptersNormalAndHard)
{
    enterCampaign();
    EXPECT_EQ(map(), (MapId{2, kNormalCopy}));
    EXPECT_TRUE(driver->showsText("黄沙驿"));
    EXPECT_TRUE(driver->showsPicture("ico_judian_002.png"));
    EXPECT_FALSE(driver->showsText("叛军大营")) << "only the first closed copy shows";
    driver->screenshot("campaign/chapter-3");
    // Tapped directly instead of through tapCopy, whose one-second wait would run before the
    // search for the message begins.
    driver->tap(fromMapCorner(copyRow(10)->BuildCenterPos));
    EXPECT_TRUE(waitForKey("weikaitongfb"));

    swipe(1);
    driver->screenshot("campaign/chapter-4");
    // The first swipe has already reached index 3, so this one must leave the map where it is.
    swipe(1);
    EXPECT_EQ(map().index, 3) << "one chapter ahead, and no further";
    // Two steps back from index 3 lead to index 1, which is chapter 2. The award is announced by
    // that chapter number, not by the index.
    swipe(-1);
    swipe(-1);
    driver->screenshot("campaign/chapter-2");
    int awardedChapter = 0;
    const auto watch = observe(kShowChapterAward, [&](int chapter) { awardedChapter = chapter; });
    driver->tapPicture("fuben_tongguanjiangli_001.png");
    EXPECT_EQ(awardedChapter, 2);

    relogIn();
    // From index 2, where this account enters, two swipes reach the first chapter; the third shows
    // that there is nothing before it.
    for (int i = 0; i < 3; ++i)
        swipe(-1);
    EXPECT_EQ(map(), (MapId{0, kNormalCopy}));
    driver->screenshot("campaign/chapter-1");
    driver->tapPicture("ico_lianyumoshi_001.png");
    driver->runFor(0.2f);
    driver->screenshot("campaign/turning-hard");
    // Comes 0.2 seconds into the change of mode and is ignored. The time it runs afterwards lets
    // the flames end, so the same swipe works when repeated.
    swipe(1);
    EXPECT_EQ(map(), (MapId{0, kEliteCopy})) << "no swipe while the flames rise";
    swipe(1);
    EXPECT_EQ(map(), (MapId{1, kEliteCopy}));
    driver->screenshot("campaign/hard");
    driver->tapPicture("ico_putongmoshi_001.png");
    EXPECT_EQ(map(), (MapId{1, kNormalCopy}));

    driver->tapPicture("button_goback_002.png");
    EXPECT_TRUE(waitForScene(sceneState::City));
}

TEST_F(CampaignPlay, TheCloudsDriftOverTheButtonsAndTheTitle)
{
    enterCampaign();
    driver->runFor(3);
    const std::vector<std::string> drawn = driver->visiblePictures();
    // Pictures are listed in drawing order, so a greater place means drawn later and on top. A
    // picture that is not drawn gets the list's size as its place.
    const auto place = [&](std::string_view name) { return std::ranges::find(drawn, name) - drawn.begin(); };
    const auto cloud = place("gradation03_2.png");
    // Without this check a missing cloud would take the greatest place and pass the comparisons
    // below. A missing button fails them by itself, as its place is then above the cloud's.
    ASSERT_LT(cloud, std::ssize(drawn));
    EXPECT_GT(cloud, place("button_goback_002.png"));
    EXPECT_GT(cloud, place("fuben_wenzi_di.png"));
    EXPECT_GT(cloud, place("t_jiantou_006.png"));
    driver->screenshot("campaign/clouds");
}

TEST_F(CampaignPlay, TheFightButtonAttacksTheSelectedGate)
{
    enterCampaign();
    tapCopy(9);
    EXPECT_EQ(user().campaign.gateNumber, 3);
    driver->screenshot("campaign/gates");
    // The gates stand 168 apart, starting at x 132: the fourth is at 132 + 3 * 168 = 636, and the
    // second, tapped next, at 132 + 168 = 300.
    driver->tap(fromTopLeft(636, 230));
    EXPECT_EQ(user().campaign.gateNumber, 3) << "the fourth gate is locked";
    driver->tap(fromTopLeft(300, 230));
    driver->tapPicture("button_zhandou.png");
    driver->step(2);

    const auto attacks = server.received<msg::AttackGate>();
    ASSERT_THAT(attacks, SizeIs(1));
    EXPECT_EQ(attacks[0].copyId, 9);
    // The request counts gates from 1, as the selection does, so the second gate is sent as 2.
    EXPECT_EQ(attacks[0].gateIndex, 2);
    EXPECT_EQ(attacks[0].lineup.positions, methods().GetCurMethod()->positions);
}

/// The gates open on the gate asked for when it is open; on the next gate to play when none is asked for or the one
/// asked for is still locked; and on none when the copy's shown gates do not hold it.
TEST_F(CampaignPlay, TheGatesOpenOnTheGateAskedForWhereTheyHoldIt)
{
    struct Case {
        const char* what;
        int gateId;
        // The gate number expected in the user's campaign data; 0 stands for no selection.
        int selected;
    };
    const Case cases[] = {
        {"an open gate", demo::gateId(9, 2), 2},
        {"a locked gate", demo::gateId(9, 5), 3},
        {"no gate", 0, 3},
        {"a gate of another copy", demo::gateId(10, 1), 0},
    };
    // Must be called before the cases run: asking for a gate that the copy does not hold fails
    // this check in the game, and here that is expected.
    allowFailedCheck("GetGateIndex failed");
    enterCampaign();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts with closed gates and an empty selection. Otherwise the 3 left behind
        // by the locked gate could pass for the result of the case without a gate.
        CFBXuanGuan::getSingletonPtr(true)->HideXuanGuanPanel();
        user().campaign = {};
        CFBXuanGuan::showPanelPerUiLoading(9, each.gateId);
        driver->runFor(1);
        EXPECT_EQ(user().campaign.gateNumber, each.selected);
    }
}

// The first gate's background starts half the screen's extension right of the edge, less its offset, also where
// that leaves the black layer under it bare.
TEST_F(CampaignPlay, TheGatesBackgroundStandsWhereItsOffsetPutsIt)
{
    for (const Size screen : {Size{960, 576}, Size{1280, 720}}) {
        SCOPED_TRACE(Strprintf("%gx%g", screen.width, screen.height));
        // The screen's size is given at launch, so each size needs a launch and a login of its
        // own.
        launch({.screen = screen});
        enterCampaign();
        openGates(9);
        const GateConfigData* first = gateRow(copyRow(9)->gates.front());
        ASSERT_TRUE(first);
        const auto background = driver->findPicture("fightScene/" + first->background);
        ASSERT_TRUE(background) << driver->describeScreen();
        EXPECT_FLOAT_EQ(background->node->getPosition().x,
                        static_cast<float>(gameData().GetScreenWidthDelta() / 2 - first->backgroundOffset));
    }
}

TEST_F(CampaignPlay, TheFormationScreenComesBackToTheGateWithItsWarningRenewed)
{
    enterCampaign();
    openGates(9, 2);
    auto& positions = methods().GetCurMethod()->positions;
    const auto first = std::ranges::find_if(positions, [](int heroId) { return heroId != 0; });
    // Leaves the first hero alone in the lineup: {0, 5, 0, 7} becomes {0, 5, 0, 0}. The lineup has
    // to hold at least one hero, since the iterator is dereferenced next.
    std::fill(first + 1, positions.end(), 0);
    heroes().GetHeroByID(*first)->level = 1;
    // Changing the data does not bring the warning up by itself. Seeing it absent here proves that
    // the return from the formation screen is what renews it.
    driver->step();
    EXPECT_FALSE(driver->showsText(text("difangzhanli")));
    driver->tapPicture("button_kuaijie_20.png");
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Formation); }));
    driver->runFor(1);

    CFBBuZhen::getSingletonPtr()->HideBuZhen(false);
    EXPECT_TRUE(waitForKey("difangzhanli"));
    EXPECT_EQ(user().campaign.gateNumber, 2);
}

TEST_F(CampaignPlay, ShortagesAreToldAndNothingIsSent)
{
    enterCampaign();
    openGates(kVillage);
    // Tries the fight button and, if asked, the sweep button, expecting the same message from
    // both. The gates must be open on the first copy.
    const auto expectRefusal = [this](std::string_view key, bool ofSweepToo) {
        driver->tapPicture("button_zhandou.png");
        EXPECT_TRUE(waitForKey(key));
        // The first message has to be gone before the sweep is tried, or it would be taken for the
        // sweep's own.
        ASSERT_TRUE(driver->runUntil([&] { return !driver->findText(text(key)); }));
        if (ofSweepToo) {
            tapUnderFirstGate();
            EXPECT_TRUE(waitForKey(key));
            // The sweep's start button must not be there: the refusal comes before the sweep view
            // opens.
            EXPECT_FALSE(driver->showsText(text("kaishisaodang")));
        }
    };

    // One short of the price: a round at this gate costs 5 stamina. The old value is kept so that
    // it can be put back.
    const int stamina = std::exchange(user().stamina, 4);
    expectRefusal("tilibuzu", true);
    // It says where stamina is bought: the plus beside it, in view over the gates, which opens the purchase.
    driver->tapPicture("button_zhandou.png");
    driver->runFor(0.5f);
    driver->screenshot("campaign/no-stamina");
    // The stamina's plus is the rightmost of the top bar's.
    std::optional<Point> plus;
    for (const Sighting& seen : driver->pictures())
        if (seen.name == "zhujiemian_zengjia_001.png" && (!plus || seen.bounds.center().x > plus->x))
            plus = seen.bounds.center();
    ASSERT_TRUE(plus) << driver->describeScreen();
    driver->tap(*plus);
    driver->runFor(0.5f);
    const GameBuyThew* purchase = findNode<GameBuyThew>();
    EXPECT_TRUE(purchase && purchase->isShown()) << driver->describeScreen();
    ASSERT_TRUE(tapKey("quxiao"));
    driver->runFor(0.5f);
    // Put back so that the next refusal can come from the empty lineup alone.
    user().stamina = stamina;

    const auto positions = std::exchange(methods().GetCurMethod()->positions, {});
    expectRefusal("zhishaoyaoyiren", false);
    // Choosing another gate makes the panel compare strengths again, now with nobody in the
    // lineup.
    driver->tap(fromTopLeft(300, 230));
    EXPECT_TRUE(driver->showsText(text("difangzhanli"))) << "any enemy outmatches nobody";
    driver->screenshot("campaign/outmatched");
    methods().GetCurMethod()->positions = positions;

    // Runs until the pack reports itself full, so its capacity need not be known here. Each item
    // gets a number of its own, from 1000 up.
    for (int cell = 1000; !pack().IsPackFull(); ++cell)
        pack().CreatePackItemInfo(cell, demo::kIron, 1, cell);
    expectRefusal("beibaoyiman", true);

    // Checked once at the end, so it covers all the refusals above.
    EXPECT_THAT(server.received<msg::AttackGate>(), IsEmpty());
    EXPECT_THAT(sweeps(), IsEmpty());
}

TEST_F(CampaignPlay, AGateIsSweptUntilTheStaminaEnds)
{
    enterCampaign([](demo::Session& session) { session.player.user.stamina = 23; });
    // Worked out before the first round, as sweeping changes the copper: 23 stamina pays for 4
    // rounds at 5 each.
    const std::int64_t copper = user().copper + 4 * gateRow(demo::gateId(kVillage, 1))->copper;
    openGates(kVillage);
    tapUnderFirstGate();
    driver->screenshot("campaign/sweep-ready");
    {
        // Positions are compared as text rounded to whole points, so small fractions do not matter
        // and a failure prints readable coordinates.
        const auto at = [](Point point) { return Strprintf("(%.0f, %.0f)", point.x, point.y); };
        std::vector<std::string> stars;
        for (const Sighting& seen : driver->pictures())
            if (seen.name == "ico_star_big_01_1.png" || seen.name == "ico_star_big_02_1.png")
                stars.push_back(at(seen.bounds.center()));
        // Removes the dependence on drawing order. The sort is by text, so it matches the expected
        // left-to-right order while the x values have equally many digits: "(844" comes before
        // "(866", but "(1000" would come before both.
        std::ranges::sort(stars);
        const auto name = driver->findText(gateRow(demo::gateId(kVillage, 1))->name);
        const std::tuple<const char*, std::string, std::string> laidOut[] = {
            {"the swept gate's stars", fmt::format("{}", fmt::join(stars, " ")),
             fmt::format("{} {} {}", at(fromTopLeft(844, 348)), at(fromTopLeft(866, 348)), at(fromTopLeft(888, 348)))},
            {"the swept gate's name", name ? at(name->bounds.center()) : "none", at(fromTopLeft(866, 370))},
        };
        for (const auto& [what, shown, expected] : laidOut)
            EXPECT_EQ(shown, expected) << what;
    }
    {
        // The results are written on a dark board, not over the battle background that shows through the frame.
        const Image frame = driver->capture();
        // Adds red, green and blue over 300 * 60 = 18000 pixels. An average below 150 means about
        // 50 of 255 per channel, and even an all-white area, 18000 * 765, fits an int.
        int sum = 0, count = 0;
        for (int y = 300; y < 360; ++y)
            for (int x = 150; x < 450; ++x, ++count)
                sum += frame.at(x, y).r + frame.at(x, y).g + frame.at(x, y).b;
        EXPECT_LT(sum / count, 150);
    }
    tapKey("kaishisaodang");
    driver->runFor(0.2f);
    // The button that otherwise closes the gates. During a sweep it brings a message instead, and
    // the sweep runs on to its end.
    driver->tapPicture("t_anniu_055.png");
    EXPECT_TRUE(waitForKey("saodangzhengzaijinxing"));

    ASSERT_TRUE(waitForKey("shaodangtishi_1"));
    driver->screenshot("campaign/sweep-done");
    EXPECT_TRUE(driver->showsText("第4次"));
    // Tries a fifth round with 3 stamina left; the count of 4 below shows that no request went
    // out.
    driver->tap(kSweepStart);
    driver->runFor(1);
    EXPECT_THAT(sweeps(), SizeIs(4));
    EXPECT_EQ(user().copper, copper);
    const auto bag = pack().GetPackItemInfoPtr().size();

    relogIn();
    // 23 - 4 * 5 = 3, now as the server has it.
    EXPECT_EQ(user().stamina, 3);
    EXPECT_EQ(user().copper, copper);
    EXPECT_EQ(pack().GetPackItemInfoPtr().size(), bag);
}

TEST_F(CampaignPlay, ASweepWaitsForEachAnswerAndCanBeShortenedOrStopped)
{
    enterCampaign([](demo::Session& session) { session.player.user.stamina = 30; });
    openGates(kVillage);
    tapUnderFirstGate();
    // The count list offers as many rounds as the stamina pays for, and stands at the most of them, at first and
    // again once a sweep has ended.
    const int cost = gateRow(demo::gateId(kVillage, 1))->staminaCost;
    // Kept for the whole test, so the later checks also rely on the view staying in place between
    // sweeps.
    const auto* counts = findNode<CFBRaidView>();
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->selectedRounds(), 30 / cost);
    driver->tapText("2次");
    EXPECT_EQ(counts->selectedRounds(), 2);
    // Has to come before the start. With the reply held, two seconds pass and the server still has
    // a single request, so the next round is sent on the answer and not on a timer.
    server.holdBack(msg::SweepGateReply::kId);
    tapKey("kaishisaodang");
    driver->runFor(2);
    EXPECT_THAT(sweeps(), SizeIs(1));
    server.release();
    ASSERT_TRUE(waitForKey("shaodangtishi_1"));
    EXPECT_THAT(sweeps(), SizeIs(2));
    // Two rounds have taken 10 of the 30 stamina, so the list moves from the chosen 2 to 20 / 5 =
    // 4.
    EXPECT_EQ(counts->selectedRounds(), user().stamina / cost);

    driver->tap(kSweepStart);
    driver->runFor(0.2f);
    // Stops the sweep during its first round. That round was already sent, which makes 3 requests
    // together with the 2 before.
    driver->tap(kSweepStart);
    driver->runFor(2);
    EXPECT_TRUE(driver->showsText(text("shaodangtishi_3")));
    EXPECT_THAT(sweeps(), SizeIs(3));
}

TEST_F(CampaignPlay, AnExhaustedEliteGateIsResetForIngots)
{
    enterCampaign();
    // The price of one reset, 30 ingots, is taken off in advance, and so is the reset itself
    // below; both are compared once after the reset and again after a new login.
    const std::int64_t ingots = user().ingots - 30;
    const int resets = resetsLeft(kEliteVillage) - 1;
    openGates(kEliteVillage, 1);
    tapUnderFirstGate();
    tapKey("kaishisaodang");
    ASSERT_TRUE(waitForKey("shaodangtishi_1"));
    // The gate allows three attempts a day, so the sweep ends there by itself.
    EXPECT_THAT(sweeps(), SizeIs(3));
    driver->tapPicture("t_anniu_052.png");
    driver->runFor(0.3f);
    driver->screenshot("campaign/exhausted");
    // With its attempts used up the gate cannot be fought either, and no attack request leaves the
    // client.
    driver->tapPicture("button_zhandou.png");
    EXPECT_THAT(server.received<msg::AttackGate>(), IsEmpty());

    relogIn();
    openGates(kEliteVillage);
    tapKey("fbchongzhi");
    driver->runFor(0.5f);
    driver->screenshot("campaign/reset");
    tapKey("queding");
    // The reset takes effect with the server's answer, so the used-up count has to leave the
    // screen before the ingots are read.
    ASSERT_TRUE(driver->runUntil([&] { return !driver->findText("3/3"); }));
    EXPECT_EQ(user().ingots, ingots);
    EXPECT_TRUE(driver->showsText(Strprintf("%s %d", text("shenyucishu"), resets)));

    relogIn();
    EXPECT_EQ(user().ingots, ingots);
    EXPECT_EQ(resetsLeft(kEliteVillage), resets);
    EXPECT_EQ(attemptsToday(kEliteVillage, 1), 0);
}

TEST_F(CampaignPlay, WithoutResetsAnEliteCopyWaitsForTheNextDay)
{
    enterCampaign([](demo::Session& session) {
        // The attempts below count for the day named here, so it must be the server's current one
        // for the gates to be used up.
        session.player.day = demo::serverDay(session.now());
        session.player.eliteCopies[kEliteVillage] = {.id = kEliteVillage, .paidResets = 99, .attempts = {3, 3, 3}};
    });
    openGates(kEliteVillage);
    tapUnderFirstGate();
    EXPECT_TRUE(waitForKey("CopyResetTip_1"));

    // A full 24 hours reaches the next server day whatever the hour is now. The gates stay open
    // meanwhile, so the new counts must appear without reopening them.
    server.advanceTime(std::chrono::hours(24));
    ASSERT_TRUE(driver->waitForText("0/3"));
    EXPECT_FALSE(driver->showsPicture("judian_wenzi_yitiaozhan.png"));
    EXPECT_EQ(user().campaign.gateNumber, 3);
}

TEST_F(CampaignPlay, ATraceLeadsToItsGateAndHoldsThePlayerMeanwhile)
{
    ASSERT_TRUE(logIn());
    *traceEvents().registerEvent(eTraceEventType::Gate) = {.id = 2, .gateId = demo::gateId(2, 4), .keep = true};
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    ASSERT_TRUE(driver->waitForPicture("t_zhiyinjiantou_001.png"));
    // Tries to leave while the arrow is leading. The waits that follow succeed only if the player
    // is still in the campaign.
    driver->tap(CFBUi::getSingletonPtr()->getLeaveItemMidPosition());

    ASSERT_TRUE(driver->waitForPicture("t_renwumubiao_001.png"));
    driver->screenshot("campaign/traced");
    EXPECT_EQ(map(), (MapId{0, kNormalCopy}));
    EXPECT_EQ(user().campaign.gateId, demo::gateId(2, 4));
    // The event ends on arrival, although it was registered with keep set.
    EXPECT_FALSE(traceEvents().isEventRunning(eTraceEventType::Gate));
}

/// The gates' fight button takes the guide that stands on it on: the first gate's guide and the strengthening's end,
/// and after the strengthening whatever guide is due shows, wherever its step lies; the guide from gate to gate goes on
/// to its verdict. Closing the gates instead takes the guides that opened them back a step, to the copy on the map.
TEST_F(CampaignPlay, TheGatesTakeTheGuideOnByTheFightButtonAndBackByTheClose)
{
    struct Case {
        // The step the guide is put at, followed by where it must stand after the fight button and
        // after the close button. An empty step means that no guide is showing.
        GuideStep at;
        GuideStep afterFight;
        GuideStep afterClose;
    };
    // The further guide is made due in all four cases, yet it comes up only after the
    // strengthening one; the first case ends with no guide at all.
    const Case cases[] = {
        {kFirstGateFightButton, {}, kFirstGateFirstCopy},
        {kStrengthenFightButton, kAfterPromoteFourthCopy, kStrengthenSecondCopy},
        {kSecondGateFightButton, kSecondGateFightButton, kSecondGateFirstCopy},
        {kNextGateFirstFight, kNextGateFirstFight.next(), kNextGateFirstFight},
    };
    // Builds the starting point from a new launch. It is called twice per case, because the fight
    // tap already moves the guide and closing has to start from the same step.
    const auto place = [this](GuideStep at) {
        launch();
        ASSERT_NO_FATAL_FAILURE(enterCampaign());
        // The guide at the step, and one more due after it, on a copy of the map.
        for (const GuideId id : {at.id, GuideId::AfterPromote})
            std::erase(user().passedGuides, static_cast<int>(id));
        // The gates open before the guide is set, so the buttons its steps stand on are already
        // there.
        openGates(2);
        guide().showNewbieGuidePanel(at);
        driver->runFor(1);
    };
    const auto current = [] { return GuideStep{guide().getCurrentId(), guide().getCurrentStep()}; };
    for (const Case& each : cases) {
        SCOPED_TRACE(Strprintf("guide %d step %d", static_cast<int>(each.at.id), each.at.step));
        ASSERT_NO_FATAL_FAILURE(place(each.at));
        ASSERT_TRUE(driver->tapPicture("button_zhandou.png"));
        driver->step(2);
        EXPECT_EQ(current(), each.afterFight);

        ASSERT_NO_FATAL_FAILURE(place(each.at));
        ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
        driver->runFor(1);
        EXPECT_FALSE(CFBXuanGuan::getSingletonPtr()->isShown());
        EXPECT_EQ(current(), each.afterClose);
    }
}

/// The gate-to-gate guide's last step goes on the fight button only when the gates are built while the guide stands at
/// its step before; gates built earlier in the scene keep their button without that step when they open again.
TEST_F(CampaignPlay, TheGatesOfferTheGateToGateGuidesLastStepOnlyWhenBuiltAtTheStepBefore)
{
    for (const bool builtAtStepBefore : {true, false}) {
        SCOPED_TRACE(builtAtStepBefore ? "built at step 4" : "built at step 2");
        launch();
        ASSERT_NO_FATAL_FAILURE(enterCampaign());
        // This account has passed the guide, which must be undone before it can be shown again.
        std::erase(user().passedGuides, static_cast<int>(GuideId::NextGate));
        guide().showNewbieGuidePanel(builtAtStepBefore ? kNextGateSecondFight : kNextGateFirstFight);
        openGates(2);
        // Hiding keeps the gates that were built. The second opening therefore shows the earlier
        // buttons, and only the step at the first opening decides the outcome.
        CFBXuanGuan::getSingletonPtr()->HideXuanGuanPanel();
        guide().showNewbieGuidePanel(kNextGateLastFight);
        openGates(2, 2);
        EXPECT_EQ(guide().getButtonWithIdStep(kNextGateLastFight) != nullptr, builtAtStepBefore);
    }
}

TEST_F(CampaignPlay, ATakenChapterAwardIsKeptAndItsButtonGoes)
{
    enterCampaign();
    swipe(-1);
    // The award's 200 ingots are added before it is taken.
    const std::int64_t ingots = user().ingots + 200;
    // Sent directly instead of through the award's window. The message names the chapter by
    // number, 2, while the check after the new login uses its index, 1.
    sendAndLock(msg::TakeChapterAward{2});
    ASSERT_TRUE(waitForKey("lingquchenggong"));
    EXPECT_FALSE(driver->showsPicture("fuben_tongguanjiangli_001.png"));
    EXPECT_EQ(user().ingots, ingots);
    EXPECT_GT(pack().GetPackItemNum(demo::equipment(2, demo::kHorse)), 0);

    relogIn();
    EXPECT_FALSE(isChapterAwardWaiting(1));
}

/// The sweep reply speaks to the gate selection alone: the chapter sweep sends its first round and then waits until
/// the player stops it.
TEST_F(CampaignPlay, TheChapterSweepWaitsAfterItsFirstRoundUntilStopped)
{
    enterCampaign([](demo::Session& session) { session.player.user.stamina = 35; });
    // Two swipes lead from index 2 to the first chapter, whose elite copy is the one the sweep
    // must begin with.
    swipe(-1);
    swipe(-1);
    CFBRaidPanel::showPanelPerUiLoading();
    // Long enough for a second round to show itself if the reply led to one; a shorter wait would
    // prove less.
    driver->runFor(10);
    ASSERT_THAT(sweeps(), SizeIs(1));
    EXPECT_EQ(sweeps().front().copyId, demo::eliteOf(1));
    EXPECT_FALSE(driver->showsText(text("shaodangtishi_4")));
    // The sweep does not end by itself here, so the closing message and its button can be reached
    // only after this tap.
    tapKey("tingzhisaodang");
    ASSERT_TRUE(waitForKey("shaodangtishi_3"));
    driver->screenshot("campaign/chapter-sweep");
    tapKey("menuCertain");
    EXPECT_FALSE(CFBRaidPanel::ifVisible());
}

} // namespace
} // namespace wuxia::test
