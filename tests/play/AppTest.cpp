/*
 * Checks what the app does around the game proper: fitting the design to a screen, asking before
 * it leaves, choosing the road of a recharge, and clearing away saves that were cut short. Tests
 * launch the app with the screen or settings they need and then read either the game's own values
 * or the list of calls that the host recorded. That list keeps its order and grows with every
 * call, so a test clears it when only the later calls matter.
 */
#include "data/GameData.h"
#include "demo/server/Session.h"
#include "features/mainui/bar/BarRules.h"
#include "features/social/chat/GameChatPanel.h"
#include "features/social/mail/MailDialogs.h"
#include "shell/host/Cooperation.h"
#include "shell/host/WebView.h"
#include "shell/system/CGameExitDialog.h"
#include "shell/system/CGameSystem.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "widgets/FaceChooseLayer.h"
#include "widgets/goods/ItemTipEx.h"

namespace wuxia::test {
namespace {

using App = PlayTest;
using testing::ElementsAre;

TEST_F(App, TheShortSideKeepsItsDesignLengthAndTheScaleIsTruncated)
{
    struct Case {
        Size frame;
        int scale, widthDelta, heightDelta;
    };
    // The design is 960 by 576. For 1280 by 720 the smaller ratio is 720 / 576 = 1.25: the scale
    // truncates to 1, and 1280 / 1.25 = 1024 leaves 64 more than 960. At 800 by 480 the ratio is
    // below one, so the truncated scale is 0.
    for (const Case& fit : {Case{{1280, 720}, 1, 64, 0}, Case{{960, 640}, 1, 0, 64}, Case{{1920, 1152}, 2, 0, 0},
                            Case{{800, 480}, 0, 0, 0}}) {
        launch({.screen = fit.frame});
        SCOPED_TRACE(testing::Message() << fit.frame.width << " by " << fit.frame.height);
        EXPECT_EQ(gameData().GetScreenScale(), fit.scale);
        EXPECT_EQ(gameData().GetScreenWidthDelta(), fit.widthDelta);
        EXPECT_EQ(gameData().GetScreenHeighthDelta(), fit.heightDelta);
    }
}

TEST_F(App, TheExitDialogHidesOnlyTheWebViewsThatWereShowing)
{
    launch({.screen = {1280, 720}});
    WebView* views[2];
    for (WebView*& view : views) {
        view = runningScene()->add(create<WebView>());
        view->setDelegate(WebViewManager::instance());
        view->displayWebView("http://page", {178, 406}, {604, 290});
    }
    // On this screen a design unit is 1.25 pixels, and the host counts y from the top: 178 gives
    // 222, 576 - 406 = 170 gives 212, 604 gives 755 and 290 gives 362, with fractions cut off.
    EXPECT_EQ(host.calls.front(), "displayWebView 222 212 755 362");
    views[0]->hideWebView();

    // Drops the calls that displayed both views and hid the first, so that what follows comes from
    // the dialog alone.
    host.calls.clear();
    driver->pressBack();
    driver->runFor(0.5f);
    EXPECT_THAT(host.calls, ElementsAre("hideWebView"));
    tapKey("exitTip_2");
    // One view hidden and one shown again: the view that was hidden beforehand must not come back
    // when the player stays.
    EXPECT_THAT(host.calls, ElementsAre("hideWebView", "showWebView"));
}

// The back key is the game's one question of leaving, whatever is open: over a popup too it asks, and staying finds
// the popup as it was.
TEST_F(App, TheBackKeyAsksToLeaveOverAPopupAndStayingKeepsThePopup)
{
    // Static, so that the lambda below can use it without a capture.
    static constexpr int kLetter = 7;
    const auto sendALetter = [](demo::Session& session) {
        session.player.mails[kLetter] = {
            .id = kLetter, .kind = 1, .time = session.now(), .title = "来信", .text = "江湖路远。"};
    };
    // Accepts null, which is what the searches give when no such node is there.
    const auto shown = [](Node* node) { return node && node->isShown(); };
    struct Popup {
        const char* name;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };
    const Popup popups[] = {
        {"item-tip", [] { GetGameSystemPtr()->ShowItemTip(10101, screenCenter()); },
         [&] { return shown(findNode<CItemTipEx>()); }},
        {"chat-faces",
         [&] {
             ASSERT_TRUE(driver->tapPicture("zhujiemian_liaotian_001.png"));
             driver->runFor(0.5f);
             ASSERT_TRUE(driver->tapPicture("liaotian_anniu_biaoqing.png"));
         },
         [&] { return shown(findNode<FaceChooseLayer>()); }},
        {"mail",
         [&] {
             ASSERT_TRUE(tapBarButton(BarButton::Mail, EWindowShowId::Mail));
             ASSERT_TRUE(driver->tapText("来信"));
         },
         [&] { return shown(findNode<MailDialog>()); }},
    };
    for (const auto& [name, open, isOpen] : popups) {
        SCOPED_TRACE(name);
        launch();
        ASSERT_TRUE(logIn("master1", sendALetter));
        driver->runFor(1);
        open();
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(0.5f);
        // Without the popup in place beforehand, the back key would be tried over the bare city
        // and the last check would say nothing.
        ASSERT_TRUE(isOpen());

        driver->pressBack();
        driver->runFor(0.5f);
        EXPECT_TRUE(shown(findNode<CGameExitDialog>()));
        EXPECT_TRUE(driver->showsText(text("exitTip_4")));
        driver->screenshot(Strprintf("app/back-key-over-%s", name));
        ASSERT_TRUE(tapKey("exitTip_2"));
        driver->runFor(0.5f);
        EXPECT_FALSE(shown(findNode<CGameExitDialog>()));
        EXPECT_TRUE(isOpen()) << "the popup waits under the question";
    }
}

TEST_F(App, OnlyThePlatformKitRoadSendsAnOrderToTheHost)
{
    launch();
    using Road = Cooperation::RechargeRoad;
    EXPECT_EQ(Cooperation::instance()->CooperationRecharge(3, 60, "order"), Road::Client);
    launch({.settings = {{"cooperationType", "1"}}});
    EXPECT_EQ(Cooperation::instance()->CooperationRecharge(3, 60, "order"), Road::Kit);
    // The host receives ten times the amount asked for: 60 goes out as 600.
    EXPECT_THAT(host.calls, ElementsAre("qzRecharge 3 600 order"));
    // A kit without its payment method took nothing: that is a failure, not a road for the client.
    host.kitPays = false;
    EXPECT_EQ(Cooperation::instance()->CooperationRecharge(3, 60, "order"), Road::Failed);
}

TEST_F(App, WhatAKilledRunLeftHalfSavedIsGoneAtTheNextStart)
{
    const std::string half(10'000, 'h');
    leaveHalfWrittenSave(stateFolder.path("Accounts.xml"), half);
    leaveHalfWrittenSave(stateFolder.path("log/talvorSLG.log"), half);
    // Compares the whole content of every file in the folder, so the half-written text is found
    // under whatever name it was left.
    const auto holdsHalf = [&] {
        return std::ranges::any_of(stateFolder.files(),
                                   [&](const auto& name) { return stateFolder.read(name) == half; });
    };
    // Makes sure the leftovers exist before the start, or their absence afterwards would prove
    // nothing.
    ASSERT_TRUE(holdsHalf());
    launch();
    EXPECT_FALSE(holdsHalf());
}

} // namespace
} // namespace wuxia::test
