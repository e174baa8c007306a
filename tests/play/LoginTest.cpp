/*
 * Plays the login from the server list to the game over both roads, typed account and kit, and
 * breaks it at many points along the way. A test arranges the demo server's behaviour first, then
 * launches and submits, since replaced or held answers act on what comes next. Stepped play time
 * is used for what the scenes do, and real time for HTTP fetches and uploads. Most of the failures
 * end in the relogin dialog, and a shared helper takes that way and proves that it leads into the
 * game again. Settings and accounts in the state folder outlast a launch, which is how restarts
 * are tested.
 */
#include "protocol/messages/Login.h"

#include "base/BuildSettings.h"
#include "base/LogUpload.h"
#include "config/ConfigTables.h"
#include "data/GameData.h"
#include "engine/text/Label.h"
#include "features/login/sceneLoginMgr.h"
#include "features/login/servers/ServerInfo.h"
#include "protocol/messages/User.h"
#include "shell/host/Cooperation.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Network.h"
#include "shell/net/NetworkErrorManager.h"
#include "shell/system/CGameSystem.h"
#include "tests/play/PlayTest.h"
#include "tests/support/Waiting.h"

#include <httplib.h>

#include <thread>

namespace wuxia::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The start button's picture; it doubles as the place to tap when something lies over the button.
constexpr std::string_view kStart = "denglu_kaishi_001.png";

class Login : public PlayTest {
protected:
    // May be called again while the app runs: it then starts afresh with what the state folder has
    // kept.
    void open(const LaunchOptions& options = {})
    {
        launch(options);
        ASSERT_TRUE(waitForServerList());
    }

    // Static and without arguments, so it can be handed to the driver as the condition to wait
    // for.
    static bool asksToRelogin() { return GetGameSystemPtr()->isAskingToRelogin(); }

    /// Takes the way that the relogin dialog offers, and shows that it leads into the game.
    void expectReloginToWork()
    {
        // The dialog may take some frames to come after the loss, so it is waited for. The login
        // that follows uses an account of its own, so it does not depend on the one that failed.
        ASSERT_TRUE(driver->runUntil(asksToRelogin));
        tapKey("menuCertain");
        EXPECT_TRUE(logIn("again"));
        EXPECT_FALSE(asksToRelogin());
    }

    // Swaps the next acceptance for another answer, so it has to be called before the login is
    // submitted. It is used up by that login.
    void answerLoginWith(const demo::Envelope& answer) { server.replaceNext(msg::LoginAccepted::kId, answer); }
    std::size_t loginsSent() { return server.received<msg::LoginRequest>().size(); }
};

TEST_F(Login, SendsWhatWasTypedAndTheBuildsVersion)
{
    // The version is a setting here, so the two numbers in the request can be checked against 3.7.
    open({.settings = {{"version", "3.7"}}});
    EXPECT_TRUE(driver->waitForPicture("denglu_flower.png"));
    // Holds the login in its waiting state, so the prompt and the covered password can be seen
    // before the scene changes.
    server.holdBack(msg::LoginAccepted::kId);
    submitLogin("li_bai!@456789xyz", "12ab34");
    ASSERT_TRUE(waitForKey("login_prompt"));
    EXPECT_TRUE(driver->showsText("****"));
    driver->runFor(0.2f);
    driver->screenshot("login-waiting");

    ASSERT_EQ(loginsSent(), 1u);
    const msg::LoginRequest sent = server.received<msg::LoginRequest>()[0];
    // The exclamation mark is dropped and the rest cut to 12 characters: li_bai@456789xyz becomes
    // li_bai@45678.
    EXPECT_EQ(sent.account, "li_bai@45678");
    // The password keeps its digits: 12ab34 becomes 1234, which is also why four stars were shown.
    EXPECT_EQ(sent.password, "1234");
    EXPECT_EQ(std::pair(sent.versionMajor, sent.versionMinor), std::pair(3, 7));

    // Lets the held answer through; the login then goes on as usual.
    server.release();
    EXPECT_TRUE(waitForScene(sceneState::RoleCreation));
}

TEST_F(Login, ARequestOf2045BytesGoesOutAndOneOf2046IsRefused)
{
    launch();
    ASSERT_TRUE(logIn());
    // Both ids share the main number 99, by which the test tells its own requests from those of
    // the login.
    constexpr MessageId kLongest{99, 1}, kTooLong{99, 3};
    std::vector<std::string> traced;
    const Subscription tracing = network().traced.add([&](std::string_view line) { traced.emplace_back(line); });
    // The limit is tested from both sides: 2045 bytes pass and one more is refused, with the sub
    // number in the trace showing which.
    EXPECT_TRUE(network().SendData(kLongest, Body(2045, 7)));
    EXPECT_FALSE(network().SendData(kTooLong, Body(2046, 7)));
    EXPECT_THAT(traced, ElementsAre("send data err(datasize is too long),main:99,sub:3"));
    driver->step(2);
    std::vector<std::pair<MessageId, std::size_t>> arrived;
    // The server has also kept the requests of the login, so these are filtered out. The body's
    // size shows that the longest request arrived whole.
    for (const demo::Envelope& request : server.requests())
        if (request.id.main == 99)
            arrived.emplace_back(request.id, request.body.size());
    EXPECT_THAT(arrived, ElementsAre(std::pair(kLongest, 2045)));
}

TEST_F(Login, TheTitleFillsEveryScreen)
{
    // Three shapes of screen, 5:3, 16:9 and 4:3, so a picture scaled for just one of them would
    // leave a border or stick out on another.
    for (const Size screen : {Size{960, 576}, Size{1280, 720}, Size{1024, 768}}) {
        open({.screen = screen});
        driver->runFor(12);
        // The size must match exactly, so both a gap and an overhang fail.
        EXPECT_EQ(driver->findPicture("login/denglu_05.jpg")->bounds.size(), visibleSize());
        driver->screenshot(Strprintf("login-%gx%g", screen.width, screen.height));
    }
}

TEST_F(Login, TheChosenServerIsOfferedFirstAtTheNextStart)
{
    open();
    tapKey("dianjixuanqu");
    driver->screenshot("login-servers");
    driver->tapText("大漠孤烟");
    // Checks the choice itself as well as the name on the screen, since the next start has to
    // remember it.
    EXPECT_EQ(serverInfo().getSelectedID(), 2);
    EXPECT_FALSE(driver->showsText("沧海明月"));

    // A new start, so the name can come from nowhere but what the first run stored.
    open();
    EXPECT_TRUE(driver->showsText("大漠孤烟"));
    tapKey("dianjixuanqu");
    EXPECT_TRUE(driver->showsText(text("zuijindenglu")));
    driver->screenshot("login-servers-again");
}

TEST_F(Login, TheServerListCoversTheStartButton)
{
    server.replaceServerList(R"(<Root><Item ServerId="1" ServerName="唯一"/></Root>)");
    open();
    tapKey("dianjixuanqu");
    // The button's picture is still found under the list, and its centre is tapped. A tap that
    // came through would start the login and show its prompt.
    driver->tap(driver->findPicture(kStart)->bounds.center());
    EXPECT_FALSE(driver->showsText(text("login_prompt")));
}

TEST_F(Login, RemembersTheAccountAndOnlyOnRequestThePassword)
{
    open();
    submitLogin("dufu", "8642");
    ASSERT_TRUE(waitForScene(sceneState::RoleCreation));
    open();
    EXPECT_TRUE(driver->showsText("dufu"));
    // The account is filled in again while the password field shows its hint, as saving the
    // password was not asked for.
    EXPECT_TRUE(driver->showsText("input password"));

    // Replaces the whole file, the remembered account included, so one more login is needed before
    // there is something to remember. It is written before the start that reads it.
    stateFolder.write("Accounts.xml", R"(<Root><SavePassword save="1"/></Root>)");
    open();
    submitLogin("dufu", "8642");
    ASSERT_TRUE(waitForScene(sceneState::RoleCreation));
    open();
    // Nothing is typed this time, so the login succeeds just if both fields were filled from the
    // stored account.
    driver->tapPicture(kStart);
    EXPECT_TRUE(waitForScene(sceneState::RoleCreation));
}

TEST_F(Login, ARefusedAccountOrPasswordIsNamedAndTheReloginLeadsBackToTheLogin)
{
    // The account exists with a known password, so the first two rows fail on the password and not
    // on the name.
    server.createAccount("dufu", "1234");
    open();
    const std::tuple<std::string_view, std::string_view, int> refusals[] = {
        {"dufu", "4321", msg::kWrongPassword},
        {"dufu", "", msg::kWrongPassword},
        {"", "", msg::kAccountNameInvalid},
    };
    for (const auto& [account, password, code] : refusals) {
        SCOPED_TRACE(code);
        submitLogin(account, password);
        const std::string reason = NetworkErrorManager::instance()->getErrorText(code);
        // A code without a text comes back as its number. Comparing with that form makes sure that
        // the wait below looks for a real explanation.
        ASSERT_NE(reason, Strprintf("ErrorCode: %d", code)) << "the pack has a text for it";
        ASSERT_TRUE(driver->waitForText(reason));
        ASSERT_TRUE(driver->runUntil(asksToRelogin));
        // The link is down while the dialog asks, so the way on needs a new connection.
        EXPECT_FALSE(network().getNetConnected());
        driver->runFor(0.5f);
        driver->screenshot(Strprintf("login-refused-%d", code));
        tapKey("menuCertain");
        ASSERT_TRUE(waitForServerList());
        EXPECT_FALSE(asksToRelogin());
    }
    // After three refusals in the same run, the right password must still get in.
    submitLogin("dufu", "1234");
    EXPECT_TRUE(waitForScene(sceneState::RoleCreation));
}

TEST_F(Login, AnExplainedRefusalEndsQuietlyAndLeavesTheStartButtonWorking)
{
    // Each answer stands with the key of the text that explains it. The last one is a different
    // message altogether, to cover maintenance as well.
    const std::pair<demo::Envelope, std::string_view> refusals[] = {
        {msg::LoginRefused{msg::kLoggedInElsewhere}, "nidezhanghaoyizaibiechudenglu"},
        {msg::LoginRefused{msg::kPlayTimeUsedUp}, "fangchenmi_tip"},
        {msg::LoginRefused{msg::kAccountClosed}, "fenghao_prompt"},
        {msg::ServerMaintenance{}, "gamesvrstatus"},
    };
    open();
    // The app is not launched again and no dialog is answered between the rounds, so the next
    // round itself shows that the start button works.
    for (const auto& [answer, key] : refusals) {
        SCOPED_TRACE(key);
        answerLoginWith(answer);
        submitLogin("dufu");
        EXPECT_TRUE(waitForKey(key));
        // Leaves a second for a relogin dialog to appear, so that its absence below means
        // something.
        driver->runFor(1);
        EXPECT_FALSE(network().getNetConnected());
        EXPECT_FALSE(asksToRelogin());
        EXPECT_FALSE(driver->showsText(text("login_prompt")));
    }
    EXPECT_TRUE(logIn("dufu"));
}

TEST_F(Login, AnOldMainVersionOffersTheUpdateAndAnOldSubVersionAMessageBox)
{
    open();
    answerLoginWith(msg::LoginRefused{msg::kMainVersionTooOld});
    submitLogin("dufu");
    ASSERT_TRUE(waitForKey("banbengengxin"));
    driver->runFor(0.2f);
    driver->screenshot("login-version");
    tapKey("menuCertain");
    // Confirming takes the offer away; the scene is still there for the second login.
    EXPECT_FALSE(driver->showsText(text("banbengengxin")));

    answerLoginWith(msg::LoginRefused{msg::kSubVersionTooOld});
    submitLogin("dufu");
    driver->runFor(1);
    // The list keeps both steps in order: the update that was confirmed, then the box for the sub
    // version. No third call may have crept in.
    EXPECT_THAT(host.calls, ElementsAre("updateFullApk", "showMessageBox 版本更新 子版本号不对请联系开发人员更新"));
    EXPECT_FALSE(asksToRelogin());

    // Past the login scene the account road's box still tells, and the update dialog went with the scene.
    ASSERT_TRUE(logIn("dufu"));
    // Drops the calls from the login scene, so the next comparison sees just those made after it.
    host.calls.clear();
    // Both are called with the login scene gone. The first needs just the host's box and still
    // tells; the second would need the dialog and does nothing.
    sceneLoginMgr::instance()->subversionErr();
    sceneLoginMgr::instance()->mainversionErr();
    driver->runFor(0.5f);
    EXPECT_THAT(host.calls, ElementsAre("showMessageBox 版本更新 子版本号不对请联系开发人员更新"));
    EXPECT_FALSE(driver->showsText(text("banbengengxin")));
}

TEST_F(Login, KeepsAskingForAServerListThatIsUnreachableOrBroken)
{
    // An empty list means that there is nothing to choose, so the scene keeps saying that it is
    // connecting.
    server.replaceServerList("");
    launch();
    ASSERT_TRUE(waitForKey("zhengzailianjie"));
    driver->screenshot("login-connecting");
    // Pressing start without a server must not begin a login, so no prompt may appear.
    submitLogin("dufu");
    EXPECT_FALSE(driver->showsText(text("login_prompt")));

    server.replaceServerList("<Root><Item");
    // Waits until a fetch has succeeded, so the check after it is about a list that arrived but
    // cannot be read.
    ASSERT_TRUE(runUntilReally([&] { return log.contains("onSuccess"); }));
    EXPECT_TRUE(driver->showsText(text("zhengzailianjie")));

    // Takes the replacement away, so the usual list is served again and the scene must pick it up
    // by itself.
    server.replaceServerList(std::nullopt);
    ASSERT_TRUE(waitForServerList());
    EXPECT_FALSE(driver->showsText(text("zhengzailianjie")));
    EXPECT_TRUE(logIn("dufu"));
}

/// Serves the server list badly, on a loopback port of its own.
class BrokenListSite {
public:
    enum class Fault { Status500, CutBody, TooLarge, TrickleOnce };

    /// A site that trickles does so at its first request only, and then serves `list`.
    explicit BrokenListSite(Fault fault, std::string list = {})
    {
        // Runs on the site's thread after the constructor has returned, so the fault and the list
        // are captured by value.
        m_site.Get("/serverList.xml", [this, fault, list](const httplib::Request&, httplib::Response& response) {
            // The count comes first in the condition, so a request is counted whatever the fault.
            // With a trickling site, the first request goes on below and the later ones get the
            // list.
            if (++requests > 1 && fault == Fault::TrickleOnce)
                return response.set_content(list, "text/xml");
            if (fault == Fault::TrickleOnce) {
                // Just fast enough that the fetch holds on until its deadline.
                return response.set_content_provider(100'000, "text/xml",
                                                     [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                         // One blank in 20 milliseconds: the announced
                                                         // 100,000 bytes would take 2,000 seconds, so the
                                                         // body does not end by itself within a test.
                                                         std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                                         // Checked at each blank, so the destructor does not
                                                         // have to wait for the rest of the body.
                                                         return !m_stopping && sink.write(" ", 1);
                                                     });
            }
            if (fault == Fault::Status500)
                return response.set_content("no list today", "text/plain"), void(response.status = 500);
            if (fault == Fault::TooLarge) {
                // Larger than any list may be, with no end in sight.
                constexpr std::size_t kSize = std::size_t{200} << 20;
                return response.set_content_provider(kSize, "text/xml",
                                                     [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                         // Built once and sent again and again: 65,536 blanks
                                                         // at a time make 3,200 writes for the whole size,
                                                         // without holding it in memory.
                                                         static const std::string blanks(std::size_t{1} << 16, ' ');
                                                         return sink.write(blanks.data(), blanks.size());
                                                     });
            }
            // What is left is the cut body: 1000 bytes are announced and 11 are sent.
            response.set_content_provider(1000, "text/xml", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("<Root><Item", 11);
                return false; // ends the connection a long way short of the length announced
            });
        });
        // Bound before the thread starts, so the port is known and the address is valid as soon as
        // the constructor returns.
        m_port = m_site.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_site.listen_after_bind(); });
    }
    ~BrokenListSite()
    {
        // Set before the server is stopped, so a body that is still trickling ends and its handler
        // can return.
        m_stopping = true;
        m_site.stop();
    }

    std::string base() const { return Strprintf("http://127.0.0.1:%d", m_port); }

    // Atomic because the site's thread counts while the test reads.
    std::atomic<int> requests = 0;

private:
    std::atomic<bool> m_stopping = false;
    httplib::Server m_site;
    int m_port = 0;
    // Declared last and so destroyed first: its destructor joins the thread while the server that
    // it runs on still exists.
    std::jthread m_thread;
};

/// The wait is told in black on its box, and nothing but the fetch's own deadline gives it up.
TEST_F(Login, AServerListThatTricklesShowsTheWaitAfterTwoSeconds)
{
    // Takes the demo server's own list, so the site could serve a proper one from the second
    // request on.
    const std::string list = httplib::Client(server.serverListBase()).Get("/serverList.xml")->body;
    BrokenListSite site(BrokenListSite::Fault::TrickleOnce, list);
    launch({.settings = {{"updateVersionWeb", site.base()}}});
    // Stops just short of the two seconds; the 0.2 seconds after the check then lead past them.
    driver->runFor(1.9f);
    EXPECT_FALSE(driver->showsText(text("zhengzailianjie")));
    driver->runFor(0.2f);
    // Stepped time can outrun the network, so the request's arrival is waited for in real time.
    ASSERT_TRUE(runUntilReally([&] { return site.requests == 1; }));
    driver->screenshot("login-server-list-trickles");
    const std::optional<Sighting> wait = driver->findText(text("zhengzailianjie"));
    ASSERT_TRUE(wait);
    // The cast is unchecked; the text was found on a label.
    EXPECT_EQ(static_cast<Label*>(wait->node)->getColor(), kBlack);
    EXPECT_THAT(driver->visibleTexts(), Not(Contains("重试"))) << "no control but the scene's own";
    driver->runFor(5);
    // Seven seconds of play have gone by in all, and the scene has neither given the fetch up nor
    // started another.
    EXPECT_EQ(site.requests, 1);
}

/// When the login asked for the server list, in seconds of play since the first frame that this watched. Each frame
/// first lets the fetch under way end: only stepped time counts.
struct ListFetches {
    /// False when a fetch did not end.
    bool during(float seconds, Driver& driver, const LogCapture& log)
    {
        // Counts the log lines that contain a text. The log is read afresh at each call, because
        // the worker adds to it meanwhile.
        const auto count = [&](std::string_view line) {
            const std::vector<std::string> lines = log.debugLines();
            return std::ranges::count_if(lines, [&](const std::string& l) { return l.find(line) != l.npos; });
        };
        // Play runs at 40 frames a second, so 60 seconds are 2400 frames. The end is reckoned from
        // the frame reached so far, so a second call carries on where the first stopped.
        for (const int end = frame + static_cast<int>(seconds * 40); frame < end && askedAt.size() < most; ++frame) {
            // As many errors as fetches means that none is under way. This holds just for sites
            // whose fetches all fail; one that succeeded would leave the counts apart and end the
            // watch with false.
            if (!eventually([&] { return count("error when download package") == count("fetching"); }))
                return false;
            // A fetch that appeared in the log since the last look is booked at the current frame:
            // frame 100 is 2.5 seconds.
            if (static_cast<std::size_t>(count("fetching")) > askedAt.size())
                askedAt.push_back(static_cast<float>(frame) / 40);
            // This line marks when the scene heard of the failure, which can be some frames after
            // the worker's own error.
            if (static_cast<std::size_t>(count("onError:")) > failedAt.size())
                failedAt.push_back(static_cast<float>(frame) / 40);
            driver.step();
        }
        return true;
    }

    /// The pause after each failure that the scene heard until the next fetch. A fetch may still take a few frames
    /// after the worker has logged its failure, and more on a busy machine, so only these pauses are the scene's own.
    std::vector<float> pausesAfterFailures() const
    {
        std::vector<float> pauses;
        // Failure i is paired with fetch i + 1. Fetches at 0, 2 and 6 with failures heard at 0.5
        // and 2.5 give pauses of 1.5 and 3.5. A last failure with no fetch after it is left out.
        for (std::size_t i = 0; i < failedAt.size() && i + 1 < askedAt.size(); ++i)
            pauses.push_back(askedAt[i + 1] - failedAt[i]);
        return pauses;
    }

    std::vector<float> askedAt;
    std::vector<float> failedAt;
    /// Ends the watch once this many fetches have started.
    std::size_t most = SIZE_MAX;
    // Kept between calls, so the times from several watches lie on one scale.
    int frame = 0;
};

std::vector<float> pausesBetween(const std::vector<float>& times)
{
    std::vector<float> pauses;
    // Measures from start to start, so the length of the fetch is included. Fewer than two times
    // give no pauses.
    for (std::size_t i = 1; i < times.size(); ++i)
        pauses.push_back(times[i] - times[i - 1]);
    return pauses;
}

TEST_F(Login, AServerListThatFailsIsAskedForLessAndLessOftenWhileTheWaitIsTold)
{
    for (const auto fault : {BrokenListSite::Fault::Status500, BrokenListSite::Fault::CutBody}) {
        SCOPED_TRACE(static_cast<int>(fault));
        BrokenListSite site(fault);
        // The watch counts lines in the log, so those of the first fault must not be left for the
        // second.
        log.clear();
        launch({.settings = {{"updateVersionWeb", site.base()}}});

        ListFetches fetches;
        ASSERT_TRUE(fetches.during(60, *driver, log));
        const std::vector<float>& askedAt = fetches.askedAt;
        // The log and the site must agree, or the times below would not be those of real requests.
        EXPECT_EQ(site.requests, static_cast<int>(askedAt.size()));
        // Also makes sure that there are pauses, as the first and the last are read below.
        ASSERT_GE(askedAt.size(), 6u);
        EXPECT_LE(askedAt.size(), 15u) << "in a minute";
        const std::vector<float> pauses = pausesBetween(askedAt);
        EXPECT_LT(pauses.front(), 2) << "the first failure may be a passing one";
        // A pause may be shorter than the one before by 0.1 seconds, which is four frames, because
        // a fetch may take a little longer at one time than at another.
        for (std::size_t i = 1; i < pauses.size(); ++i)
            EXPECT_GE(pauses[i], pauses[i - 1] - 0.1f);
        // By the end of the minute the pauses have grown, but not beyond ten seconds, so a list
        // that comes back is noticed soon.
        EXPECT_GE(pauses.back(), 5);
        EXPECT_LE(pauses.back(), 10);

        EXPECT_TRUE(driver->showsText(text("zhengzailianjie")));
    }
    driver->screenshot("login-no-server-list");
}

TEST_F(Login, AServerListTooLargeToBeOneIsAskedForSeldom)
{
    BrokenListSite site(BrokenListSite::Fault::TooLarge);
    launch({.settings = {{"updateVersionWeb", site.base()}}});
    ListFetches fetches;
    ASSERT_TRUE(fetches.during(40, *driver, log));
    // The first fetch and one more in 40 seconds, where the faults above cause at least six in a
    // minute.
    ASSERT_EQ(fetches.askedAt.size(), 2u) << "each costs the player the whole bound";
    EXPECT_TRUE(driver->showsText(text("zhengzailianjie")));

    // Counts the two fetches already seen, so the watch goes on for two more. The 200 seconds are
    // just the limit for them.
    fetches.most = 4;
    ASSERT_TRUE(fetches.during(200, *driver, log));
    ASSERT_EQ(fetches.askedAt.size(), 4u);
    EXPECT_EQ(site.requests, 4);
    // Measured from the heard failure, as reading so large a body takes time that is not part of
    // the scene's pause.
    const std::vector<float> pauses = fetches.pausesAfterFailures();
    ASSERT_EQ(pauses.size(), 3u);
    EXPECT_GE(pauses.front(), 10);
    // Each pause must exceed the one before by more than half: after 10 seconds come more than 15,
    // then more than 22.5.
    for (std::size_t i = 1; i < pauses.size(); ++i)
        EXPECT_GT(pauses[i], pauses[i - 1] * 1.5f);
    EXPECT_TRUE(driver->showsText(text("zhengzailianjie")));
    driver->screenshot("login-server-list-too-large");
}

TEST_F(Login, ARefusedConnectionCanBeTriedAgain)
{
    open();
    // Done after the list has arrived, so the login's own connection is what gets refused.
    server.setAccepting(false);
    submitLogin("dufu");
    ASSERT_TRUE(driver->runUntil(asksToRelogin));
    EXPECT_FALSE(driver->showsText(text("login_prompt")));
    driver->runFor(0.3f);
    driver->screenshot("login-relogin");
    // Both texts must lie on the dialog's board. Their centres are tested, so a text may be wider
    // than the board without failing here.
    const Rect board = driver->findPicture("renwu_dikuang_001.png").value().bounds;
    EXPECT_TRUE(board.contains(driver->findText(text("relogin"))->bounds.center()));
    EXPECT_TRUE(board.contains(driver->findText(text("menuCertain"))->bounds.center()));
    server.setAccepting(true);
    expectReloginToWork();
}

TEST_F(Login, ALinkLostAtAnyFrameOfTheLoginLeavesAWayOn)
{
    // From the request, through the curtain into the loading scene, and the stream once it has read the tables.
    for (const int frames : {1, 2, 3, 6, 9, 10, 11, 12, 13, 16, 30, 42, 43, 44, 45}) {
        SCOPED_TRACE(frames);
        // A fresh start for each count, so one round's loss does not shift the frames of the next.
        open();
        submitLogin("dufu");
        // Exactly this many frames pass between the submitted login and the cut, which decides how
        // far the login has got.
        driver->step(frames);
        server.cutLinks();
        driver->runFor(1);
        expectReloginToWork();
    }
}

TEST_F(Login, TheLoadingReadsTheTablesBeforeItPlansAndBeforeTheCharacterIsAskedFor)
{
    open();
    // A reference to the growing list of tables, so its size before and after a step tells what
    // that step read.
    const auto& read = ConfigTables::instance()->tablesRead();
    std::vector<std::string> readBySwap;
    std::optional<std::size_t> readBeforeCharacter;
    driver->setStepWrapper(
        [&](const std::function<void()>& step) {
            // Both are taken before the step, because the step itself may read tables and change
            // the scene.
            const std::size_t before = read.size();
            const bool loading = GetCurSceneState() == sceneState::Loading;
            step();
            // True in just the frame that enters the loading scene; what was read in it is copied.
            if (!loading && GetCurSceneState() == sceneState::Loading)
                readBySwap.assign(read.begin() + static_cast<std::ptrdiff_t>(before), read.end());
            // The request may go in the frame that reads the last tables; its reply comes a frame later at the
            // earliest.
            if (!readBeforeCharacter && !server.received<msg::GetCharacterInfo>().empty())
                readBeforeCharacter = read.size();
        },
        false);
    submitLogin("dufu");
    ASSERT_TRUE(driver->runUntil([] { return gameData().GetLoginFinish(); }));
    ASSERT_TRUE(waitForScene(sceneState::RoleCreation));
    EXPECT_THAT(readBySwap, ElementsAre("config/TipsConfig.xml")) << "the frame that enters the loading: its tip";
    // The optional is dereferenced below, so the test has to stop here if the character was not
    // asked for.
    ASSERT_TRUE(readBeforeCharacter);
    // The list up to the request must hold these tables, in whatever order and among others.
    EXPECT_THAT(std::vector(read.begin(), read.begin() + static_cast<std::ptrdiff_t>(*readBeforeCharacter)),
                testing::IsSupersetOf({"config/CopyConfig.xml", "config/GoodConfig.xml", "config/characterModel.xml"}));
    // The character's handler makes only tables that have no step of the loading, at their first use.
    EXPECT_THAT(std::vector(read.begin() + static_cast<std::ptrdiff_t>(*readBeforeCharacter), read.end()),
                testing::IsSubsetOf({"config/NewOpenLevel.xml", "config/boss/BossOpenConf.xml",
                                     "config/ReplaceBaby.xml", "config/qunying/PlayerFightConf.xml"}));
}

TEST_F(Login, MaintenanceInPlaceOfTheStreamDoesNotLeaveTheLoadingSceneWaiting)
{
    open();
    // The message that would end the stream is replaced, so the loading scene has no normal way to
    // finish.
    server.replaceNext(msg::CharacterInfoFinish::kId, msg::ServerMaintenance{});
    submitLogin("dufu");
    // Makes sure that the loading scene is the one that has to deal with the maintenance.
    ASSERT_TRUE(waitForScene(sceneState::Loading));
    expectReloginToWork();
}

TEST_F(Login, AFatalCodeUploadsTheLogAndAsksToLogInAgain)
{
    ASSERT_TRUE(logIn("dufu"));
    // A code without a text, so the player sees the number itself.
    server.push(msg::TakeSalaryReply{.result = 4321});
    EXPECT_TRUE(driver->waitForText("ErrorCode: 4321"));
    EXPECT_TRUE(log.contains("OnSUB_S_TAKE_SALARY fatal error 4321"));
    // The upload goes over a real connection. Waiting for exactly one also catches a log that is
    // sent twice before the look.
    EXPECT_TRUE(runUntilReally([&] { return server.logUploads().size() == 1; }));
    expectReloginToWork();
}

TEST_F(Login, ThePlayTimeLimitAndAClosedAccountEndTheGameWithTheirNotice)
{
    const std::pair<demo::Envelope, std::string_view> notices[] = {{msg::PlayTimeLimitReached{}, "fangchenmi_tip"},
                                                                   {msg::AccountClosed{}, "fenghao_prompt"}};
    ASSERT_TRUE(logIn("dufu"));
    for (const auto& [notice, key] : notices) {
        server.push(notice);
        EXPECT_TRUE(waitForKey(key));
        // Ends in the game again, so the second notice also meets a player who is logged in.
        expectReloginToWork();
    }
}

TEST_F(Login, TheHostsReloginIsQuietAndDoesNotSilenceTheNextLoss)
{
    ASSERT_TRUE(logIn("dufu"));
    // The relogin is asked for by the host while the link is up, so the closing of the link is
    // intended and must not bring up the dialog.
    ReloginFunc::reloginFunc();
    ASSERT_TRUE(waitForServerList());
    EXPECT_FALSE(asksToRelogin());

    // Now without a link, and with the old login scene still alive while the new one is built.
    ReloginFunc::reloginFunc();
    // One frame starts the change of scenes; the login then follows at once, to catch anything
    // that the old scene still does.
    driver->step();
    ASSERT_TRUE(logIn("dufu"));
    server.cutLinks();
    // The silence of the two relogins must be over by now, as this loss is a real one.
    EXPECT_TRUE(driver->runUntil(asksToRelogin));
}

TEST_F(Login, TheBackKeyAsksBeforeLeaving)
{
    open();
    driver->pressBack();
    tapKey("exitTip_2");
    driver->runFor(1);
    EXPECT_FALSE(driver->showsText(text("exitTip_4")));
    // The dialog is gone and the game still runs, well enough to log in.
    EXPECT_TRUE(logIn("dufu"));
}

TEST_F(Login, OnlyARunThatEndedInTheMiddleOfPlayIsReported)
{
    ASSERT_TRUE(logIn("dufu"));
    // Leaves play and comes back, so the settings copied next are those of a player who is in the
    // middle of play again.
    app->enterBackground();
    app->enterForeground();
    const std::string settingsInPlay = stateFolder.read("qzUserDefault.xml");
    open();
    // An orderly new start leads to no report, neither under way nor arrived.
    EXPECT_FALSE(LogMgr::instance()->isUploading());
    EXPECT_TRUE(server.logUploads().empty());

    // Quits before the copy is put back, so nothing that the ending run writes can replace it. The
    // next start then finds the settings of a run that broke off in play.
    quit();
    stateFolder.write("qzUserDefault.xml", settingsInPlay);
    launch();
    EXPECT_TRUE(runUntilReally([&] { return server.logUploads().size() == 1; }));
}

TEST_F(Login, AnUnknownRoadIsReportedAndRunsNoScene)
{
    allowFailedCheck("cooperationType");
    // Launched without waiting for the server list, since no login scene comes that could show
    // one.
    launch({.settings = {{"cooperationType", "5"}}});
    // The back key is pressed with no scene to take it, which must do no harm.
    driver->pressBack();
    EXPECT_EQ(GetCurSceneState(), sceneState::None);
    EXPECT_TRUE(log.contains("no login scene for cooperationType 5"));
}

class KitRoad : public Login {
protected:
    // Runs in place of the plain fixture's start, so a kit test begins with the server list on the
    // screen.
    void SetUp() override { open({.settings = {{"cooperationType", "1"}}}); }

    /// Presses start; true when that reached the kit.
    bool startKit()
    {
        // Cleared first, so the comparison sees the effect of this press alone. A press that also
        // caused another call would count as a failure.
        host.calls.clear();
        driver->tapPicture(kStart);
        return host.calls == std::vector<std::string>{"qzLogin"};
    }

    // Plays the kit's part: the answer comes from outside, at whatever moment the test chooses.
    static void kitAnswers() { Cooperation::instance()->CooperationLoginResult({.userId = 42, .account = "kituser"}); }
};

TEST_F(KitRoad, LogsInWithTheKitsAccountAndRemembersNothing)
{
    driver->screenshot("login-kit");
    ASSERT_TRUE(startKit());
    // The kit has not answered yet, so a second press must not ask it again.
    EXPECT_FALSE(startKit());
    kitAnswers();
    ASSERT_TRUE(waitForScene(sceneState::RoleCreation));

    ASSERT_EQ(loginsSent(), 1u);
    const msg::LoginRequest sent = server.received<msg::LoginRequest>()[0];
    EXPECT_EQ(sent.account, "kituser");
    // The account comes from the kit's answer, while the password is a fixed one from the build's
    // settings.
    EXPECT_EQ(sent.password, buildSettings::kKitPassword);
    EXPECT_EQ(sent.platformUserId, 42);
    EXPECT_EQ(sent.platformCode, 7);
    // The kit owns the account, so the file that the typed road writes does not appear.
    EXPECT_THAT(stateFolder.files(), Not(Contains("Accounts.xml")));
}

TEST_F(KitRoad, StartWorksAgainAfterAFailureACancelOrARefusedConnection)
{
    ASSERT_TRUE(startKit());
    // Each of the three ways to fail is followed by a press that must reach the kit, so none of
    // them may leave the button waiting.
    Cooperation::instance()->CooperationFailResult();
    ASSERT_TRUE(startKit());
    Cooperation::instance()->CooperationCancelResult();
    ASSERT_TRUE(startKit());
    // Closed while the kit is still busy, so its answer leads into a connection that fails.
    server.setAccepting(false);
    kitAnswers();
    ASSERT_TRUE(driver->runUntil(asksToRelogin));
    tapKey("menuCertain");
    EXPECT_TRUE(startKit());
}

TEST_F(KitRoad, AnOldSubVersionBlocksTheSceneAndItsTextOutlastsTheConnection)
{
    // Set before the kit answers, as the login goes out with that answer.
    answerLoginWith(msg::LoginRefused{msg::kSubVersionTooOld});
    ASSERT_TRUE(startKit());
    kitAnswers();
    driver->runFor(1);
    EXPECT_FALSE(network().getNetConnected());
    EXPECT_TRUE(driver->showsText(text("banbengengxin2")));
    // The notice stays although the link is closed, and the press does not get through to the kit.
    EXPECT_FALSE(startKit());
}

using Relogin = PlayTest;

TEST_F(Relogin, WinsOverASwitchOfScenesAtAnyFrame)
{
    launch();
    bool wasLoading = false;
    // Each round puts one frame more between the switch and the relogin: 0, 1, 2 and so on, until
    // the loading scene has been reached. The limit of 60 ends the test if that does not happen.
    for (int frames = 0; !wasLoading; ++frames) {
        ASSERT_LT(frames, 60);
        ASSERT_TRUE(waitForServerList());
        InitSceneTo(SceneInitType::Login);
        driver->step(frames);
        // Read before the relogin, which changes the scene. The round that reaches the loading
        // scene is still checked in full before the loop ends.
        wasLoading = GetCurSceneState() == sceneState::Loading;
        goToLoginScene();
        // One frame must be enough for the login scene to win, whatever the switch had begun.
        driver->step();
        ASSERT_EQ(GetCurSceneState(), sceneState::Login) << "after " << frames << " frames";
    }
    // The login scene must also work after the last round, which came from the loading scene.
    EXPECT_TRUE(waitForServerList());
}

} // namespace
} // namespace wuxia::test
