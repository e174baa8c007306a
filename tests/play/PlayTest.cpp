/*
 * Starts the whole game inside a test and moves it frame by frame against a demo server. launch
 * prepares files, paths and random numbers before it creates the driver and the app, and quit
 * takes these down again. Before a frame the hook advances the server's clock and lets the server
 * settle its requests, so the waiting helpers make progress simply by running frames. When the
 * test ends, failed checks and missing texts from the log become test failures.
 */
#include "tests/play/PlayTest.h"

#include "base/Files.h"
#include "base/Random.h"
#include "data/goods/Currency.h"
#include "data/heroes/PackManager.h"
#include "demo/server/ClientSettings.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "features/city/map/BuildSceneObject.h"
#include "features/city/map/BulidScene.h"
#include "shell/net/Network.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/PerUiLoading.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/support/DemoPack.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Waiting.h"

namespace wuxia::test {
namespace {

// One seed serves both the server and the game's own random numbers, so a run can be repeated.
constexpr std::int64_t kSeed = 2024;
/// What the map's scroll to a building is given beyond its own length, and what a screen that has just opened is
/// given to settle.
constexpr float kScrollEndSeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;
/// The toggles of the menu bar's left fan and right row.
constexpr std::string_view kLeftToggle = "zhujiemian_kuaijiezhankai_001.png";
constexpr std::string_view kRightToggle = "zhujiemian_sanjiaodikuang_001.png";
/// What a group of the menu bar takes to unfold.
constexpr float kUnfoldSeconds = 0.7f;

} // namespace

// The server sees whole seconds while m_serverTime keeps the fraction: 100.9 reads as 100, and the
// rest still counts towards 101.
PlayTest::PlayTest()
    : m_serverTime(FakeClock::kDefaultStart),
      server({.packFolder = demoPackFolder(),
              .debugMoney = true,
              .clock = [this] { return static_cast<std::int64_t>(m_serverTime); },
              .seed = kSeed,
              .recordRequests = true})
{}

PlayTest::~PlayTest()
{
    // The game closes before the log is read, so that checks which fail during the shutdown are
    // reported too.
    quit();
    expectNoComplaints();
}

void PlayTest::launch(const LaunchOptions& options)
{
    // Harmless when nothing runs: resetting empty optionals does nothing. The server is left
    // alone, so a relaunch finds its players as they were.
    quit();
    EXPECT_TRUE(demo::writeClientSettings(server, demoPackFolder(), stateFolder.path("demo"), options.settings));
    // The folder with the settings just written is listed ahead of the pack.
    setSearchPaths({stateFolder.path("demo"), demoPackFolder()});
    setWritablePath(stateFolder.path());
    setStoragePrefix("");
    // Seeded at each launch, so the draws do not depend on how much an earlier launch used up.
    utilRandom::seed(kSeed);

    driver.emplace(options.screen);
    app.emplace(host);
    // Set before the first step, so that even the first frame moves the clock and lets the server
    // answer.
    driver->setFrameHook([this] { beforeFrame(); });
    driver->step();
}

void PlayTest::quit()
{
    // The reverse of the order in launch: the app goes while the driver it was created after still
    // exists.
    app.reset();
    driver.reset();
    resetPaths();
}

void PlayTest::beforeFrame()
{
    // Time follows the frames, not the wall clock: sixty frames of 1/60 second add one second,
    // however long they take to run.
    m_serverTime = m_serverTime + director().getFrameInterval();
    EXPECT_TRUE(server.settle(network().socket()));
}

testing::AssertionResult PlayTest::waitForScene(sceneState state)
{
    constexpr float kCurtainSeconds = 0.3f;
    auto arrived = driver->runUntil([state] { return GetCurSceneState() == state; });
    // Lets the curtain between scenes finish. It runs after a failed wait too, but the result
    // returned is that of the wait.
    driver->runFor(kCurtainSeconds);
    return arrived;
}

testing::AssertionResult PlayTest::waitForUnlock()
{
    const auto isLoadingAPanel = [] {
        bool loading = false;
        // The || keeps a hit from being overwritten by the nodes that follow.
        runningScene()->forEachInTree([&](Node& node) { loading = loading || dynamic_cast<PerUiLoading*>(&node); });
        return loading;
    };
    // Without a frame first, the condition could already hold because the request just made has
    // not locked the input yet.
    driver->step();
    return driver->runUntil([&] { return !GetGameSystemPtr()->isLocked() && !isLoadingAPanel(); });
}

testing::AssertionResult PlayTest::runUntilReally(const std::function<bool()>& condition)
{
    // The frames are repeated in real time, for answers that stepping the game's clock cannot
    // hasten.
    const bool met = eventually([&] {
        driver->step();
        return condition();
    });
    return met ? testing::AssertionSuccess() : testing::AssertionFailure() << driver->describeScreen();
}

void PlayTest::expectNoComplaints() const
{
    // A set reports a complaint once, even if a check failed on each frame.
    std::set<std::string> complaints;
    for (const FailedCheck& failure : log.failures())
        if (std::ranges::none_of(m_allowedChecks, [&](const std::string& part) {
                return failure.message.find(part) != std::string::npos;
            }))
            complaints.insert(failure.describe());
    // Missing texts bypass the list of allowed checks, so allowFailedCheck cannot excuse them.
    for (const std::string& key : log.missingTexts())
        complaints.insert("no text for the key " + key);
    for (const std::string& complaint : complaints)
        ADD_FAILURE() << complaint;
}

void PlayTest::ask(const std::function<void()>& request)
{
    request();
    ASSERT_TRUE(waitForUnlock());
    // One more frame lets the screens take up the answer.
    driver->step();
}

std::optional<Point> PlayTest::scrollToBuilding(int buildingId)
{
    BulidScene* map = BulidScene::getSingletonPtr();
    if (!map || !map->findBuilding(buildingId))
        return std::nullopt;
    // The call returns how long the scroll takes. The position is read only afterwards, because
    // the building moves with the map.
    driver->runFor(map->StartMoveToBuilding(buildingId) + kScrollEndSeconds);
    return map->findBuilding(buildingId)->getWorldPosition();
}

testing::AssertionResult PlayTest::tapBuilding(int buildingId)
{
    const std::optional<Point> at = scrollToBuilding(buildingId);
    if (!at)
        return testing::AssertionFailure() << "no building " << buildingId << " on the map\n"
                                           << driver->describeScreen();
    driver->tap(*at);
    return testing::AssertionSuccess();
}

testing::AssertionResult PlayTest::tapBuilding(int buildingId, EWindowShowId window)
{
    if (auto tapped = tapBuilding(buildingId); !tapped)
        return tapped;
    if (auto shown = driver->runUntil([window] { return windows().isVisible(window); }); !shown)
        return shown << "building " << buildingId << " opened no window " << static_cast<int>(window);
    driver->runFor(kSettleSeconds);
    return testing::AssertionSuccess();
}

testing::AssertionResult PlayTest::tapBuilding(int buildingId, sceneState scene)
{
    if (auto tapped = tapBuilding(buildingId); !tapped)
        return tapped;
    return waitForScene(scene);
}

testing::AssertionResult PlayTest::tapBarButton(BarButton button)
{
    const std::string_view picture = GetButtonFile(button);
    // A button already in sight must not lead to a tap on the toggle, which might fold its group
    // away. The top row has no toggle. If the toggle is not found, the failed tap on the button
    // below reports it.
    if (!driver->findPicture(picture) && groupOf(button) != BarGroup::TopRow) {
        driver->tapPicture(groupOf(button) == BarGroup::LeftFan ? kLeftToggle : kRightToggle);
        driver->runFor(kUnfoldSeconds);
    }
    if (!driver->tapPicture(picture))
        return testing::AssertionFailure() << "no button " << picture << " on the menu bar\n"
                                           << driver->describeScreen();
    return testing::AssertionSuccess();
}

testing::AssertionResult PlayTest::tapBarButton(BarButton button, EWindowShowId window)
{
    if (auto tapped = tapBarButton(button); !tapped)
        return tapped;
    if (auto shown = driver->runUntil([window] { return windows().isVisible(window); }); !shown)
        return shown << GetButtonFile(button) << " opened no window " << static_cast<int>(window);
    driver->runFor(kSettleSeconds);
    return testing::AssertionSuccess();
}

void PlayTest::expectAmountsOfTheServer()
{
    demo::Player truth;
    // The player is copied inside the callback and compared outside it.
    server.withPlayer("master", [&](demo::Session& session) { truth = session.player; });
    for (const PureNumType type : {PureNumType::Copper, PureNumType::Ingots, PureNumType::HeroCoins})
        EXPECT_EQ(getPureNumTypeCount(type), demo::amountOf(truth, type)) << static_cast<int>(type);
    // Goods that the client lacks count as 0, so they show up as a wrong amount with their unique
    // id.
    for (const auto& [uid, entry] : truth.bag)
        EXPECT_EQ(pack().GetPackItemInfo(uid) ? pack().GetPackItemInfo(uid)->count : 0, entry.count) << uid;
}

} // namespace wuxia::test
