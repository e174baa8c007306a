/*
 * Checks what follows a fight: the rewards, the buttons onward and back, the guide's steps and
 * what reaches the server. A test enters the campaign and then takes one of two ways: win() fights
 * a real gate against the demo server, while showWin() puts the battle screen up as after a fight
 * and pushes a verdict written by the test. Both leave the result 3 s to play in before anything
 * is read or tapped. The gate in question is kept in user().campaign, which attack() and
 * skipFight() set and gate() reads.
 */
#include "base/EventSet.h"
#include "config/CampaignTables.h"
#include "config/GoodsTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/contests/MeleeFightInfo.h"
#include "data/heroes/Lineup.h"
#include "data/heroes/MethodManager.h"
#include "demo/pack/world/Numbers.h"
#include "demo/server/Rules.h"
#include "features/battle/FightEnding.h"
#include "features/battle/FightManager.h"
#include "features/battle/FightScene.h"
#include "features/battle/PerFightLoading.h"
#include "features/battle/result/CFightBalancePanel.h"
#include "features/battle/result/FightBalancePanel2.h"
#include "features/battle/result/GateResultRules.h"
#include "features/campaign/SceneFB.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"
#include "features/story/StorySystem.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Gates.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

using testing::SizeIs;

// A limit for waiting, in the driver's seconds; a fight that ends earlier is not waited out.
constexpr float kLongFight = 900;
constexpr int kEasyCopy = 2;
/// Its end has a story.
constexpr int kLastOfChapter = 4;
constexpr auto kBackButton = "xiakecaoz_fanhui_007.png";

class FightResults : public PlayTest {
protected:
    // The optional prepare changes the demo player's session for this login. A failed assertion
    // ends only this helper, as in attack() and win(), and the test itself goes on.
    void enterCampaign(const std::function<void(demo::Session&)>& prepare = {})
    {
        ASSERT_TRUE(logIn("master", prepare));
        TempSceneTo(sceneState::Campaign);
        ASSERT_TRUE(waitForScene(sceneState::Campaign));
        user().SetAutoSkill(true);
    }

    static FightScene& screen() { return *FightScene::getSingletonPtr(); }
    // Looks the gate up anew on each call, so its answer changes with user().campaign; the id
    // there must exist in the table, as null is not checked.
    static const GateConfigData& gate() { return *GateConfig::instance()->find(user().campaign.gateId); }

    void attack(int copyId, int number)
    {
        // Has to come before the request: gateAttack is given only the fight's number, so the
        // target must already be chosen.
        user().campaign = {copyId, CopyConfig::instance()->find(copyId)->CopyType, demo::gateId(copyId, number),
                           number};
        sendAndLock(gateAttack(gameData().getFightNum()));
        ASSERT_TRUE(driver->runUntil([] { return screen().isVisible(); }));
    }

    [[nodiscard]] testing::AssertionResult waitForWinPanel()
    {
        return driver->runUntil([] { return screen().winPanel().isVisible(); }, kLongFight);
    }

    void win(int copyId, int number)
    {
        attack(copyId, number);
        ASSERT_TRUE(waitForWinPanel());
        driver->runFor(3);
    }

    /// Puts the battle screen up as at the end of a fight, without fighting it.
    static void skipFight()
    {
        // The same gate is set for whatever verdict follows. After showWin() with another place or
        // gate, gate() still speaks of this one.
        user().campaign = {kEasyCopy, kNormalCopy, demo::gateId(kEasyCopy, 1), 1};
        user().fightType = FightType::Gate;
        notify(kHideCampaignForFight);
        screen().setVisible(true);
        screen().Reset();
        screen().removeControls();
    }

    void showWin(const msg::GateWin& win, int result = msg::kSuccess)
    {
        skipFight();
        // The verdict is pushed before the panel is shown; the tests of late verdicts use the
        // opposite order.
        server.push(msg::GateVerdict{static_cast<std::int16_t>(result), true, win});
        screen().winPanel().showWinerPanel();
        driver->runFor(3);
    }

    // Rewards are left at their defaults, so a test sees only those that it adds itself.
    static msg::GateWin winOf(int copyId, int number, int stars = 3)
    {
        return {.copyId = copyId, .gateNumber = number, .gateId = demo::gateId(copyId, number), .stars = stars};
    }

    void tapAndWait(std::string_view key)
    {
        tapKey(key);
        driver->runFor(0.6f);
    }

    // Counts all attack requests so far, including the one that win() sent, so a test starts from
    // 1 after its first fight.
    int attacks() { return static_cast<int>(server.received<msg::AttackGate>().size()); }
};

TEST_F(FightResults, AWinTakesItsRewardsFromTheVerdictAndLeadsToTheNextGate)
{
    enterCampaign();
    // A copy, as the user's record itself changes with the verdict and could not serve for
    // comparison.
    const UserInfo before = user();
    win(kEasyCopy, 1);
    driver->screenshot("result-won");

    ASSERT_THAT(server.received<msg::GateFightResult>(), SizeIs(1));
    EXPECT_EQ(user().copper, before.copper + gate().copper);
    EXPECT_EQ(user().stamina, before.stamina - gate().staminaCost);
    EXPECT_THAT(driver->visibleTexts(),
                testing::IsSupersetOf(
                    {std::to_string(gate().copper), std::to_string(gate().exp), std::to_string(gate().prestige)}));
    // The board shows the total reached, not only the gain listed above.
    EXPECT_TRUE(driver->showsText(Strprintf("%s  %d/", text("weiwang"), before.prestige + gate().prestige)));
    EXPECT_TRUE(driver->showsPicture("word_pingjia_03.png"));
    EXPECT_FALSE(driver->showsPicture("t_wenzi_sheng.png"));

    GateChoice opened;
    const auto watching = observe(kShowGateSelection, [&](GateChoice choice) { opened = choice; });
    tapAndWait("balance_next");
    EXPECT_EQ(opened, (GateChoice{kEasyCopy, demo::gateId(kEasyCopy, 2)}));
    EXPECT_FALSE(screen().isVisible());
    EXPECT_TRUE(windows().findWindow(EWindowShowId::GateSelection)->isShown());
}

// Every place of the map leads from gate to gate up to its last, the fifth, or the third of a hard one; the win of the
// last reads 确定 and goes back to the map.
TEST_F(FightResults, OnlyTheWinOfAPlacesLastGateReadsOk)
{
    enterCampaign();
    std::map<int, std::set<int>> lastGates;
    for (const auto& [copyId, copy] : CopyConfig::instance()->GetCopyConfigDatas()) {
        int number = 1;
        // The number counts the gates walked and is also the index of the next one, since gates[0]
        // is the first. With five gates the walk succeeds four times, and the number stands at 5
        // when no next gate comes.
        for (std::optional<GateChoice> next{GateChoice{copyId, copy.gates[0]}};
             (next = getNextGateID(*next)).has_value(); ++number)
            EXPECT_EQ(next->gateId, copy.gates[number]) << copyId;
        lastGates[copy.CopyType].insert(number);
    }
    // A set with a single number for each type means that all places of that type have the same
    // length.
    EXPECT_EQ(lastGates, (std::map<int, std::set<int>>{{kNormalCopy, {demo::kGatesPerCopy}}, {kEliteCopy, {3}}}));

    // For both kinds of place, the last gate but one and the last, so the change of caption is
    // seen at its exact border.
    const std::tuple<int, int, std::string_view> wins[] = {
        {kEasyCopy, demo::kGatesPerCopy - 1, "balance_next"},
        {kEasyCopy, demo::kGatesPerCopy, "balance_ok"},
        {demo::eliteOf(kEasyCopy), 2, "balance_next"},
        {demo::eliteOf(kEasyCopy), 3, "balance_ok"},
    };
    for (const auto& [copyId, number, caption] : wins) {
        showWin(winOf(copyId, number));
        EXPECT_TRUE(driver->showsText(text(caption))) << copyId << " gate " << number;
        screen().winPanel().hideWinerPanel();
        driver->runFor(0.5f);
    }
}

TEST_F(FightResults, ALateVerdictIsWaitedForBehindTheCurtain)
{
    enterCampaign();
    const auto copper = user().copper;
    // Must be in force before the fight, because the verdict would otherwise arrive at its end.
    server.holdBack(msg::GateVerdict::kId);
    win(kEasyCopy, 1);
    // The board is already up, but the button to fight again and the copper wait for the verdict.
    EXPECT_TRUE(driver->showsPicture("word_tongbi.png"));
    EXPECT_FALSE(driver->showsText(text("balance_againItem")));
    EXPECT_EQ(user().copper, copper);

    server.release();
    ASSERT_TRUE(waitForKey("balance_againItem"));
    EXPECT_EQ(user().copper, copper + gate().copper);
    // Taps by position, where the button to fight again lies, before it accepts taps. The count of
    // one attack shows that the tap did nothing; the same button works by its caption afterwards.
    driver->tap(fromCenter(131, -190));
    driver->runFor(2);
    EXPECT_EQ(attacks(), 1) << "the buttons wait for the first star";

    tapAndWait("balance_againItem");
    EXPECT_FALSE(screen().winPanel().isVisible());
    ASSERT_TRUE(waitForWinPanel());
    ASSERT_TRUE(waitForKey("balance_next"));
    // The repeated fight is a full one with a verdict of its own, so the gate's copper is added a
    // second time.
    EXPECT_EQ(user().copper, copper + 2 * gate().copper);
}

// A verdict that comes again for the same fight finds the rewards played in, and lays no second set over them.
TEST_F(FightResults, AVerdictThatComesTwiceIsPlayedOnce)
{
    enterCampaign();
    win(kEasyCopy, 1);
    GameEventSet::instance()->FireEvent(kEventFightWinBalance);
    driver->runFor(3);
    // Counted rather than looked up, since showsText would be as true of two labels as of one.
    EXPECT_EQ(std::ranges::count(driver->visibleTexts(), text("balance_againItem")), 1);
    EXPECT_EQ(std::ranges::count(driver->visibleTexts(), std::to_string(gate().copper)), 1);
}

TEST_F(FightResults, ALostGateEndsOnTheBoardAndLeadsBackToItself)
{
    // Arranges a defeat: all heroes fall to level 1 and face place 20, which is reached by marking
    // places 1 to 19 as cleared with 5 gates each.
    enterCampaign([](demo::Session& session) {
        for (auto& [id, hero] : session.player.heroes)
            hero.level = 1;
        for (int id = 1; id < 20; ++id)
            session.player.copies[id] = {.id = id, .state = 1, .gatesCleared = 5};
        session.player.user.level = 80;
        session.player.user.gateStory.copyId = 99;
    });
    const auto copper = user().copper;
    attack(20, 1);
    ASSERT_TRUE(driver->waitForPicture("jingjichang_shibai_001.png", kLongFight));
    driver->runFor(4);
    driver->screenshot("result-lost");
    EXPECT_FALSE(server.received<msg::GateFightResult>().at(0).won);
    EXPECT_EQ(user().copper, copper);
    // Nothing was cleared there, so the client must not have gained a record of the place.
    EXPECT_EQ(gameData().GetCopyInfo(20), nullptr);
    EXPECT_TRUE(driver->showsText(text("pvplostprompt_2")));

    GateChoice opened;
    const auto watching = observe(kShowGateSelection, [&](GateChoice choice) { opened = choice; });
    driver->tapPicture(kBackButton);
    EXPECT_EQ(opened, (GateChoice{20, demo::gateId(20, 1)}));
    EXPECT_TRUE(CFBSceneContainer::getSingletonPtr()->isVisible());
}

TEST_F(FightResults, ADisputedWinCountsAndUploadsTheLogButAnyOtherRefusalIsFatal)
{
    enterCampaign();
    msg::GateWin win = winOf(kEasyCopy, 1, 1);
    win.copper = 1234;
    showWin(win, msg::kFightDisputed);
    EXPECT_EQ(user().copper, 1234);
    // The win brings one star and the board shows one, but the record of the gate reads 3: a
    // poorer win does not lower it.
    EXPECT_EQ(gameData().GetCopyInfo(kEasyCopy)->stars[0], 3);
    EXPECT_TRUE(driver->showsPicture("word_pingjia_01.png"));
    ASSERT_TRUE(runUntilReally([this] { return !server.logUploads().empty(); }));
    EXPECT_FALSE(GetGameSystemPtr()->isAskingToRelogin());

    // This result is neither success nor the disputed one, and it must ask for a new login, which
    // the disputed win above did not.
    server.push(msg::GateVerdict{.result = 1002});
    EXPECT_TRUE(driver->runUntil([] { return GetGameSystemPtr()->isAskingToRelogin(); }));
}

TEST_F(FightResults, TheServerRewardsNoFightThatWasNotStarted)
{
    enterCampaign();
    const auto copper = user().copper;
    // Sent with no attack before it, so the server has no fight to match it with.
    send(msg::GateFightResult{.copyId = kEasyCopy, .gateIndex = 1, .won = true});
    // The upload shows that the server has dealt with the report; without this wait, unchanged
    // copper could simply mean that no answer had come yet.
    ASSERT_TRUE(runUntilReally([this] { return !server.logUploads().empty(); }));
    EXPECT_EQ(user().copper, copper);
}

TEST_F(FightResults, ItemsTheBoxAndNewLevelsArePlayedIn)
{
    enterCampaign();
    const int heroId = std::ranges::max(methods().GetCurMethod()->positions);
    const int fragment = demo::piecesOf(heroId);
    const auto nameOf = [](int itemId) { return GoodConfig::instance()->find(itemId)->name; };
    // The last gate of its place, so the button onward reads "balance_ok" further down.
    msg::GateWin win = winOf(kLastOfChapter, 5, 2);
    win.shownItem = demo::kIron;
    win.heroes = {{heroId, 55, 0, true}};
    win.items = {{9001, demo::kIron, 1, 50}, {9002, fragment, 1, 51}};
    win.copperGained = 800, win.prestigeGained = 60, win.expGained = 250;

    skipFight();
    // Comes after the screen has been reset and before the verdict, so that the verdict finds the
    // player at a higher level than the reset did and the level picture appears.
    server.withPlayer("master", [&](demo::Session& session) { demo::addPrestige(session, 1'000'000); });
    server.push(msg::GateVerdict{.won = true, .win = win});
    screen().winPanel().showWinerPanel();
    driver->runFor(3);
    driver->screenshot("result-items");
    EXPECT_TRUE(driver->showsText(nameOf(demo::kIron)));
    EXPECT_TRUE(driver->showsText(nameOf(fragment)));
    EXPECT_TRUE(driver->showsPicture("t_wenzi_sheng.png"));

    // Sets the story waiting at this place's end; leaving the board must start it instead of going
    // straight on.
    user().copyStory = {kLastOfChapter, 0, 1};
    tapKey("balance_ok");
    EXPECT_TRUE(StorySystem::IsStorySystemRunning());
    EXPECT_THAT(upgradeMessages().pending().heroes, SizeIs(1));
    // Ended by hand, so that the story does not lie over the second result below.
    StorySystem::StopStory();

    win = winOf(kEasyCopy, 1);
    win.box = demo::kBun;
    showWin(win);
    driver->screenshot("result-box");
    EXPECT_FALSE(driver->showsText(nameOf(demo::kBun)));
    // The chest's curtain dims the whole board, its buttons too, until the chest has given its item.
    const std::optional<Sighting> onward = driver->findText(text("balance_next"));
    ASSERT_TRUE(onward);
    // Keeps the button's centre by value and sums the three colours of that one pixel. The frame's
    // rows run from the top while positions on stage run from the bottom, hence height - 1 - y.
    const auto brightness = [this, at = onward->bounds.center()] {
        const Image frame = driver->capture();
        const Pixel pixel = frame.at(static_cast<int>(at.x), frame.height - 1 - static_cast<int>(at.y));
        return pixel.r + pixel.g + pixel.b;
    };
    // Measured before the chest is tapped; afterwards the same pixel must be more than twice as
    // bright.
    const int curtained = brightness();
    driver->tapPicture("baoxiang_01.png");
    EXPECT_TRUE(driver->waitForText(nameOf(demo::kBun)));
    driver->runFor(1);
    EXPECT_LT(curtained, brightness() / 2);
}

TEST_F(FightResults, TheNextResultWaitsForItsOwnVerdictAndShowsNothingOfTheLast)
{
    enterCampaign();
    const std::string iron = GoodConfig::instance()->find(demo::kIron)->name;
    msg::GateWin first = winOf(kEasyCopy, 1);
    // The first result carries an item, 876 copper and a new level, three things the second lacks,
    // so whatever is left over from the first can be recognised.
    first.shownItem = demo::kIron;
    first.copperGained = 876;
    skipFight();
    server.withPlayer("master", [&](demo::Session& session) { demo::addPrestige(session, 1'000'000); });
    server.push(msg::GateVerdict{.won = true, .win = first});
    screen().winPanel().showWinerPanel();
    driver->runFor(3);
    ASSERT_TRUE(driver->showsText("876"));
    ASSERT_TRUE(driver->showsText(iron));
    ASSERT_TRUE(driver->showsPicture("t_wenzi_sheng.png"));
    tapKey("balance_next");

    // The second result is shown with no verdict pushed yet, so neither stars nor buttons may
    // appear until one comes.
    skipFight();
    screen().winPanel().showWinerPanel();
    driver->runFor(3);
    EXPECT_FALSE(driver->showsText(text("balance_againItem"))) << "the last verdict stood in for this one";
    EXPECT_FALSE(driver->showsPicture("word_pingjia_03.png"));

    server.push(msg::GateVerdict{.won = true, .win = winOf(kEasyCopy, 1, 1)});
    ASSERT_TRUE(waitForKey("balance_againItem"));
    driver->runFor(3);
    EXPECT_TRUE(driver->showsPicture("word_pingjia_01.png"));
    EXPECT_FALSE(driver->showsText("876"));
    EXPECT_FALSE(driver->showsText(iron));
    EXPECT_FALSE(driver->showsPicture("t_wenzi_sheng.png"))
        << "the level of the last result was taken as the one before";
}

TEST_F(FightResults, FightingAgainOffersStaminaAndThenGoesOnByItself)
{
    // Enough stamina for one fight at this gate but not for two, so fighting again has to offer a
    // purchase.
    enterCampaign([](demo::Session& session) { session.player.user.stamina = 5; });
    win(kEasyCopy, 1);
    // Set on the client to stand past the daily limit: the player is only told that nothing more
    // can be bought.
    user().purchases.stamina = 99;
    tapAndWait("balance_againItem");
    EXPECT_TRUE(driver->showsText(text("goumaicishuyiyongwan")));

    user().purchases.stamina = 0;
    tapAndWait("balance_againItem");
    driver->screenshot("result-stamina");
    // The offer alone sends no attack. The confirmation below buys the stamina and then starts the
    // fight without another tap.
    EXPECT_EQ(attacks(), 1);
    tapAndWait("queding");
    EXPECT_EQ(attacks(), 2);

    // With no result on screen a purchase is only a purchase.
    sendAndLock(msg::BuyStamina{});
    driver->runFor(1);
    EXPECT_EQ(attacks(), 2);
}

TEST_F(FightResults, AnExhaustedEliteGateOffersAReset)
{
    // Static, so that the lambda below can use it without capturing it.
    static constexpr int kElite = demo::eliteOf(1);
    enterCampaign([](demo::Session& session) {
        // One attempt short of the limit, which the win then uses up.
        session.player.eliteCopies[kElite] = {.id = kElite, .attempts = {session.limits().CreamNum - 1}};
    });
    win(kElite, 1);
    gameData().GetCreamCopyInfo(kElite)->resets = 99;
    tapAndWait("balance_againItem");
    EXPECT_TRUE(driver->showsText(text("gongdachishuyiyongwan")));

    gameData().GetCreamCopyInfo(kElite)->resets = 0;
    const auto ingots = user().ingots;
    // The first tap brings the offer; the second accepts it, pays the reset's price in ingots and
    // attacks again by itself.
    tapAndWait("balance_againItem");
    tapAndWait("queding");
    EXPECT_EQ(user().ingots, ingots - gameLimits().ResetYuanBao);
    EXPECT_EQ(attacks(), 2);
}

TEST_F(FightResults, TheFirstGateHandsOverToTheGuideInsteadOfTheNextGate)
{
    enterCampaign();
    // The guide counts as passed for this player and would not start, so it is taken off the list.
    std::erase(user().passedGuides, static_cast<int>(GuideId::FirstTask));
    showWin(winOf(1, 1));
    EXPECT_TRUE(guide().isAt({GuideId::FirstTask, 1}));
    driver->screenshot("result-guide");

    tapAndWait("balance_ok");
    EXPECT_TRUE(guide().isAt({GuideId::FirstTask, 2}));
    // Gate 1 is not its place's last and would normally lead to the next gate; while the guide
    // runs, the button reads "balance_ok" and opens no selection.
    EXPECT_FALSE(windows().isVisible(EWindowShowId::GateSelection));
}

/// The gate-to-gate guide rings the button onward at its first step, and at any later one offers it as its third:
/// after the later fights nothing rings there, and the button still takes the guide on, also after a copy's last gate.
TEST_F(FightResults, TheGateToGateGuideFindsTheButtonOnwardAtItsFirstAndThirdStepsOnly)
{
    enterCampaign();
    // Climbs from the guide's button through its parents to see whether the win panel holds it. If
    // the guide has no button for the step, the loop does not run and the answer is false.
    const auto onThePanel = [this](GuideStep at) {
        const Node* button = guide().getButtonWithIdStep(at);
        for (; button; button = button->getParent())
            if (button == &screen().winPanel())
                return true;
        return false;
    };
    struct Case {
        int step;
        int gate;
        GuideStep offered;
        GuideStep afterwards;
    };
    // A tap takes step 1 to 2, 3 to 4 and 4 to 5, while step 2 stays where it is. From step 2 on,
    // the button is offered as step 3, whatever step the guide is at.
    for (const auto& [step, gate, offered, afterwards] : {
             Case{1, 1, {GuideId::NextGate, 1}, {GuideId::NextGate, 2}},
             Case{2, 1, {GuideId::NextGate, 3}, {GuideId::NextGate, 2}},
             Case{3, 1, {GuideId::NextGate, 3}, {GuideId::NextGate, 4}},
             Case{3, demo::kGatesPerCopy, {GuideId::NextGate, 3}, {GuideId::NextGate, 4}},
             Case{4, 1, {GuideId::NextGate, 3}, {GuideId::NextGate, 5}},
             Case{4, demo::kGatesPerCopy, {GuideId::NextGate, 3}, {GuideId::NextGate, 5}},
         }) {
        SCOPED_TRACE(Strprintf("step %d, gate %d", step, gate));
        // The finish at the end of a pass marks the guide as passed, so each pass has to clear
        // that before starting it at its own step.
        std::erase(user().passedGuides, static_cast<int>(GuideId::NextGate));
        guide().showNewbieGuidePanel({GuideId::NextGate, step});
        showWin(winOf(kEasyCopy, gate));
        driver->runFor(2);
        EXPECT_TRUE(onThePanel(offered));
        if (offered.step != step) {
            // The guide's current step finds no button on the panel here, which is why nothing
            // rings.
            EXPECT_FALSE(onThePanel({GuideId::NextGate, step}));
        }

        tapAndWait(gate < demo::kGatesPerCopy ? "balance_next" : "balance_ok");
        EXPECT_TRUE(guide().isAt(afterwards));
        EXPECT_FALSE(guide().getIsIdPassed(GuideId::NextGate));
        guide().finishId(GuideId::NextGate, true, false);
        // The next pass hides the campaign again, so it must first have come back.
        ASSERT_TRUE(driver->runUntil([] { return GetCurSceneState() == sceneState::Campaign; }));
    }
}

TEST_F(FightResults, EachKindOfBoardSaysItsLineAndGoesItsOwnWayBack)
{
    struct Case {
        FightType type;
        bool won;
        std::string line;
        Notification<> back;
    };
    enterCampaign();
    BossFightManager::instance()->damage = 98765;
    BossFightManager::instance()->coins = 4321;
    user().boss.state = BossState::Attackable;
    // The end shared by both boss lines, with the damage and coins set above; only the beginning
    // differs between won and lost.
    const std::string bossTail = "98765" + text("pvpwinprompt5") + "4321" + text("pvpwinprompt2");

    for (const auto& [type, won, line, back] : {
             Case{FightType::Tower, false, text("pvplostprompt_2"), kBackToTower},
             Case{FightType::Boss, false, text("pvpwinprompt3") + bossTail, kBackToBoss},
             Case{FightType::Boss, true, text("pvpwinprompt4") + bossTail, kBackToBoss},
             Case{FightType::ArenaReplay, true, text("pvpwinprompt_1"), kBackToArena},
             Case{FightType::Arena, true, text("pvpwinprompt") + "500" + text("pvpwinprompt2"), kBackToArena},
         }) {
        SCOPED_TRACE(line);
        skipFight();
        showFightResult(screen(), type, won);
        // A live arena fight keeps its way back hidden until its reward is known. Type, result and
        // coins are filled in before the event is fired, as the event makes the board show them; a
        // replay needs none of this.
        if (type == FightType::Arena) {
            driver->runFor(4);
            EXPECT_FALSE(driver->showsPicture(kBackButton));
            screen().resultBoard().SetPanelType(BalanceType::Arena, BalanceResult::Won);
            screen().resultBoard().SetGetCoin(500);
            GameEventSet::shareEventManager()->FireEvent(kEventPvpFightBalance);
        }
        driver->runFor(5);
        driver->screenshot(Strprintf("result-board-%d-%d", type, won));
        EXPECT_TRUE(driver->showsText(line));
        EXPECT_EQ(driver->findPicture("zhujiemian_ico_024.png").has_value(), type == FightType::Tower);

        int returns = 0;
        const auto watching = observe(back, [&] { ++returns; });
        driver->tapPicture(kBackButton);
        // Each board must send its own kind of return, and exactly once.
        EXPECT_EQ(returns, 1);
        EXPECT_FALSE(screen().isVisible());
    }
}

TEST_F(FightResults, AnAutomaticBossAttackLeavesByItselfAndForTheCityOnceTheBossHasGone)
{
    enterCampaign();
    // With this hook answering yes the board closes without a tap. Unlike in the test above, the
    // boss is not made attackable, so the way leads to the city.
    BattleHooks::instance()->IsAutoAttackBoss = [] { return true; };
    bool left = false;
    const auto watching = observe(kLeaveBoss, [&] { left = true; });
    skipFight();
    showFightResult(screen(), FightType::Boss, true);
    EXPECT_TRUE(waitForScene(sceneState::City));
    EXPECT_TRUE(left);
}

TEST_F(FightResults, AMeleeBoardCountsTheStreakAndAShortcutLeadsToItsBuilding)
{
    enterCampaign();
    // The player stands on the left and the left side won, which makes a streak of 1. The detail
    // id 7 ties this record to the fight shown, and the reward in the line is that for one win.
    meleeFight().NetWorkAddMeleeResult({.detailId = 7, .left = {.name = user().name}, .leftWon = true});
    user().fightDetailId = 7;
    skipFight();
    showFightResult(screen(), FightType::MeleeReplay, true);
    EXPECT_TRUE(driver->waitForText(text("qunYingFightRes1") + "1" + text("qunYingFightRes2") +
                                    std::to_string(MeleeFightInfo::getRewardByWinCount(1))));

    // A lost board offers shortcuts to buildings. The tap must leave an event that names the
    // building.
    skipFight();
    showFightResult(screen(), FightType::MeleeReplay, false);
    driver->runFor(3);
    driver->tapPicture("button_kuaijie_17.png");
    const TraceEvent* jump = traceEvents().getEvent(eTraceEventType::OpenBuilding);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->id, building::kHeartHill);
}

} // namespace
} // namespace wuxia::test
