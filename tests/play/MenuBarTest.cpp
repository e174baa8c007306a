/*
 * Drives the city's main bar through taps and checks what is drawn, where the buttons stand and
 * which windows or dialogs open. Tests bring about a state in two ways: through the demo server,
 * by editing the player, pushing messages or moving the clock, or by writing to the client's own
 * data. Either way the driver must then run some frames before the bar is read. The right row and
 * the left fan fold independently, so tests that use a toggle first set or know the group's state,
 * as a toggle only reverses it. Waits after a tap cover the movement, except where a test
 * deliberately taps into it.
 */
#include "base/Strings.h"
#include "config/CityTables.h"
#include "config/PlayerTables.h"
#include "config/RewardTables.h"
#include "data/Lookup.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/contests/MeleeFightInfo.h"
#include "data/rewards/TaskManager.h"
#include "data/social/MailManager.h"
#include "demo/server/Rules.h"
#include "engine/text/Label.h"
#include "features/mainui/CGameUi.h"
#include "features/mainui/OpenUiButtonLayer.h"
#include "features/mainui/SceneGame.h"
#include "features/mainui/bar/BarTips.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Tasks.h"
#include "shell/dialogs/GameBuyThew.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "widgets/CGameTopInfo.h"

namespace wuxia::test {
namespace {

using enum BarButton;
using Buttons = std::vector<BarButton>;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kLeftToggle = "zhujiemian_kuaijiezhankai_001.png";
constexpr std::string_view kRightToggle = "zhujiemian_sanjiaodikuang_001.png";
constexpr std::string_view kRedPoint = "zhujiemian_hongdian_001.png";
constexpr std::string_view kRightStrip = "zhujiemian_tubiaoheidi_001.png";
constexpr std::string_view kFlyInHint = "t_wenzi_dianjijingxingxiayibu.png";

class MenuBar : public PlayTest {
protected:
    static CGameUiButton& bar() { return *CGameUiButton::getSingletonPtr(); }

    // Starts from the group's full list and drops the buttons whose picture is not found. The
    // result therefore keeps the order of buttonsOf, not the order on the screen, and the
    // ElementsAre checks rely on that.
    Buttons onScreen(BarGroup group) const
    {
        Buttons buttons = buttonsOf(group);
        std::erase_if(buttons, [this](BarButton id) { return !driver->findPicture(GetButtonFile(id)); });
        return buttons;
    }

    // Runs on for 0.7 seconds so that the group has come to rest before its buttons are looked up.
    // The tap's result is not checked, so a missing toggle shows up only in the caller's
    // expectations.
    void toggle(std::string_view picture)
    {
        driver->tapPicture(picture);
        driver->runFor(0.7f);
    }

    // The callback edits the player in the server's session, so the client learns the level from
    // the server as it would any other.
    testing::AssertionResult logInAtLevel(int level)
    {
        return logIn("master", [level](demo::Session& session) { session.player.user.level = level; });
    }

    /// Tomorrow, so that nothing of today is left over.
    void setClock(int hour, int minute = 0)
    {
        // Goes back to today's midnight and on by one day: called at 15:20, setClock(14, 55) gives
        // 14:55 of the next day. Since each call starts from the server's present time, a second
        // call in the same test would move on another day.
        const std::int64_t midnight = server.now() - demo::secondOfDay(server.now()) + kSecondsPerDay;
        server.setTime(midnight + hour * kSecondsPerHour + minute * kSecondsPerMinute);
        driver->step(3);
    }

    // Waits only for the answer, whether the purchase is granted or refused; the caller tells the
    // two apart by the message that follows.
    void confirmPurchase()
    {
        tapKey("queding");
        EXPECT_TRUE(waitForUnlock());
    }
};

TEST_F(MenuBar, AVeteranArrivesInACalmCityWithTrueAmountsAndEveryButton)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        session.player.user.ingots = 4321;
        session.player.user.copper = 98765;
        session.player.user.stamina = 130;
        // Multiplied before it is divided, as this is integer arithmetic: 1000 * 2 / 3 gives 666,
        // while 2 / 3 taken first would give 0. The amount stays below the row's full prestige,
        // and level 60 is expected on the screen.
        session.player.user.prestige = session.table<BanneretConfig>().find(61)->LevelPrestige * 2 / 3;
    }));
    driver->runFor(1);
    const std::string amounts[] = {"4321", "98765", Strprintf("130/%d", gameLimits().MaxThew), "60", user().name};
    for (const std::string& shown : amounts)
        EXPECT_TRUE(driver->showsText(shown));
    EXPECT_FALSE(guide().isRunningNewbieGuide());
    EXPECT_FALSE(windows().isPanelOpen());
    EXPECT_FALSE(driver->showsPicture(kFlyInHint));
    EXPECT_THAT(onScreen(BarGroup::TopRow), testing::IsSupersetOf({OnlineBox, Recharge}));

    // The head's parts stand in the order they are laid: the frame over its background and the bar, the face over the
    // frame.
    const auto drawnAt = [this](std::string_view name, bool picture) {
        // The index in the list stands for the drawing order, a higher one being drawn later. A
        // name that is not drawn gives -1, which is why the frame is asserted to be present before
        // the others are compared with it.
        const std::vector<Sighting> drawn = picture ? driver->pictures() : driver->texts();
        const auto found = std::ranges::find(drawn, name, &Sighting::name);
        return found == drawn.end() ? -1 : static_cast<int>(found - drawn.begin());
    };
    const int frame = drawnAt("zhujiemian_touxiang_001.png", true);
    ASSERT_GE(frame, 0);
    EXPECT_LT(drawnAt("zhujiemian_touxiang_002.png", true), frame);
    EXPECT_LT(drawnAt("zhujiemian_jingyantiao_001.png", true), frame);
    EXPECT_GT(drawnAt(user().GetUserIcon(), true), frame);

    // Folded first, so that the tap on the toggle is sure to unfold the row, whatever state the
    // login left it in.
    bar().SetUIRButtonShrink(false);
    toggle(kRightToggle);
    EXPECT_THAT(onScreen(BarGroup::RightRow), ElementsAre(Guild, DailyTasks, Tasks, Bag, Formation, Heroes));
    driver->screenshot("bars/veteran");
    toggle(kLeftToggle);
    EXPECT_EQ(onScreen(BarGroup::LeftFan), buttonsOf(BarGroup::LeftFan));
    driver->screenshot("bars/fan");
}

// Each button of the fan and the row opens its own window, through the loader the first time.
TEST_F(MenuBar, EachPressOpensTheWindowOfItsButton)
{
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    bar().SetUIRButtonShrink(false);
    toggle(kRightToggle);
    toggle(kLeftToggle);
    const std::pair<BarButton, EWindowShowId> presses[] = {
        {BarButton::Settings, EWindowShowId::Settings},   {BarButton::Activities, EWindowShowId::Activities},
        {BarButton::Entrances, EWindowShowId::Entrances}, {BarButton::Friends, EWindowShowId::Friends},
        {BarButton::Mail, EWindowShowId::Mail},           {BarButton::SignIn, EWindowShowId::SignIn},
        {BarButton::Guild, EWindowShowId::Guild},         {BarButton::DailyTasks, EWindowShowId::DailyTasks},
        {BarButton::Tasks, EWindowShowId::Tasks},         {BarButton::Bag, EWindowShowId::Bag},
        {BarButton::Formation, EWindowShowId::Formation}, {BarButton::Heroes, EWindowShowId::Hero},
    };
    for (const auto& [button, window] : presses) {
        SCOPED_TRACE(GetButtonFile(button));
        ASSERT_TRUE(driver->tapPicture(GetButtonFile(button)));
        driver->runFor(2);
        EXPECT_TRUE(windows().isVisible(window));
        // The window is put away before the next press, because it would otherwise lie over the
        // buttons still to be tapped.
        windows().hide(window);
        driver->runFor(0.5f);
    }
}

// The row steps 80 points down from the toggle and the strip 88 a button, also where it runs off a short screen.
TEST_F(MenuBar, TheUnfoldedRightRowAndItsStripKeepTheirStepsOnEveryScreen)
{
    for (const Size screen : {Size{960, 576}, Size{1280, 720}, Size{1024, 768}}) {
        SCOPED_TRACE(Strprintf("%gx%g", screen.width, screen.height));
        launch({.screen = screen});
        ASSERT_TRUE(logIn());
        driver->runFor(1);
        bar().SetUIRButtonExpand(false);
        driver->step();
        const Size view = visibleSize();
        // Half of what the view has above 640 is left free at the top: a height of 768 gives 768 -
        // 64 = 704. For a height of 576 the difference is negative, and max turns it into 0, so
        // the bar starts at the very edge.
        const float top = view.height - std::max(0.f, (view.height - 640) / 2);
        const Rect toggle = driver->findPicture(kRightToggle)->node->getWorldBounds();
        EXPECT_EQ(bar().GetRButtonFairPos(), Point(view.width - 49, top - 45));
        const auto strip = driver->findPicture(kRightStrip);
        ASSERT_TRUE(strip);
        // The strip hangs from the toggle's position, so half the toggle's height is added to the
        // six steps of 88, which make 528.
        EXPECT_EQ(strip->node->getContentSize(), Size(88, toggle.height / 2 + 88 * 6));
        EXPECT_FLOAT_EQ(strip->node->getWorldBounds().maxY(), top - 45);
        ASSERT_THAT(onScreen(BarGroup::RightRow), testing::SizeIs(6));
        const Buttons row = buttonsOf(BarGroup::RightRow);
        // The list runs from the lowest button to the highest. With top at 704, index 0 stands at
        // 704 - 50 - 480 = 174 and index 5 at 704 - 50 - 80 = 574; with top at 576 the lowest
        // comes to 46.
        for (std::size_t index = 0; index < row.size(); ++index)
            EXPECT_EQ(bar().GetUIButton(row[index])->getPosition(),
                      Point(view.width - 49, top - 50 - 80 * static_cast<float>(6 - index)))
                << GetButtonFile(row[index]);
        driver->screenshot(Strprintf("bars/right-row-%gx%g", screen.width, screen.height));
    }
}

TEST_F(MenuBar, ALowLevelShowsOnlyWhatIsOpenAndNoRedPoints)
{
    ASSERT_TRUE(logInAtLevel(1));
    // A filled temporary bag lights a red point for a player who has more open, as another test
    // here shows. At level 1 the same bag must light none.
    mailbox().setTempBag({SGoods::value(PureNumType::Copper, 1)});
    bar().SetUIRButtonExpand(false);
    toggle(kLeftToggle);
    EXPECT_THAT(onScreen(BarGroup::RightRow), ElementsAre(Tasks, Formation, Heroes));
    EXPECT_THAT(onScreen(BarGroup::LeftFan), ElementsAre(Settings, Activities, Mail, SignIn));
    EXPECT_FALSE(driver->showsPicture(kRedPoint));
    // The button lies on a circle of radius 261 about a centre at height 288: 261 * sin(37.5°) is
    // about 158.9, so y should be near 129.1.
    EXPECT_NEAR(bar().GetUIButton(Settings)->getPosition().y, 288 - 261 * std::sin(37.5 * M_PI / 180), 0.1);
}

TEST_F(MenuBar, TheGroupsFoldAndUnfoldAndKeepTheirStateThroughARebuild)
{
    ASSERT_TRUE(logIn());
    bar().SetUIRButtonShrink(false);
    EXPECT_THAT(onScreen(BarGroup::LeftFan), IsEmpty());
    EXPECT_THAT(onScreen(BarGroup::RightRow), IsEmpty());

    // The second tap comes while the row still moves.
    driver->tap(bar().GetRButtonFairPos());
    // If this tap counted as well, the row would be folded again. The picture of Heroes, looked
    // for below, shows that only the first one took effect.
    driver->tap(bar().GetRButtonFairPos());
    toggle(kLeftToggle);
    // The rebuild must put the buttons straight at their unfolded places; no frame runs between it
    // and the comparison, so a movement that started over would be caught.
    bar().UpdateUIButtons();
    for (const BarButton id : {Settings, SignIn, DailyTasks, Heroes})
        EXPECT_EQ(bar().GetUIButton(id)->getPosition(), bar().GetButtonPos(id));
    EXPECT_TRUE(driver->showsPicture(GetButtonFile(Heroes)));
    EXPECT_FALSE(driver->showsText(user().name));

    // Folded and unfolded again before the head has come back.
    driver->tap(bar().GetLButtonFairPos());
    driver->tap(bar().GetLButtonFairPos());
    // Gives a return of the head begun by the first tap time to finish. The name must stay hidden,
    // because the fan is open again and takes the head's place.
    driver->runFor(1);
    EXPECT_FALSE(driver->showsText(user().name));

    toggle(kLeftToggle);
    toggle(kRightToggle);
    EXPECT_THAT(onScreen(BarGroup::LeftFan), IsEmpty());
    EXPECT_THAT(onScreen(BarGroup::RightRow), IsEmpty());
    EXPECT_TRUE(driver->showsText(user().name));
}

TEST_F(MenuBar, TheTemporaryBagReddensTheFoldedFanAndOpensOnlyOnce)
{
    ASSERT_TRUE(logIn());
    int dialogs = 0;
    // Stands in for the real dialog: the comma operator counts the call and then yields a plain
    // node for the bar to show.
    mainUiHooks().makeTempBagDialog = [&] { return ++dialogs, group(); };
    // The red point belongs to the menu item, not to the picture found inside it, so the search
    // climbs to that ancestor.
    auto* leftToggle = driver->findPicture(kLeftToggle)->node->findAncestor<MenuItemScale>();
    mailbox().setTempBag({SGoods::value(PureNumType::Copper, 1)});
    driver->step();
    EXPECT_TRUE(leftToggle->GetRedPointSpr()->isVisible());

    toggle(kLeftToggle);
    EXPECT_FALSE(leftToggle->GetRedPointSpr()->isVisible());
    EXPECT_TRUE(bar().GetUIButton(Mail)->GetRedPointSpr()->isVisible());
    driver->tapPicture(GetButtonFile(Mail));
    // The dialog of the first tap is still open, so this one must not make another. After
    // closeTempBag a tap makes one again, which brings the count to 2.
    driver->tapPicture(GetButtonFile(Mail));
    EXPECT_EQ(dialogs, 1);
    bar().closeTempBag();
    driver->tapPicture(GetButtonFile(Mail));
    EXPECT_EQ(dialogs, 2);
}

TEST_F(MenuBar, ALevelUpFliesTheNewFeatureIntoTheBar)
{
    // The account is made ahead of the login, because the opening level is read from the server's
    // tables through its session. The player then logs in one level below it, where the button
    // does not exist yet.
    server.createAccount("master");
    int level = 0;
    server.withPlayer("master",
                      [&](demo::Session& session) { level = session.table<NewOpenLevelConfig>().record().Daily; });
    ASSERT_TRUE(logInAtLevel(level - 1));
    EXPECT_FALSE(bar().GetUIButton(DailyTasks));

    server.withPlayer("master", [&](demo::Session& session) {
        demo::addPrestige(session, session.table<BanneretConfig>().find(level)->LevelPrestige);
    });
    ASSERT_TRUE(driver->waitForPicture(kFlyInHint));
    driver->tap(screenCenter());
    driver->runFor(3);
    EXPECT_FALSE(bar().GetUIButton(DailyTasks)) << "a tap during the opening must not count";
    driver->screenshot("bars/fly-in");

    // Every announcement that is due follows the last, each after a tap.
    ASSERT_TRUE(driver->runUntil([&] {
        // How many announcements are due depends on the level tables, so the tap is repeated until
        // the button appears instead of a fixed number of times.
        driver->tap(Point{480, 20});
        return bar().GetUIButton(DailyTasks) != nullptr;
    }));
    EXPECT_TRUE(uiButtons().getIsShowCircle(OpenNewButtonType::Daily));
    bar().SetUIRButtonExpand(false);
    driver->runFor(0.3f);
    driver->screenshot("bars/new-button");
}

TEST_F(MenuBar, EveryAnnouncementAskedForIsShown)
{
    ASSERT_TRUE(logIn());
    guide().showOpenUiButtonLayer(OpenNewButtonType::Xinfa);
    guide().showOpenUiButtonLayer(OpenNewButtonType::Friend);
    int shown = 0;
    // Walks the whole tree and adds 1 for each layer found. Looking up a single node would not
    // tell whether the second request had replaced the first or been dropped.
    runningScene()->forEachInTree([&](Node& node) { shown += dynamic_cast<OpenUiButtonLayer*>(&node) != nullptr; });
    EXPECT_EQ(shown, 2);
}

TEST_F(MenuBar, AnIconThatFliesToABuildingWaitsForTheMap)
{
    ASSERT_TRUE(logIn());
    // Stands in for the map, which here takes 2 seconds to move. After 1.8 seconds the icon must
    // therefore still be where it was.
    guide().hooks.moveToBuilding = [](int) { return GuideHooks::MapMove{{200, 200}, 2}; };
    guide().showOpenUiButtonLayer(OpenNewButtonType::Xinfa);
    driver->runFor(1);
    // Searched anew at each call, since the icon disappears when it arrives and an earlier result
    // would no longer tell.
    const auto icon = [this] { return driver->findPicture("button_kuaijie_17.png"); };
    const Point start = icon()->node->getWorldPosition();

    // Its hint is a node at the origin, with its words and finger along the bottom about the middle.
    Node* hint = findNode<OpenUiButtonLayer>()->findChild(3);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getPosition(), Point{});
    EXPECT_EQ(driver->findPicture(kFlyInHint)->node->getWorldPosition(), Point(screenCenter().x, 88));
    EXPECT_EQ(driver->findPicture("t_shouzhi_001.png")->node->getWorldPosition(), Point(screenCenter().x + 153, 92));

    // The tap lands on the left toggle, yet it may only send the announcement on its way; the fan
    // beneath must stay folded.
    driver->tap(bar().GetLButtonFairPos());
    driver->runFor(1.8f);
    EXPECT_EQ(icon()->node->getWorldPosition(), start);
    EXPECT_FALSE(bar().isLeftUnfolded());
    Point last;
    // The icon is looked for again before each reading, so last holds the final position at which
    // it was seen. The limit of 100 frames ends the loop if it does not arrive, and the check for
    // its absence then fails.
    for (int frame = 0; frame < 100 && icon(); ++frame, driver->step())
        last = icon()->node->getWorldPosition();
    EXPECT_FALSE(icon());
    EXPECT_NEAR(last.x, 160, 45);
}

TEST_F(MenuBar, OnEnteringTheCityAPendingJumpComesBeforeAFinishedTask)
{
    ASSERT_TRUE(logIn());
    tasks().CreateTaskInfo(1) = {1, 20000, true, TaskStatus::Finished};
    std::vector<int> traced;
    const Subscription map = observe(kTraceBuilding, [&](int id) { traced.push_back(id); });
    const auto enterAgain = [this] {
        InitSceneTo(SceneInitType::City);
        // The city is already the running scene, so waiting for it alone could be satisfied by the
        // old one. Seeing the loading scene first makes sure that the city has been entered again.
        EXPECT_TRUE(waitForScene(sceneState::Loading));
        EXPECT_TRUE(waitForScene(sceneState::City));
        driver->step(2);
    };

    enterAgain();
    EXPECT_TRUE(bar().isRightUnfolded());

    allowFailedCheck("no panel is registered");
    traceEvents().registerEvent(eTraceEventType::OpenBuilding)->id = building::kInn;
    enterAgain();
    // The list has gathered both entries, so a single element also shows that the first entry,
    // with no jump pending, traced no building.
    EXPECT_THAT(traced, ElementsAre(building::kInn));
    EXPECT_FALSE(bar().isRightUnfolded());
}

TEST_F(MenuBar, StaminaIsBoughtUntilTheDaysPurchasesAreUsedUp)
{
    ASSERT_TRUE(logIn());
    const UserInfo before = user();
    driver->tapText(Strprintf("%d/%d", before.stamina, gameLimits().MaxThew));
    confirmPurchase();
    // Prices go by the number of the purchase: row 1 is what this one costs, and row 2 is what the
    // dialog must offer after it.
    const int price = BuyResConsumeConfig::instance()->getBuyResConsumeData(1)->YuanBaoForThew;
    EXPECT_TRUE(waitForKey("buythewsuccess"));
    EXPECT_TRUE(
        driver->showsText(Strprintf("%d/%d", before.stamina + gameLimits().BuyThewCount, gameLimits().MaxThew)));
    EXPECT_TRUE(driver->showsText(std::to_string(before.ingots - price)));
    EXPECT_EQ(user().purchases.stamina, 1);
    driver->runFor(0.4f);
    driver->screenshot("bars/stamina");
    const GameBuyThew* dialog = findNode<GameBuyThew>();
    ASSERT_TRUE(dialog);
    const auto shown = [dialog](int tag) { return dialog->findChild<Label>(tag)->getText(); };
    const VipConfigData* vip = VipConfig::instance()->GetVipConfigData(user().vipLevel);
    EXPECT_EQ(shown(1), std::to_string(BuyResConsumeConfig::instance()->getBuyResConsumeData(2)->YuanBaoForThew));
    EXPECT_EQ(shown(2), utilString::resourcenumTostring(gameLimits().BuyThewCount));
    // One purchase is used up, so with a limit of 5 the dialog would show 4, followed by the
    // counting word.
    EXPECT_EQ(shown(3), Strprintf("%d%s", vip->MaxBuyThewCount - 1, text("ci")));

    server.withPlayer("master", [](demo::Session& session) { session.player.user.ingots = 0; });
    confirmPurchase();
    EXPECT_TRUE(waitForKey("yuanbaobuzu"));
    // The ingots are still 0 here, so the message expected below also proves that the spent limit
    // is reported ahead of the missing ingots.
    server.withPlayer("master", [](demo::Session& session) { session.player.purchases.stamina = 99; });
    confirmPurchase();
    EXPECT_TRUE(waitForKey("goumaicishuyiyongwan"));

    // The clock moves into the next day, which must clear the count of purchases.
    setClock(6);
    EXPECT_EQ(user().purchases.stamina, 0);
}

TEST_F(MenuBar, FreeStaminaComesAtNoonAndItsButtonGoesWhenTaken)
{
    ASSERT_TRUE(logIn());
    setClock(12);
    // Read after the clock has moved, so that stamina which the passing of a day may bring is not
    // taken for the button's gift.
    const int stamina = user().stamina;
    driver->tapPicture(GetButtonFile(FreeStamina));
    ASSERT_TRUE(waitForKey("lingqutili"));
    EXPECT_GT(user().stamina, stamina);
    driver->step();
    EXPECT_FALSE(bar().GetUIButton(FreeStamina));
}

TEST_F(MenuBar, TheOnlineBoxCountsDownAndGivesWayToTheNext)
{
    ASSERT_TRUE(logIn());
    const auto box = *OnlineBoxConf::instance()->GetOnlineBoxConfData(user().onlineReward.boxId);
    const std::int64_t copper = user().copper;
    // Sent directly, past the interface, while the box is still counting down: the server itself
    // has to refuse it and leave the copper as it was.
    sendAndLock(msg::TakeOnlineReward{});
    ASSERT_TRUE(waitForKey("lingqushibai"));
    EXPECT_EQ(user().copper, copper);

    server.advanceTime(std::chrono::minutes(box.NeedTime + 1));
    ASSERT_TRUE(waitForKey("kelingqu"));
    int asked = 0;
    const Subscription dialog = observe(kShowAwardDialog, [&](int id) { asked = id; });
    driver->tapPicture(GetButtonFile(OnlineBox));
    EXPECT_EQ(asked, box.Id);

    // A second tap on the claim, once it is answered but while its dialog closes, is no second claim.
    ASSERT_TRUE(driver->runUntil([&] { return !driver->findText(text("lingqushibai")); }));
    const auto take = driver->findText(text("lingqu"));
    ASSERT_TRUE(take);
    driver->tap(take->bounds.center());
    ASSERT_TRUE(driver->runUntil([&] { return user().onlineReward.boxId > box.Id; }));
    // Taps the remembered place, so the press is made whether or not the button is still there.
    driver->tap(take->bounds.center());
    EXPECT_FALSE(driver->runUntil([&] { return driver->findText(text("lingqushibai")).has_value(); }, 3));
    // Two in all: the early claim that was refused and the one that paid. The tap on the closing
    // dialog must not have added a third, and the copper has risen by one box only.
    EXPECT_EQ(server.received<msg::TakeOnlineReward>().size(), 2u);
    EXPECT_EQ(user().copper, copper + box.CopperCoin);
    EXPECT_GT(user().onlineReward.boxId, box.Id);
    EXPECT_FALSE(driver->showsText(text("kelingqu")));

    server.push(msg::OnlineRewardState{});
    driver->step();
    EXPECT_FALSE(bar().GetUIButton(OnlineBox)) << "no box is left";
}

TEST_F(MenuBar, ARunningBossAndMeleeTakeTheFirstPlacesOfTheTopRow)
{
    launch({.screen = {1024, 768}, .settings = {{"showdravo", "1"}}});
    ASSERT_TRUE(logIn());
    setClock(14, 55);
    user().boss.state = BossState::Attackable;
    meleeFight().onNetworkSetMeleeState(static_cast<int>(MeleeState::Running));
    driver->step(2);
    EXPECT_EQ(onScreen(BarGroup::TopRow), buttonsOf(BarGroup::TopRow));
    // The melee holds the place nearest the edge and the boss stands 130 further in. On a view
    // 1024 wide the boss is at 694, and it moves to 824 once the melee has ended.
    EXPECT_EQ(bar().GetButtonPos(Boss), fromBarTop(visibleSize().width - 330, 88));
    EXPECT_TRUE(driver->showsText(text("jinxingzhong")));
    driver->screenshot("bars/events");

    meleeFight().onNetworkSetMeleeState(static_cast<int>(MeleeState::Ended));
    driver->step();
    EXPECT_EQ(bar().GetButtonPos(Boss), fromBarTop(visibleSize().width - 200, 88));
}

TEST_F(MenuBar, ARollingNumberIsNotOverwrittenWhileTheTopBarDoesNotFollow)
{
    ASSERT_TRUE(logIn());
    CGameTopInfo& top = *CGameUi::getSingletonPtr()->getGameTopInfo();
    // With following switched off, the rolled number is display only and the player's ingots do
    // not change. The extra second below would let a bar that still followed them write the true
    // amount back.
    top.SetUpdateTopInfo(false);
    top.RollTopInfoNumber(EM_GAMETOPINFO::Ingots, 50'777, 0.5f);
    top.FadeOutNumber(EM_GAMETOPINFO::Ingots, 777);
    EXPECT_TRUE(driver->showsText("+777"));
    ASSERT_TRUE(driver->waitForText("50777"));
    driver->runFor(1);
    EXPECT_TRUE(driver->showsText("50777"));
    EXPECT_FALSE(driver->showsText("+777"));

    top.SetUpdateTopInfo(true);
    driver->step();
    EXPECT_TRUE(driver->showsText(std::to_string(user().ingots)));
}

TEST_F(MenuBar, TaskButtonsFollowTheActiveChainsAndTheTipsOpen)
{
    ASSERT_TRUE(logIn());
    bar().SetUIRButtonShrink(false);
    tasks().Reset();
    tasks().CreateTaskInfo(1) = {1, 20000, false, TaskStatus::Running};
    tasks().CreateTaskInfo(2) = {2, 20001, true, TaskStatus::Finished};
    bar().updateTaskButton();
    // Places are counted from 0 over the active chains, so task 20001 of the second chain stands
    // at 1. When chain 1 is erased it moves up to 0, and 20000, which has no button left, gives an
    // empty Point.
    EXPECT_EQ(bar().GetTaskButtonPosId(20001), GetTaskButtonPos(1));

    bar().add(create<CTaskPanel>(20001))->showTaskPanel({820, 400});
    bar().add(create<CBossTipPanel>())->showBossTipPanel({480, 400});
    driver->runFor(1);
    EXPECT_TRUE(driver->showsText(text("renwukaiqi")));
    EXPECT_TRUE(driver->showsText(text("worldbosstip")));
    driver->screenshot("bars/tasks");

    tasks().EraseTaskInfo(1);
    bar().updateTaskButton();
    EXPECT_EQ(bar().GetTaskButtonPosId(20001), GetTaskButtonPos(0));
    EXPECT_EQ(bar().GetTaskButtonPosId(20000), Point());
    driver->runFor(5);
    EXPECT_FALSE(driver->showsText(text("renwukaiqi")));
}

TEST_F(MenuBar, ANewTaskUnfoldsTheFoldedRowOfTheTaskButton)
{
    ASSERT_TRUE(logIn());
    bar().SetUIRButtonShrink(false);
    // Asserted beforehand, since a row that was already unfolded would let the last check pass
    // without the new task having done anything.
    ASSERT_FALSE(bar().isRightUnfolded());
    server.push(msg::TasksStarted{.tasks = {{.chainId = 1, .taskId = 20000, .status = msg::TaskRecord::kRunning}}});
    driver->step();
    driver->runFor(1);
    EXPECT_TRUE(bar().isRightUnfolded());
}

} // namespace
} // namespace wuxia::test
