#include "data/GameData.h"
#include "shell/host/Cooperation.h"
#include "shell/host/WebView.h"
#include "tests/play/PlayTest.h"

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
    EXPECT_EQ(host.calls.front(), "displayWebView 222 212 755 362");
    views[0]->hideWebView();

    host.calls.clear();
    driver->pressBack();
    driver->runFor(0.5f);
    EXPECT_THAT(host.calls, ElementsAre("hideWebView"));
    tapKey("exitTip_2");
    EXPECT_THAT(host.calls, ElementsAre("hideWebView", "showWebView"));
}

TEST_F(App, OnlyThePlatformKitRoadSendsAnOrderToTheHost)
{
    launch();
    using Road = Cooperation::RechargeRoad;
    EXPECT_EQ(Cooperation::instance()->CooperationRecharge(3, 60, "order"), Road::Client);
    launch({.settings = {{"cooperationType", "1"}}});
    EXPECT_EQ(Cooperation::instance()->CooperationRecharge(3, 60, "order"), Road::Kit);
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
    const auto holdsHalf = [&] {
        return std::ranges::any_of(stateFolder.files(),
                                   [&](const auto& name) { return stateFolder.read(name) == half; });
    };
    ASSERT_TRUE(holdsHalf());
    launch();
    EXPECT_FALSE(holdsHalf());
}

} // namespace
} // namespace wuxia::test
