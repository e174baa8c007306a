/*
 * Plays the reward screens by taps against a demo server: the sign-in calendar and its lottery,
 * recharging, VIP gifts, gift codes, the growth fund, daily boxes and the seven-day present. A
 * step usually taps, waits for the lock to go, lets some time run and then reads the client's own
 * state. Tests prepare the server's player through `withPlayer`, move its clock with
 * `advanceTime`, and log in again to see what the server kept. The free functions at the top turn
 * colours, points and priorities into text, so a failed comparison prints what was on screen.
 */
#include "base/BuildSettings.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "config/PlayerTables.h"
#include "config/RewardTables.h"
#include "config/TaskTables.h"
#include "config/XinfaTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsInfo.h"
#include "data/heroes/XinfaManager.h"
#include "data/rewards/RewardManager.h"
#include "data/rewards/TaskManager.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Session.h"
#include "demo/server/state/Player.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "features/rewards/signin/DailySignPanel.h"
#include "features/rewards/tasks/GameDailyTaskPanel.h"
#include "features/rewards/window/DailyRewardPanel.h"
#include "features/rewards/window/GameRewardPanel.h"
#include "features/rewards/window/RechargePage.h"
#include "features/rewards/window/RewardPages.h"
#include "features/rewards/window/RewardRules.h"
#include "protocol/messages/City.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Shop.h"
#include "shell/dialogs/GameBuyThew.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/host/Cooperation.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "toolkit/text/EditTextField.h"
#include "widgets/goods/GoodsColView.h"

#include <ranges>

namespace wuxia::test {
namespace {

/// One value that a screen lays out: where it is, what it reads on screen, and what it must read.
struct LaidOut {
    // Goes into the failure message and nowhere else; nothing is looked up by it.
    std::string_view child;
    // Called when `expectLaidOut` reaches the entry, not when the list is built, so a reader may
    // act on the screen first, as the gift page's does with its tap.
    std::function<std::string()> reads;
    std::string expected;
};

// Compares the values in the order given. A wrong one is reported without ending the test, so one
// run names all that are out of place.
void expectLaidOut(std::string_view screen, std::initializer_list<LaidOut> values)
{
    for (const LaidOut& value : values)
        EXPECT_EQ(value.reads(), value.expected) << screen << ": " << value.child;
}

std::string said(Color colour)
{
    return Strprintf("(%d, %d, %d)", colour.r, colour.g, colour.b);
}

// Rounds to whole units, which is the tolerance of the comparisons made with it: a point at
// (214.6, 88.2) reads "(215, 88)" and equals the text of `Point{215, 88}`.
std::string said(Point point)
{
    return Strprintf("(%.0f, %.0f)", point.x, point.y);
}

/// The colour of a text in view, or why there is none.
std::function<std::string()> colourOf(const Driver& driver, std::string text)
{
    // The text is copied into the closure but the driver is held by reference, so the driver must
    // outlive it. The search runs at each call and sees the screen as it is then.
    return [&driver, text] {
        const auto seen = driver.findText(text);
        return seen ? said(seen->node->getColor()) : "not shown: " + text;
    };
}

/// The touch priority of the menu that holds a node.
std::string menuPriorityOf(const Node* node)
{
    // The climb starts at the node itself and ends at the nearest menu, so with nested menus the
    // inner one counts. A null node skips the loop and gives "no menu", which lets callers pass a
    // failed search straight in.
    for (; node; node = node->getParent())
        if (dynamic_cast<const Menu*>(node))
            return std::to_string(node->getTouchPriority());
    return "no menu";
}

/// The reward window, the sign-in calendar and the daily tasks, reached by taps from the city.
class RewardScreens : public PlayTest {
protected:
    void look(std::string_view name) { driver->screenshot(Strprintf("rewards/%s", name)); }

    static void rich(demo::Session& session) { session.player.user.ingots = 5000; }

    // A copy of the player as the server holds it at the moment of the call. Later changes on the
    // server do not show in it, so it is fetched anew for each comparison.
    demo::Player truth()
    {
        demo::Player player;
        server.withPlayer("master", [&](demo::Session& session) { player = session.player; });
        return player;
    }

    /// From the city: the advertisement while nothing was recharged, then its button; the bar's button later.
    void openRecharge()
    {
        // A failed ASSERT returns from this helper but not from the test that called it, which is
        // why the tests wrap such helpers in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(tapBarButton(BarButton::Recharge));
        driver->runFor(1);
        if (driver->findPicture("czzs_chongzhi.png")) {
            ASSERT_TRUE(driver->tapPicture("czzs_chongzhi.png"));
        }
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
        ASSERT_TRUE(GameRewardPanel::getSingletonPtr() && GameRewardPanel::getSingletonPtr()->isShown());
    }

    /// Opens the sign-in window by its button, which signs a day not yet signed, and closes it again.
    void signInByTaps()
    {
        ASSERT_TRUE(tapBarButton(BarButton::SignIn));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(2);
        ASSERT_TRUE(DailySignPanel::getSingletonPtr() && DailySignPanel::getSingletonPtr()->isShown());
        // The window is closed again because the callers go on from the bare city, with the bar's
        // buttons or another window.
        ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
        driver->runFor(1);
    }

    /// The day's deeds bring the liveness up to `liveness`; then the first ready box is opened by a tap.
    void openABoxByTaps(int liveness)
    {
        // The liveness is looked at before each deed, so the loop ends at the first one that
        // reaches the goal and may overshoot it. A player already at the goal gets no deed counted
        // at all.
        server.withPlayer("master", [liveness](demo::Session& session) {
            for (int task = static_cast<int>(demo::DailyTask::SpendIngots);
                 task <= static_cast<int>(demo::DailyTask::BuyStamina) && session.player.liveness < liveness; ++task)
                demo::countDailyTask(session, demo::DailyTask{task}, 10);
        });
        // The deeds were counted on the server; the window is opened once the client too knows of
        // a box to open.
        ASSERT_TRUE(driver->runUntil([] { return dailyTasks().getIsCanOpenBox(); }));
        ASSERT_TRUE(tapBarButton(BarButton::DailyTasks));
        driver->runFor(1);
        GameDailyTaskPanel* panel = GameDailyTaskPanel::getSingletonPtr();
        ASSERT_TRUE(panel && panel->isShown());
        // State 1 is a box ready to open. One opened by an earlier call has left that state, so a
        // second call on the same day finds another box.
        const auto ready = std::ranges::find(panel->boxes(), 1, &DailyTreasureBox::state);
        ASSERT_NE(ready, panel->boxes().end());
        // Kept before the tap, because the outcome is read from the client's task data under this
        // id and not from the widget.
        const int id = (*ready)->id();
        driver->tap((*ready)->getWorldPosition());
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(2);
        EXPECT_EQ(dailyTasks().getDailyTreasureBoxInfo(id)->state, BoxState::Opened);
        ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
        driver->runFor(1);
    }

    /// Nothing in the game opens the seven-day window: it is put up as the gallery shows it, then used by taps.
    void takeTheSevenDayPresentByTaps()
    {
        auto* panel = GetCurScenePanel()->add(create<DailyRewardPanel>(), {.z = 1});
        panel->ShowPanel();
        driver->runFor(1);
        // The panel chooses the day itself. The day must be ready before the tap, or the later
        // check for `Taken` would prove nothing.
        const int day = panel->selectedDay();
        ASSERT_EQ(rewards().dailyRewards()[day].state, GiftState::Ready) << day;
        ASSERT_TRUE(tapKey("lingqu"));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
        EXPECT_EQ(rewards().dailyRewards()[day].state, GiftState::Taken);
        // Hiding is not enough: the panel was added by hand, and the next call adds one of its
        // own.
        panel->HidePanel();
        panel->removeFromParent();
    }

    /// Types the demo's gift code into the gift page and waits for the message that begins with `said`.
    void redeem(std::string_view said)
    {
        // The gift page must already be in view, since the singleton is used without a check.
        GiftRewardPage* gift = GiftRewardPage::getSingletonPtr();
        driver->tap(static_cast<const Node*>(gift->field()));
        driver->type("JIANGHU");
        ASSERT_TRUE(tapKey("lingqu"));
        ASSERT_TRUE(waitForUnlock());
        // A short wait, so that the message is still on screen when the texts are read. Its
        // beginning alone is compared; what follows the phrase is left open.
        driver->runFor(0.2f);
        const auto texts = driver->visibleTexts();
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& shown) { return shown.starts_with(text(said)); }))
            << said;
        // Lets the message pass, so that a later search does not find this one.
        driver->runFor(3);
    }
};

TEST_F(RewardScreens, AVeteranSignsInMakesUpADayAndDrawsTheLottery)
{
    ASSERT_TRUE(logIn("master", rich));
    driver->runFor(1);
    ASSERT_EQ(user().signIn.signState, msg::SignInCalendar::kRewardWaiting);
    ASSERT_TRUE(tapBarButton(BarButton::SignIn));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(2);
    // This pointer serves to the end of the session, through two closings, so the test relies on
    // the window being kept when it is closed.
    DailySignPanel* panel = DailySignPanel::getSingletonPtr();
    ASSERT_TRUE(panel && panel->isShown());
    look("signed");
    // The notices' tab stands at the left end of the line through the days' numbers, its caption on it.
    const auto tab = driver->findPicture("chongzhi_biaoqian_001.png");
    ASSERT_TRUE(tab);
    // Centres are compared, not corners. The tab may be off by half a unit, while the caption
    // further down gets three units of height.
    EXPECT_NEAR(tab->bounds.center().x, fromTopLeft(50, 214).x, 0.5f);
    EXPECT_NEAR(tab->bounds.center().y, fromTopLeft(50, 214).y, 0.5f);
    const auto caption = driver->findText(text("dailytip_7"));
    ASSERT_TRUE(caption);
    EXPECT_NEAR(caption->bounds.center().y, fromTopLeft(50, 217).y, 3.f);
    // `today` is the index into `days`, so the two fields are read together here.
    const int first = user().signIn.today;
    EXPECT_TRUE(user().signIn.days[first].signedIn);
    EXPECT_EQ(user().signIn.signState, msg::SignInCalendar::kSignedBefore);
    ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
    driver->runFor(1);

    // Two days on, one of them missed: the next opening signs, and the missed day is made up for ingots.
    server.advanceTime(std::chrono::hours(48));
    // The clock moves on the server while the client still holds the signed state. Opening the
    // window before the client hears of the new day would not show the signing that is tested
    // here.
    ASSERT_TRUE(driver->runUntil([] { return user().signIn.signState == msg::SignInCalendar::kRewardWaiting; }));
    ASSERT_TRUE(tapBarButton(BarButton::SignIn));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(2);
    ASSERT_EQ(panel->GetNoSignNum(), 1);
    // Read after the opening that signed the day, so that the price of the make-up is all that may
    // lie between the two readings.
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(tapKey("dailytip_4"));
    driver->runFor(1);
    look("make-up");
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(3);
    EXPECT_EQ(user().ingots, ingots - DailySignPanel::kMakeUpCost);
    EXPECT_EQ(panel->GetNoSignNum(), 0);

    // The third sign-in brings the draw, which opens by itself.
    ASSERT_EQ(user().signIn.lotteryCount, 0);
    ASSERT_TRUE(driver->runUntil([] { return DailyLotteryPanel::getSingletonPtr() != nullptr; }));
    driver->runFor(1);
    look("lottery");
    ASSERT_TRUE(driver->tapPicture("jl.dianji_01.png"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(2);
    look("drawn");
    EXPECT_NE(user().signIn.lotteryCount, 0);
    ASSERT_TRUE(tapKey("menuCertain"));
    driver->runFor(1);
    // The lottery panel is gone altogether after its button, singleton included, while the sign-in
    // window beneath it stays open.
    EXPECT_EQ(DailyLotteryPanel::getSingletonPtr(), nullptr);
    EXPECT_TRUE(panel->isShown());

    // Reopened, the window shows the notice of the draw on its banner.
    ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
    driver->runFor(1);
    ASSERT_TRUE(tapBarButton(BarButton::SignIn));
    // The notices are waited for before the banner is looked at, since it has nothing to run until
    // they are there.
    ASSERT_TRUE(driver->runUntil([&] { return panel->GetDailyNoticeNum() > 0; }));
    driver->runFor(2);
    EXPECT_TRUE(panel->banner()->isVisible());
    EXPECT_TRUE(panel->banner()->running());
    look("notice");

    // After a relogin the calendar stands as the server keeps it.
    const SignInState before = user().signIn;
    quit();
    ASSERT_TRUE(logIn());
    // Day by day, so that a failure names the day that was lost or gained.
    for (int day = 0; day < 30; ++day)
        EXPECT_EQ(user().signIn.days[day].signedIn, before.days[day].signedIn) << day;
    EXPECT_EQ(user().signIn.lotteryCount, before.lotteryCount);
}

TEST_F(RewardScreens, AVeteranRechargesRisesInVipTakesTheGiftsAndRedeemsACodeOnce)
{
    ASSERT_TRUE(logIn("master", rich));
    driver->runFor(1);
    // The advertisement depends on this state: once something was recharged, the same button of
    // the bar opens the window directly.
    ASSERT_EQ(rewards().firstRechargeGift().state, GiftState::NotEarned);

    // No recharge yet: the bar's recharge button shows the advertisement, whose button opens the window.
    ASSERT_TRUE(tapBarButton(BarButton::Recharge));
    driver->runFor(1);
    look("first-recharge-gift");
    ASSERT_TRUE(driver->tapPicture("czzs_chongzhi.png"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    GameRewardPanel* window = GameRewardPanel::getSingletonPtr();
    ASSERT_TRUE(window && window->isShown());
    EXPECT_FALSE(driver->findPicture("czzs_chongzhi.png")) << "the advertisement closes";
    EXPECT_EQ(window->currentPage(), rewardRules::kRechargePage);
    look("recharge");

    // The test road: the order is the server's, and only its confirmation credits the ingots.
    const std::pair vip{user().vipLevel, user().vipExp};
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(driver->tapPicture("recharge_2.png"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    // Product 2 is the one whose picture is tapped above. Its first purchase brings the goods and
    // the first bonus: with a count of 100 and a bonus of 20, the balance must grow by 120.
    const YuanBaoShopConfigData& product = *YuanBaoShopConfig::instance()->find(2);
    EXPECT_EQ(user().ingots, ingots + product.CashCount + product.FirstGift);
    EXPECT_GT(std::pair(user().vipLevel, user().vipExp), vip);
    EXPECT_EQ(rewards().firstRechargeGift().state, GiftState::Ready);
    // The second argument chooses the wording for a first purchase; the test across two days
    // passes false for its repeat.
    EXPECT_TRUE(driver->showsText(RechargePage::purchaseText(2, true)));
    look("recharged");
    // A second touch within two seconds is ignored.
    EXPECT_TRUE(window->rechargePage()->locked());
    // The page's lock runs by time and not by the server's answer, so the unlock waited for above
    // does not end it. With this wait, more than the two seconds have passed.
    driver->runFor(2.5f);
    EXPECT_FALSE(window->rechargePage()->locked());
    // The confirmation stays until a tap.
    driver->tap(fromTopLeft(480, 40));
    driver->runFor(1);

    // The first-recharge gift, once.
    ASSERT_TRUE(driver->tapPicture("chongzhi_yuanbao_008.png"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(rewards().firstRechargeGift().state, GiftState::Taken);

    // The VIP page shows the player's level, whose gift is ready; taking it greys the button.
    ASSERT_TRUE(tapKey("tequan"));
    driver->runFor(1);
    EXPECT_EQ(window->currentPage(), rewardRules::kVipPage);
    // The VIP page belongs to neither tab, so the check fails if either of the two is lit.
    EXPECT_FALSE(window->tabHighlighted(0) || window->tabHighlighted(1));
    look("vip");
    // Whether this level has a gift to take depends on the tables; if it has none ready, the
    // taking is passed over.
    if (rewards().getVipRewardStateByLevel(user().vipLevel) == GiftState::Ready) {
        ASSERT_TRUE(tapKey("lingqu"));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
        EXPECT_EQ(rewards().getVipRewardStateByLevel(user().vipLevel), GiftState::Taken);
    }

    // The gift code is the server's to check, once per account.
    ASSERT_TRUE(driver->tapPicture("chongzhi_wenzi_tuiguanglibao.png"));
    driver->runFor(1);
    EXPECT_EQ(window->currentPage(), rewardRules::kGiftPage);
    GiftRewardPage* gift = GiftRewardPage::getSingletonPtr();
    // This reader does the tapping itself. The point lies 8 units in from the right edge at half
    // height, so in a box of 200 by 40 it is (192, 20) from the origin. The whole box has to take
    // the touch, not just the part with text.
    expectLaidOut("gift page", {{"a tap at the end of the field's box",
                                 [&] {
                                     const Rect box = gift->field()->getParent()->getWorldBounds();
                                     driver->tap(box.origin() + Point{box.width - 8, box.height / 2});
                                     return gift->field()->hasKeyboard() ? "takes the keyboard" : "no keyboard";
                                 },
                                 "takes the keyboard"}});
    // The same code is sent twice. The first round must be answered with `huode`, the second with
    // `libaoyijinglingquguole`.
    for (const std::string_view expected : {"huode", "libaoyijinglingquguole"}) {
        driver->tap(static_cast<const Node*>(gift->field()));
        driver->type("JIANGHU");
        ASSERT_TRUE(tapKey("lingqu"));
        // Checked before the wait for the server, so the field must empty on sending, whatever the
        // answer will be.
        EXPECT_TRUE(gift->field()->getString().empty()) << "the field empties as the code goes";
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(0.2f);
        const auto texts = driver->visibleTexts();
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& said) {
            return said.starts_with(text(expected));
        })) << expected;
        driver->runFor(3);
    }
    look("gift-code");

    // The window closes, and after a relogin the recharge stands.
    ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
    driver->runFor(1);
    const int vipNow = user().vipLevel;
    quit();
    ASSERT_TRUE(logIn());
    EXPECT_EQ(user().vipLevel, vipNow);
    EXPECT_EQ(rewards().firstRechargeGift().state, GiftState::Taken);
    // The record of the product survives the login too. It decides which bonus the next purchase
    // of that product brings.
    EXPECT_TRUE(rewards().getRechargeRecord(2));
}

TEST_F(RewardScreens, TakingWithoutACodeSaysSoAndSendsNothing)
{
    ASSERT_TRUE(logIn("master"));
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    ASSERT_TRUE(driver->tapPicture("chongzhi_wenzi_tuiguanglibao.png"));
    driver->runFor(1);
    ASSERT_TRUE(tapKey("lingqu"));
    // No wait for an unlock comes first, unlike after a real code: the message has to appear
    // without a request.
    EXPECT_TRUE(waitForKey("qingshurutuiguanglibaoma"));
    driver->runFor(0.3f);
    look("gift-code-empty");
    // Time for a request to reach the server if one had been sent, so that the empty list below
    // means something.
    driver->runFor(2);
    EXPECT_TRUE(server.received<msg::RedeemGiftCode>().empty());
}

TEST_F(RewardScreens, OnTheKitsRoadTheClientConfirmsNoOrderAndAKitWithoutPaymentSaysSo)
{
    // This setting puts the client on the kit's road, where the login comes from the kit and not
    // from the game's own form. The account is therefore made on the server beforehand, with the
    // password used for kit accounts.
    launch({.settings = {{"cooperationType", "1"}}});
    server.createAccount("masterkit", std::string(buildSettings::kKitPassword));
    server.withPlayer("masterkit", rich);
    ASSERT_TRUE(waitForServerList());
    driver->tapPicture("denglu_kaishi_001.png");
    // Plays the kit's part: the result is handed to the client as if the kit's own login had just
    // succeeded.
    Cooperation::instance()->CooperationLoginResult({.userId = 42, .account = "masterkit"});
    ASSERT_TRUE(driver->runUntil([] { return gameData().GetLoginFinish(); }));
    ASSERT_TRUE(waitForScene(sceneState::City));
    driver->runFor(1);
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    const std::int64_t ingots = user().ingots;

    // The kit lacks its payment method: the player is told, and the order is not confirmed in its place.
    host.kitPays = false;
    // Emptied before each purchase, so that a `qzRecharge` found afterwards belongs to that
    // purchase and not to the one before.
    host.calls.clear();
    ASSERT_TRUE(driver->tapPicture("recharge_2.png"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_TRUE(waitForKey("chongzhishibai"));
    EXPECT_THAT(host.calls, testing::Contains(testing::StartsWith("qzRecharge")));

    // A kit that takes the order finishes the payment with the server; the client only waits.
    host.kitPays = true;
    host.calls.clear();
    // The page ignores a second touch for two seconds, even after a purchase that failed. Without
    // this wait the next tap would be lost and no order would reach the kit.
    driver->runFor(2.5f);
    ASSERT_TRUE(driver->tapPicture("recharge_2.png"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_THAT(host.calls, testing::Contains(testing::StartsWith("qzRecharge")));
    EXPECT_FALSE(driver->showsText(text("chongzhishibai")));
    // Covers both orders of this test. On the test road the client's confirmation is what leads to
    // the ingots; here nobody confirms, so balance and gift must stand as they were.
    EXPECT_TRUE(server.received<msg::ConfirmPayment>().empty());
    EXPECT_EQ(user().ingots, ingots);
    EXPECT_EQ(rewards().firstRechargeGift().state, GiftState::NotEarned);
}

TEST_F(RewardScreens, TheOlderProductTileBuysWithoutALockAndMovesItsButtonsPriority)
{
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    const int productId = 3;
    const YuanBaoShopConfigData& product = *YuanBaoShopConfig::instance()->find(productId);
    // The tile is made directly and put over the city, so none of the reward window's own handling
    // takes part.
    auto* tile = GetCurScenePanel()->add(create<RechargeItem>(productId, priority::kRewards - 1),
                                         {.at = screenCenter(), .anchor = {0.5f, 0.5f}, .z = 5});
    driver->runFor(0.5f);
    look("older-tile");
    EXPECT_TRUE(driver->showsText(Strprintf("%d%s", product.CashCount, text("icon1"))));
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(driver->tapPicture("t_anniu_048.png"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(user().ingots, ingots + product.CashCount + product.FirstGift);
    // No lock holds the second purchase back, which brings the bonus of every later one.
    ASSERT_TRUE(driver->tapPicture("t_anniu_048.png"));
    ASSERT_TRUE(waitForUnlock());
    // Both purchases together: the count twice, the first bonus once and the later bonus once.
    // With 100, 20 and 5 that makes 120 + 105 = 225 over the starting balance.
    EXPECT_EQ(user().ingots, ingots + 2 * product.CashCount + product.FirstGift + product.NormalGift);
    EXPECT_EQ(user().ingots, truth().user.ingots);

    // The new priority is set on the tile but has to arrive at the menu inside it, since that is
    // what receives the touches.
    tile->setMenuPriority(priority::kRewards - 5);
    EXPECT_EQ(tile->findChild(RechargeItem::kMenuTag)->getTouchPriority(), priority::kRewards - 5);
}

TEST_F(RewardScreens, ABoxTheServerRefusesForAFullBagOpensOnceTheWindowIsFilledAgain)
{
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    // The first box holds experience pills; the server's bag has no room left, which the client does not know.
    int pill = 0;
    for (const Rewards& reward : DailyRewardConfig::instance()->GetDailyRewardConfigData(1)->RewardList)
        if (reward.kind == GoodsKind::Item)
            pill = reward.id;
    // Fails here if the first box holds no item, for then a full bag could not be the reason to
    // refuse it.
    ASSERT_NE(pill, 0);
    int extraCells = 0;
    server.withPlayer("master", [&](demo::Session& session) {
        extraCells = session.player.user.extraBagCells;
        // Any pile of the pill is taken out first, so there is none left for the reward to be
        // added to. The cell count is then pushed far below zero, whatever the bag holds; the old
        // value is kept to be put back later.
        std::erase_if(session.player.bag, [&](const auto& entry) { return entry.second.itemId == pill; });
        session.player.user.extraBagCells = -1000;
        demo::countDailyTask(session, demo::DailyTask::WinGate, 10);
    });
    ASSERT_TRUE(driver->runUntil([] { return dailyTasks().getIsCanOpenBox(); }));
    ASSERT_TRUE(tapBarButton(BarButton::DailyTasks));
    driver->runFor(1);
    DailyTreasureBox* first = GameDailyTaskPanel::getSingletonPtr()->boxes().front();
    ASSERT_EQ(first->state(), 1);
    driver->tap(first->getWorldPosition());
    ASSERT_TRUE(waitForUnlock());
    // The refusal still ends the lock, and the client must not count the box as opened: its data
    // says ready although the widget no longer takes touches.
    EXPECT_EQ(dailyTasks().getDailyTreasureBoxInfo(1)->state, BoxState::Ready);
    EXPECT_FALSE(first->isTouchEnabled()) << "asked once, a box waits for the window to be filled again";
    driver->runFor(2);

    server.withPlayer("master", [&](demo::Session& session) { session.player.user.extraBagCells = extraCells; });
    // Room on the server alone changes nothing on screen. Closing and opening the window fills it
    // again, and that is what lets the box be touched.
    ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
    driver->runFor(1);
    ASSERT_TRUE(tapBarButton(BarButton::DailyTasks));
    driver->runFor(1);
    // Fetched again and not reused, since filling the window may build new boxes.
    first = GameDailyTaskPanel::getSingletonPtr()->boxes().front();
    ASSERT_TRUE(first->isTouchEnabled());
    driver->tap(first->getWorldPosition());
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(dailyTasks().getDailyTreasureBoxInfo(1)->state, BoxState::Opened);
    EXPECT_FALSE(first->isTouchEnabled()) << "an opened box takes no more touches";
}

TEST_F(RewardScreens, AfterARelogInAndANewDayTheDaysRewardsComeAgainAndTheOnceOnlyOnesStayTaken)
{
    ASSERT_TRUE(logIn("master", rich));
    driver->runFor(1);
    // The helpers follow one another from the bare city, each closing its own window. The recharge
    // comes last of them, because the gift code is redeemed in the same window and that window is
    // left open.
    ASSERT_NO_FATAL_FAILURE(signInByTaps());
    ASSERT_NO_FATAL_FAILURE(takeTheSevenDayPresentByTaps());
    ASSERT_NO_FATAL_FAILURE(openABoxByTaps(10));
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    ASSERT_TRUE(driver->tapPicture("recharge_2.png"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(2.5f);
    driver->tap(fromTopLeft(480, 40));
    ASSERT_TRUE(driver->tapPicture("chongzhi_wenzi_tuiguanglibao.png"));
    driver->runFor(1);
    ASSERT_NO_FATAL_FAILURE(redeem("huode"));
    // Both values are read before quitting, as the login fills the user's state anew.
    const int signedDay = user().signIn.today;
    const std::pair vip{user().vipLevel, user().vipExp};

    // The next day, after a relogin.
    quit();
    server.advanceTime(std::chrono::hours(24));
    ASSERT_TRUE(logIn());
    driver->runFor(1);
    EXPECT_TRUE(user().signIn.days[signedDay].signedIn);
    EXPECT_EQ(std::pair(user().vipLevel, user().vipExp), vip);
    ASSERT_EQ(user().signIn.signState, msg::SignInCalendar::kRewardWaiting);
    EXPECT_EQ(dailyTasks().getActiveNum(), 0) << "the liveness begins anew";

    // Today is signed, the next seven-day present taken and a box opened again.
    ASSERT_NO_FATAL_FAILURE(signInByTaps());
    EXPECT_EQ(user().signIn.today, signedDay + 1);
    EXPECT_TRUE(user().signIn.days[signedDay + 1].signedIn);
    ASSERT_NO_FATAL_FAILURE(takeTheSevenDayPresentByTaps());
    ASSERT_NO_FATAL_FAILURE(openABoxByTaps(10));
    // The box of the first call is opened by now, so the higher goal is needed to make the next
    // one ready.
    ASSERT_NO_FATAL_FAILURE(openABoxByTaps(40));

    // A second purchase brings the later bonus and more VIP experience; the gift code stays taken.
    ASSERT_NO_FATAL_FAILURE(openRecharge());
    // Read after the boxes and presents, which may bring ingots too, so that the purchase alone
    // accounts for the difference.
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(driver->tapPicture("recharge_2.png"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    const YuanBaoShopConfigData& product = *YuanBaoShopConfig::instance()->find(2);
    EXPECT_EQ(user().ingots, ingots + product.CashCount + product.NormalGift);
    // The experience grows by the count bought and not by the bonus: buying 100 with a later bonus
    // of 5 adds 105 ingots but 100 experience. It adds up across the purchases and does not start
    // again.
    EXPECT_EQ(user().vipExp, vip.second + product.CashCount);
    EXPECT_TRUE(driver->showsText(RechargePage::purchaseText(2, false)));
    driver->runFor(2.5f);
    driver->tap(fromTopLeft(480, 40));
    ASSERT_TRUE(driver->tapPicture("chongzhi_wenzi_tuiguanglibao.png"));
    driver->runFor(1);
    ASSERT_NO_FATAL_FAILURE(redeem("libaoyijinglingquguole"));
    // The client keeps its balance from many separate replies; equal to the server's at the end,
    // none was missed or counted twice.
    EXPECT_EQ(user().ingots, truth().user.ingots);
}

/// The mail guide with a day to sign in for: after the mail, the sign-in button and the sign-in's close, which puts up
/// the first-recharge advertisement; closed, the guide goes on to the campaign building and the map.
TEST_F(RewardScreens, TheMailGuideGoesThroughTheSignInAndTheFirstRechargeAdvertisement)
{
    // The guide has to be taken off the passed ones to come up again. A single letter replaces the
    // mails, so what the guide finds in the mail window does not depend on the account.
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        session.player.passedGuides.erase(static_cast<int>(GuideId::Mail));
        session.player.mails.clear();
        session.player.mails[7] = {.id = 7, .kind = 1, .time = session.now(), .title = "来信", .text = "江湖路远。"};
    }));
    driver->runFor(1);
    ASSERT_EQ(user().signIn.signState, msg::SignInCalendar::kRewardWaiting);
    ASSERT_EQ(guide().showGuidePanelWithLevel(), GuideId::Mail);
    std::vector<int> steps;
    bool advertised = false;
    // The bound ends the loop if a step does not move on. The guide then counts as not passed, and
    // the steps taken are printed with the failure.
    for (int taps = 0; taps < 16 && guide().isAt(GuideId::Mail); ++taps) {
        driver->runFor(1.5f);
        if (driver->findPicture("czzs_chongzhi.png")) {
            // The advertisement covers the city until it is closed.
            advertised = true;
            look("guide-advertisement");
            ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
            continue;
        }
        const int step = guide().getCurrentStep();
        steps.push_back(step);
        // The first step is passed by a tap on a plain point near the top, with no ringed button
        // to look up, and takes longer to settle.
        if (step == 0) {
            driver->tap(Point{480, 20});
            driver->runFor(3);
            continue;
        }
        // The guide itself says which node it rings, so the taps follow its steps without a list
        // of buttons here.
        Node* ringed = guide().getButtonWithIdStep({GuideId::Mail, step});
        ASSERT_TRUE(ringed) << "step " << step;
        driver->tap(ringed);
        // Step 6 is the sign-in button. Its window signs the day on opening, which needs a round
        // trip to the server before the calendar can be read.
        if (step == 6) {
            ASSERT_TRUE(waitForUnlock());
            driver->runFor(2);
            EXPECT_TRUE(user().signIn.days[user().signIn.today].signedIn) << "the opening signed today";
        }
    }
    driver->runFor(2);
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Mail)) << testing::PrintToString(steps);
    EXPECT_TRUE(advertised);
    // These three steps must have been met; the others may vary, and a step seen twice does no
    // harm.
    EXPECT_THAT(steps, testing::IsSupersetOf({6, 7, 9}));
}

TEST_F(RewardScreens, TheGrowthFundIsBoughtAndPaysOutThroughItsRecord)
{
    ASSERT_TRUE(logIn("master", rich));
    driver->runFor(1);
    showPanel(RecordId::Rewards, kOpenGrowth);
    ASSERT_TRUE(waitForUnlock());
    GameRewardPanel* window = GameRewardPanel::getSingletonPtr();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->currentPage(), rewardRules::kGrowthPage);
    // The window keeps the page but does not show it: the page is shown on its own for the player here.
    GrowRewardPage* page = window->growPage();
    window->addChild(page, 5);
    // Showing the page asks the server for the fund's state, hence the wait for the unlock before
    // anything on it is tapped.
    page->showPage(0);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    look("growth");
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(tapKey("grow_buy"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    // Buying creates the single entry. Its value lists the levels already paid out, in the order
    // taken, and the first take below must make that list {10}.
    ASSERT_EQ(user().growthFund.takenLevels.size(), 1u);
    ASSERT_TRUE(tapKey("grow_get"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(user().growthFund.takenLevels.begin()->second, std::vector{10});
    // From a balance of 5000, which `rich` sets, this comes to something being left after the
    // purchase and the first payout.
    EXPECT_GT(user().ingots, ingots - 5000);
    look("growth-paid");

    // The next day, after a relogin, the next payout the veteran's level has reached.
    quit();
    server.advanceTime(std::chrono::hours(24));
    ASSERT_TRUE(logIn());
    driver->runFor(1);
    showPanel(RecordId::Rewards, kOpenGrowth);
    ASSERT_TRUE(waitForUnlock());
    // The pointer from before belongs to the session that was quit, so the window is fetched again
    // and its page added once more.
    window = GameRewardPanel::getSingletonPtr();
    window->addChild(window->growPage(), 5);
    window->growPage()->showPage(0);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    ASSERT_TRUE(tapKey("grow_get"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(user().growthFund.takenLevels.begin()->second, (std::vector{10, 30}));
    // The second take of the day brings the following level: the list grows from {10, 30} to {10,
    // 30, 50}, with no new day between the two.
    ASSERT_TRUE(tapKey("grow_get"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_EQ(user().growthFund.takenLevels.begin()->second, (std::vector{10, 30, 50}));
    EXPECT_EQ(user().ingots, truth().user.ingots);

    // With nothing more due at the veteran's level, a take sends nothing: a level of 0 would only be refused.
    const std::size_t asked = server.received<msg::TakeGrowthFundPayout>().size();
    // The call below trips a check on purpose, and that has to be allowed before it happens. The
    // handler is called directly with the fund's key, not through the button.
    allowFailedCheck("menu_GetItem failed");
    GrowRewardPage::menu_GetItem(user().growthFund.takenLevels.begin()->first);
    driver->runFor(1);
    EXPECT_EQ(server.received<msg::TakeGrowthFundPayout>().size(), asked);
    EXPECT_TRUE(log.contains("menu_GetItem failed"));
}

TEST_F(RewardScreens, AVeteranOpensTheReadyDailyBoxes)
{
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    // The liveness rises as the day's deeds are done.
    server.withPlayer("master", [](demo::Session& session) {
        for (const demo::DailyTask task : {demo::DailyTask::WinGate, demo::DailyTask::WinEliteGate,
                                           demo::DailyTask::SendFlowers, demo::DailyTask::Strengthen})
            demo::countDailyTask(session, task, 10);
    });
    ASSERT_TRUE(driver->runUntil([] { return dailyTasks().getIsCanOpenBox(); }));
    ASSERT_TRUE(tapBarButton(BarButton::DailyTasks));
    driver->runFor(1);
    GameDailyTaskPanel* panel = GameDailyTaskPanel::getSingletonPtr();
    ASSERT_TRUE(panel && panel->isShown());
    look("daily");
    int opened = 0;
    // The column shows the last box that is ready.
    for (DailyTreasureBox* box : panel->boxes() | std::views::reverse) {
        if (box->state() != 1)
            continue;
        ++opened;
        driver->tap(box->getWorldPosition());
        ASSERT_TRUE(waitForUnlock());
        // The light flickers on the box, and each reward lands in the bag with a swirl.
        const Point bag = CGameUiButton::getSingletonPtr()->GetUIButton(BarButton::Bag)->getWorldPosition();
        bool flickered = false, swirled = false;
        // Both effects come and go, so a single look at the end could miss them. The frames are
        // stepped one by one, and a flag once set stays set. Name and place must both fit: the
        // light over the box, the swirl over the bag's button.
        for (int frame = 0; frame < 160; ++frame) {
            driver->step();
            for (const Sighting& picture : driver->pictures()) {
                flickered |= picture.name.find("rc_dktx_02") != std::string::npos &&
                             picture.bounds.contains(box->getWorldPosition());
                swirled |= picture.name.find("tx_xuanwo_01") != std::string::npos && picture.bounds.contains(bag);
            }
        }
        EXPECT_TRUE(flickered);
        EXPECT_TRUE(swirled);
        EXPECT_EQ(dailyTasks().getDailyTreasureBoxInfo(box->id())->state, BoxState::Opened);
        look("daily-opened");
        break;
    }
    EXPECT_EQ(opened, 1) << "a box was ready to open";
    // A closed box only shows what it holds; any touch then takes the bubble away.
    for (DailyTreasureBox* box : panel->boxes())
        if (box->state() == 0) {
            driver->tap(box->getWorldPosition());
            EXPECT_TRUE(panel->findChild(GameDailyTaskPanel::kPopupTag));
            // The second tap lands on the same box, so it must take the bubble away without the
            // box putting up a new one.
            driver->tap(box->getWorldPosition());
            EXPECT_FALSE(panel->findChild(GameDailyTaskPanel::kPopupTag));
            break;
        }
}

TEST_F(RewardScreens, ABoxRefusedForAFullHeartBagTakesNoMoreTouches)
{
    // The last box holds a heart; the bag of hearts is full.
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        // Hearts at position 0 lie outside the bag and stay. The others go, so that the loop below
        // can fill each position from 1 to `kBagSize` exactly once.
        std::erase_if(session.player.hearts, [](const auto& entry) { return entry.second.position != 0; });
        const int heartId = session.table<XinFaConfig>().rows().rbegin()->first;
        for (int position = 1; position <= XinfaManager::kBagSize; ++position) {
            // Drawn from the player's own counter, so the new ids clash neither with the hearts
            // kept nor with those the server gives out later.
            const int uid = ++session.player.lastUid;
            session.player.hearts[uid] = {.uid = uid, .heartId = heartId, .level = 1, .position = position};
        }
    }));
    driver->runFor(1);
    // Here the deeds are all counted, with no goal to stop at, because the last box needs the most
    // liveness.
    server.withPlayer("master", [](demo::Session& session) {
        for (int task = static_cast<int>(demo::DailyTask::SpendIngots);
             task <= static_cast<int>(demo::DailyTask::BuyStamina); ++task)
            demo::countDailyTask(session, demo::DailyTask{task}, 10);
    });
    ASSERT_TRUE(driver->runUntil([] { return dailyTasks().getActiveNum() >= 120; }));
    ASSERT_TRUE(tapBarButton(BarButton::DailyTasks));
    driver->runFor(1);
    GameDailyTaskPanel* panel = GameDailyTaskPanel::getSingletonPtr();
    ASSERT_TRUE(panel);
    DailyTreasureBox* last = panel->boxes().back();
    ASSERT_EQ(last->state(), 1);
    // Unlike in the test of the full item bag, the client knows here that there is no room: the
    // hearts were in place before the login.
    ASSERT_EQ(hearts().getEmptyBagPosCount(), 0);
    driver->runFor(1);
    driver->tap(last->getWorldPosition());
    EXPECT_TRUE(waitForKey("xinfabeibaoyiman"));
    EXPECT_FALSE(last->isTouchEnabled())
        << "told of the full heart bag, the box waits for the window to be filled again";
}

TEST_F(RewardScreens, TheSevenDayPresentOfTheLoginIsTakenOnce)
{
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    ASSERT_TRUE(rewards().isAnyDailyReward()) << "the login earned a day's present";
    // Nothing in the game opens the seven-day window; it is put up here as a player would find it.
    auto* panel = GetCurScenePanel()->add(create<DailyRewardPanel>(), {.z = 1});
    panel->ShowPanel();
    driver->runFor(1);
    const int day = panel->selectedDay();
    ASSERT_EQ(rewards().dailyRewards()[day].state, GiftState::Ready);
    look("seven-days");
    ASSERT_TRUE(tapKey("lingqu"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(rewards().dailyRewards()[day].state, GiftState::Taken);
    EXPECT_TRUE(driver->showsText(text("yilingqu")));
    quit();
    ASSERT_TRUE(logIn());
    // The login comes on the same day, so the same index must still read as taken and not be
    // earned a second time.
    EXPECT_EQ(rewards().dailyRewards()[day].state, GiftState::Taken);
}

TEST_F(RewardScreens, TheRewardWindowsPagesWriteAndTakeTouchesAsTheyAreLaidOut)
{
    ASSERT_TRUE(logIn("master", rich));
    driver->runFor(1);
    showPanel(RecordId::Rewards, kOpenRecharge);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    GameRewardPanel* window = GameRewardPanel::getSingletonPtr();
    ASSERT_TRUE(window && window->isShown());
    look("recharge-tiles");
    // Takes the first product that has no purchase on record and does have a first bonus. Without
    // both, the line with the bonus looked for below would not be written.
    const auto offered = std::ranges::find_if(YuanBaoShopConfig::instance()->rows(), [](const auto& entry) {
        return !rewards().getRechargeRecord(entry.first) && entry.second.FirstGift != 0;
    });
    ASSERT_NE(offered, YuanBaoShopConfig::instance()->rows().end()) << "a product not bought yet";
    const YuanBaoShopConfigData& product = offered->second;
    std::string gifts;
    for (const SGoods& goods : rewards().firstRechargeGift().goods)
        gifts += (gifts.empty() ? "" : ", ") + GoodsInfo::getGoodsShowName(goods, true);
    // The page writes the names without spaces, so they are removed after joining: "Red Pill" and
    // "Blue Pill" become "RedPill,BluePill".
    std::erase(gifts, ' ');
    const std::string gets = Strprintf("%s%s", text("huode"), utilString::resourcenumTostring(product.CashCount));
    expectLaidOut(
        "recharge page",
        {{"a product's first bonus",
          colourOf(*driver, Strprintf("%s%d%s", text("zengsong2"), product.FirstGift, text("yuanbao"))), said(kBlack)},
         {"the once-only line", colourOf(*driver, std::string{text("zhixianyici")}), said(kBlack)},
         {"the first-recharge gift", colourOf(*driver, gifts), said(kBlack)},
         {"the middle of what a product gives",
          [&] {
              const auto seen = driver->findText(gets);
              if (!seen)
                  return "not shown: " + gets;
              // The middle is taken on screen and then turned into the parent's coordinates, so
              // the result does not depend on where the tile stands on the page.
              const Rect box = seen->node->getWorldBounds();
              return said(seen->node->getParent()->toLocal(box.center()));
          },
          said(Point{215, 88})}});

    ASSERT_TRUE(tapKey("tequan"));
    driver->runFor(1);
    look("vip-page");
    // Finds the button by its caption and climbs to the menu item around it. It gives null if the
    // caption is not shown or stands in no item, and the readers below turn that into text.
    const auto take = [&]() -> const Node* {
        const auto seen = driver->findText(text("lingqu"));
        for (const Node* node = seen ? seen->node : nullptr; node; node = node->getParent())
            if (dynamic_cast<const MenuItem*>(node))
                return node;
        return nullptr;
    };
    expectLaidOut(
        "VIP page",
        {{"the arrows' menu",
          [&] {
              const auto arrow = driver->findPicture("t_jiantou_005.png");
              return arrow ? menuPriorityOf(arrow->node) : "no arrow";
          },
          "3"},
         {"the page's menu", [&] { return menuPriorityOf(take()); }, "3"},
         {"the gift's goods", [&] { return std::to_string(findIn<GoodsColView>(window)->getTouchPriority()); }, "3"},
         {"the take button's corner",
          [&] {
              const Node* button = take();
              return button ? said(button->getParent()->toLocal(button->getWorldBounds().origin())) : "no take button";
          },
          said(Point{637, 44})}});

    // The window keeps the growth fund's page but does not show it: it is shown on its own here.
    GrowRewardPage* growth = window->growPage();
    window->addChild(growth, 5);
    growth->showPage(0);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    look("growth-rows");
    expectLaidOut("growth fund page", {{"a row's menu",
                                        [&] {
                                            // The fund has not been bought by this player, so the
                                            // rows still offer the purchase and the caption can be
                                            // found.
                                            const auto buy = driver->findText(text("grow_buy"));
                                            return buy ? menuPriorityOf(buy->node) : "no buy button";
                                        },
                                        "3"}});
}

TEST_F(RewardScreens, TheDailyTasksWriteBlackOnTheirRowsAndAGoToNowhereClosesTheWindow)
{
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    ASSERT_TRUE(tapBarButton(BarButton::DailyTasks));
    driver->runFor(1);
    GameDailyTaskPanel* panel = GameDailyTaskPanel::getSingletonPtr();
    ASSERT_TRUE(panel && panel->isShown());
    look("daily-rows");
    constexpr int kSpending = 1001;
    auto& spending = const_cast<DailyTaskConfigData&>(*DailyTaskConfig::instance()->find(kSpending));
    const DailyTaskInfo* task = dailyTasks().getDailyTaskInfo(kSpending);
    ASSERT_TRUE(task && spending.TaskParam > 0);
    expectLaidOut(
        "daily tasks",
        {{"a task's liveness", colourOf(*driver, Strprintf("+%d%s", spending.AddLiveness, text("active_num"))),
          said(kBlack)},
         {"the ingots spent",
          colourOf(*driver, Strprintf("%s: %d%s", text("yixiaohaoyuanbao"), task->value, text("ge"))), said(kBlack)},
         {"the description's strip",
          [&] {
              const auto strip = driver->findPicture("renwu_xinxidi_001.png");
              return strip ? Strprintf("%.0f wide", strip->node->getWidth()) : "not shown";
          },
          "374 wide"}});

    // A destination that no screen answers: the window gives way as for any other, and the table's fault is logged.
    DailyTaskItem* item = nullptr;
    panel->forEachInTree([&](Node& node) {
        if (auto* row = dynamic_cast<DailyTaskItem*>(&node); row && !item && row->followButton()->isEnabled())
            item = row;
    });
    ASSERT_TRUE(item);
    auto& leading = const_cast<DailyTaskConfigData&>(*DailyTaskConfig::instance()->find(item->taskId()));
    // The table is shared by the whole process, so the old destination must be put back. Nothing
    // between here and that line may leave the test early, hence no ASSERT in between.
    const int destination = std::exchange(leading.DestID, 16);
    allowFailedCheck("DailyTaskDestId destId invalid");
    driver->tap(item->followButton());
    driver->runFor(1);
    leading.DestID = destination;
    EXPECT_TRUE(log.contains("DailyTaskDestId destId invalid"));
    EXPECT_FALSE(panel->isShown());
}

// A finished task's mark is drawn in its own colours though it takes no tap; the stamina task offers the purchase and
// buys nothing by itself.
TEST_F(RewardScreens, AFinishedTasksMarkIsNotGreyAndTheStaminaTaskAsksBeforeBuying)
{
    // Counted before the login, far beyond what the task asks, so the row is already finished when
    // the window is first filled.
    ASSERT_TRUE(logIn(
        "master", [](demo::Session& session) { demo::countDailyTask(session, demo::DailyTask::SpendIngots, 1000); }));
    driver->runFor(1);
    ASSERT_TRUE(tapBarButton(BarButton::DailyTasks));
    driver->runFor(1);
    GameDailyTaskPanel* panel = GameDailyTaskPanel::getSingletonPtr();
    ASSERT_TRUE(panel && panel->isShown());
    DailyTaskItem* finished = nullptr;
    DailyTaskItem* open = nullptr;
    panel->forEachInTree([&](Node& node) {
        // One pass finds both rows: the last finished one and the first open one. In the second
        // branch `row` may still be null, since other kinds of node fall through to it, so it is
        // tested again.
        if (auto* row = dynamic_cast<DailyTaskItem*>(&node); row && row->finished())
            finished = row;
        else if (row && !open && row->followButton()->isEnabled())
            open = row;
    });
    ASSERT_TRUE(finished && open);
    look("daily-finished");
    // Disabled and grey are separate states of the button: it must take no tap and yet keep its
    // colours.
    EXPECT_FALSE(finished->followButton()->isEnabled());
    EXPECT_FALSE(finished->followButton()->IsGray());

    auto& row = const_cast<DailyTaskConfigData&>(*DailyTaskConfig::instance()->find(open->taskId()));
    // Any open row can stand for the stamina task once its destination is replaced. As in the test
    // above, the shared table is put back before the checks.
    const int destination = std::exchange(row.DestID, 22);
    driver->tap(open->followButton());
    driver->runFor(1);
    row.DestID = destination;
    EXPECT_FALSE(panel->isShown());
    EXPECT_NE(findNode<GameBuyThew>(), nullptr);
    // The purchase dialog is up, but nothing may be sent until the player answers it.
    EXPECT_TRUE(server.received<msg::BuyStamina>().empty());
}

} // namespace
} // namespace wuxia::test
