/*
 * Plays the settings panel, its sub-windows and the bug report form by taps, and judges them from
 * four sides: where pictures and words stand on the screen, what settingInfo() holds, which calls
 * the host recorded and which messages reached the server. The fixture opens the panel and turns a
 * row's label into the point to tap. The tests that play begin with a login, and one of them
 * launches the game a second time to see what was kept. The report's length limits are tested
 * apart, without a running game.
 */
#include "base/Configuration.h"
#include "data/SettingInfo.h"
#include "features/mainui/bar/BarRules.h"
#include "features/mainui/settings/GameSettingPanel.h"
#include "features/mainui/settings/SettingBug.h"
#include "features/mainui/settings/SettingView.h"
#include "protocol/messages/Feedback.h"
#include "shell/net/Network.h"
#include "shell/system/CGameSystem.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Stands in for the music icon while the volume is 0; tapping it brings the volume back to 100.
constexpr std::string_view kOffMark = "xitong_jinzhi_01.png";

class SettingsPanel : public PlayTest {
protected:
    void logInAndOpen()
    {
        ASSERT_TRUE(logIn());
        ASSERT_TRUE(tapBarButton(BarButton::Settings));
        ASSERT_TRUE(waitForKey("yinyue"));
        driver->runFor(0.5f);
    }

    // Drags 170 points along y, then runs on so that the list is at rest before a row's position
    // is read.
    void scrollToTheEnd()
    {
        driver->drag(fromCenter(0, -50), fromCenter(0, 120));
        driver->runFor(2);
    }

    // A label that is not on the screen yields the centre of a default Sighting, not a failure, so
    // the row must be in view when this is called. The tick is found from the same label, 180
    // points to its left.
    Point rowOf(std::string_view key) const { return driver->findText(text(key)).value_or(Sighting{}).bounds.center(); }
    Point tickOf(std::string_view key) const { return rowOf(key) - Point{180, 0}; }
    long count(std::string_view picture) const { return std::ranges::count(driver->visiblePictures(), picture); }

    // Needs the report window open. The arrow unfolds the categories, and typed text goes to the
    // field tapped just before it, so each tap must stay ahead of its text. The category chosen
    // here reaches the server as 2.
    void fillInReport()
    {
        driver->tapPicture("t_xialaanniu_001.png");
        driver->screenshot("bug-report-categories");
        tapKey("jianyi");
        tapKey("(shurubiaoti)");
        driver->type("标题");
        tapKey("(shuruneirong)");
        driver->type("内容很长");
    }
};

TEST_F(SettingsPanel, TheForumAndLogoutButtonsCarryTheirIconsAtTheirLeftAndTheirWordsInTheMiddle)
{
    logInAndOpen();
    for (const auto& [key, icon] :
         {std::pair{"player_bbs", "xitong_luntan_01.png"}, {"player_logout", "xitong_tuichu_01.png"}}) {
        const auto words = driver->findText(text(key));
        const auto mark = driver->findPicture(icon);
        ASSERT_TRUE(words && mark) << key;
        // The icon is a child of its button, and the button a child of its menu. Offsets are taken
        // from the button's own corner, so the board may move without breaking the test.
        const Rect button = mark->node->getParent()->getWorldBounds();
        EXPECT_NEAR(mark->bounds.center().x - button.x, 25, 1) << key;
        EXPECT_NEAR(mark->bounds.center().y - button.y, 35, 1) << key;
        EXPECT_NEAR(words->bounds.center().x, button.center().x, 1) << key;
        EXPECT_EQ(mark->node->getParent()->getParent()->getZ(), 0) << key;
    }
    // The close button has a menu of its own, over the board's other parts.
    const auto close = driver->findPicture("t_anniu_055.png");
    ASSERT_TRUE(close);
    const Node* closeMenu = close->node->getParent()->getParent();
    EXPECT_EQ(closeMenu->getZ(), 5);
    EXPECT_EQ(closeMenu->getChildren().size(), 1U);
}

// Mutes the music and taps two prompts in the first run, then expects the second run to show them
// changed and the untouched values as they were: effects at 50 and the inspire prompt on.
TEST_F(SettingsPanel, VolumesAndPromptsSurviveARestart)
{
    logInAndOpen();
    EXPECT_EQ(count(kOffMark), 0);
    driver->tapPicture("xitong_yinyue_01.png");
    driver->tap(tickOf("zhaohuanluoshenxiaofeitishi"));
    driver->screenshot("settings");
    scrollToTheEnd();
    driver->tap(tickOf("shijiebosscleancdtishi"));
    driver->screenshot("settings-end");

    launch();
    logInAndOpen();
    // A reference, so that the volume read after the tap below is the new one.
    const SettingInfo& settings = settingInfo();
    EXPECT_EQ(std::tuple(settings.getMusic(), settings.getSoundEffect(), settings.isShowFindheartPrompt(),
                         settings.isShowWorldBossInspireRemind(), settings.isShowWorldBossClearCD()),
              std::tuple(0, 50, false, true, false));
    // One mark, for the music; the effects at 50 show none.
    EXPECT_EQ(count(kOffMark), 1);
    driver->tapPicture(kOffMark);
    EXPECT_EQ(settings.getMusic(), 100);
    scrollToTheEnd();
    EXPECT_EQ(count("t_duigou_001.png"), 1);

    driver->tapPicture("t_anniu_055.png");
    EXPECT_TRUE(driver->runUntil([] { return !windows().isPanelOpen(); }, 1));
}

TEST_F(SettingsPanel, LoggingOutReturnsQuietlyToTheLogin)
{
    logInAndOpen();
    // The forum button merely shows a notice, which leaves the panel open for the logout that
    // follows.
    tapKey("player_bbs");
    EXPECT_TRUE(waitForKey("jingqingqidai"));
    tapKey("player_logout");
    ASSERT_TRUE(waitForScene(sceneState::Login));
    driver->runFor(1);
    // Leaving on purpose must not look like a lost connection, which would ask the player to log
    // in again.
    EXPECT_FALSE(GetGameSystemPtr()->isAskingToRelogin());
    EXPECT_TRUE(logIn());
}

TEST_F(SettingsPanel, TheTableFormSetsVolumesAndPrompts)
{
    ASSERT_TRUE(logIn());
    // Puts the view straight onto the scene's panel at x 200, 560 wide; the taps below are
    // reckoned from these two numbers.
    GetCurScenePanel()->add(create<SettingView>(Size{560, 448}, 10), {.at = {200, 60}});
    driver->step();
    // The slider is 260 long and ends 30 short of the view's right edge, at x 730. A quarter back
    // from there is 665, which stands for 75 of 100; the check allows 3 either way.
    driver->tap({200 + 560 - 30 - 260 * 0.25f, rowOf("yinxiao").y});
    driver->tap({200 + 560 - 70, rowOf("yuanshenbumantishi").y});
    driver->runFor(1);
    driver->screenshot("settings-table");
    EXPECT_NEAR(settingInfo().getSoundEffect(), 75, 3);
    EXPECT_EQ(settingInfo().getMusic(), 50);
    EXPECT_TRUE(settingInfo().isShowYuanshenRemind());
    // A step of one is heard when it arrives at 100 but not from 50 to 51, while a step of two is
    // heard.
    EXPECT_TRUE(isAudibleStep(99, 100) && isAudibleStep(50, 48) && !isAudibleStep(50, 51));
}

TEST_F(SettingsPanel, ThePagesShowTheirAddressesOnlyWhileOpen)
{
    ASSERT_TRUE(logIn());
    for (const auto& [window, url] : {std::pair{EWindowShowId::About, configuration::instance()->aboutUrl},
                                      {EWindowShowId::Questions, configuration::instance()->qaUrl}}) {
        openWindow(window);
        // The address may stand anywhere among the recorded calls, but showing must be the latest
        // call after opening and hiding the latest after closing.
        EXPECT_THAT(host.calls, Contains("updateURL " + url));
        EXPECT_EQ(host.calls.back(), "showWebView");
        driver->tapPicture("t_guanbi_001.png");
        EXPECT_EQ(host.calls.back(), "hideWebView");
        EXPECT_FALSE(windows().isPanelOpen());
    }
}

TEST_F(SettingsPanel, EachSubWindowSetsItsInnerBoardAndTitlePlateAsItIsDrawn)
{
    ASSERT_TRUE(logIn());
    struct Case {
        EWindowShowId window;
        std::string_view title;
        Point inner;
        Point plate;
        // Left empty where the plate's size is not checked.
        std::optional<Size> plateSize;
    };
    const Case cases[] = {
        {EWindowShowId::About, "t_wenzi_guanyu.png", {339, 177}, {340, 369}, {}},
        {EWindowShowId::Questions, "t_wenzi_QA.png", {339, 177}, {340, 369}, {}},
        {EWindowShowId::BugReport, "t_wenzi_bugjianyi.png", {339, 178}, {338, 370}, Size{187, 49}},
    };
    for (const Case& each : cases) {
        openWindow(each.window);
        driver->runFor(1);
        const auto frame = driver->findPicture("t_zhutikuang_001.png");
        const auto inner = driver->findPicture("t_zhutikuang_002.png");
        const auto plate = driver->findPicture("t_zhubiaoti_002.png");
        const auto title = driver->findPicture(each.title);
        ASSERT_TRUE(frame && inner && plate && title) << each.title << driver->describeScreen();
        // Distances from the frame's corner do not depend on where the window stands on the
        // screen.
        const Point corner = frame->bounds.origin();
        EXPECT_EQ(inner->bounds.center() - corner, each.inner) << each.title;
        EXPECT_EQ(plate->bounds.center() - corner, each.plate) << each.title;
        EXPECT_EQ(title->bounds.center() - corner, each.plate) << each.title;
        if (each.plateSize) {
            EXPECT_EQ(plate->bounds.size(), *each.plateSize) << each.title;
        }
        // The windows share their frame pictures, so one must be gone before the next is measured.
        driver->tapPicture("t_guanbi_001.png");
        driver->runFor(1);
    }
}

// The character used takes three bytes in UTF-8, so a title of 30 is 90 bytes long and still
// passes. The complaints come in a fixed order: category, missing title, long title, missing text,
// long text. An empty answer means that the report can be sent.
TEST(BugReport, LimitsCountCharacters)
{
    const auto words = [](int count) {
        std::string line;
        while (count-- > 0)
            line += "字";
        return line;
    };
    EXPECT_EQ(reportComplaint(-1, "", ""), "qingxuanzeleixing");
    EXPECT_EQ(reportComplaint(0, "", ""), "qingshurubiaoti");
    EXPECT_EQ(reportComplaint(0, words(31), ""), "biaotizishuchaochu");
    EXPECT_EQ(reportComplaint(0, words(30), ""), "qingshuruneirong");
    EXPECT_EQ(reportComplaint(0, words(30), words(501)), "neirongzishuchaochu");
    EXPECT_EQ(reportComplaint(0, words(30), words(500)), "");
}

TEST_F(SettingsPanel, AReportIsSentAndTheFormCleared)
{
    ASSERT_TRUE(logIn());
    openWindow(EWindowShowId::BugReport);
    tapKey("fasong");
    EXPECT_TRUE(waitForKey("qingxuanzeleixing"));
    // The refusal happens before sending, so nothing may have reached the server.
    EXPECT_THAT(server.received<msg::FeedbackTitle>(), IsEmpty());

    fillInReport();
    tapKey("fasong");
    ASSERT_TRUE(waitForKey("ganxiejianyi"));
    const msg::FeedbackTitle title = server.received<msg::FeedbackTitle>().at(0);
    EXPECT_EQ(std::tuple(title.category, title.title), std::tuple(2, "标题"));
    EXPECT_EQ(server.received<msg::FeedbackText>().at(0).text, "内容很长");
    // The prompts of the three fields are back, which shows that the form was emptied.
    for (const auto key : {"fenlei", "(shurubiaoti)", "(shuruneirong)"})
        EXPECT_TRUE(driver->showsText(text(key)));
}

TEST_F(SettingsPanel, AReportThatCannotBeSentStaysInTheForm)
{
    ASSERT_TRUE(logIn());
    openWindow(EWindowShowId::BugReport);
    fillInReport();
    // The connection is cut after the login and the filling in, so that sending is the one step
    // that fails.
    network().TurnDown(true);
    tapKey("fasong");
    EXPECT_TRUE(waitForKey("fasongshibai"));
    EXPECT_TRUE(driver->showsText("内容很长"));
}

} // namespace
} // namespace wuxia::test
