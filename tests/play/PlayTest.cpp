#include "tests/play/PlayTest.h"

#include "base/Files.h"
#include "base/Random.h"
#include "data/goods/Currency.h"
#include "data/goods/PackManager.h"
#include "demo/server/ClientSettings.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "shell/loading/PerUiLoading.h"
#include "shell/net/Network.h"
#include "shell/system/CGameSystem.h"
#include "tests/support/DemoPack.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Waiting.h"

namespace wuxia::test {
namespace {

constexpr std::int64_t kSeed = 2024;

} // namespace

PlayTest::PlayTest()
    : m_serverTime(FakeClock::kDefaultStart),
      // The login stream tells of mail and of the melee, which the client has no handlers for.
      m_allowedChecks{"wMainCmdID_invalide 240/", "wMainCmdID_invalide 255/"},
      server({.packFolder = demoPackFolder(),
              .debugMoney = true,
              .clock = [this] { return static_cast<std::int64_t>(m_serverTime); },
              .seed = kSeed,
              .recordRequests = true})
{}

PlayTest::~PlayTest()
{
    quit();
    expectNoComplaints();
}

void PlayTest::launch(const LaunchOptions& options)
{
    quit();
    EXPECT_TRUE(demo::writeClientSettings(server, demoPackFolder(), stateFolder.path("demo"), options.settings));
    setSearchPaths({stateFolder.path("demo"), demoPackFolder()});
    setWritablePath(stateFolder.path());
    setStoragePrefix("");
    utilRandom::seed(kSeed);

    driver.emplace(options.screen);
    app.emplace(host);
    driver->setFrameHook([this] { beforeFrame(); });
    driver->step();
}

void PlayTest::quit()
{
    app.reset();
    driver.reset();
    resetPaths();
}

void PlayTest::beforeFrame()
{
    m_serverTime = m_serverTime + director().getFrameInterval();
    EXPECT_TRUE(server.settle(network().socket()));
}

testing::AssertionResult PlayTest::waitForScene(sceneState state)
{
    constexpr float kCurtainSeconds = 0.3f;
    auto arrived = driver->runUntil([state] { return GetCurSceneState() == state; });
    driver->runFor(kCurtainSeconds);
    return arrived;
}

testing::AssertionResult PlayTest::waitForUnlock()
{
    const auto isLoadingAPanel = [] {
        bool loading = false;
        runningScene()->forEachInTree([&](Node& node) { loading = loading || dynamic_cast<PerUiLoading*>(&node); });
        return loading;
    };
    driver->step();
    return driver->runUntil([&] { return !GetGameSystemPtr()->isLocked() && !isLoadingAPanel(); });
}

testing::AssertionResult PlayTest::runUntilReally(const std::function<bool()>& condition)
{
    const bool met = eventually([&] {
        driver->step();
        return condition();
    });
    return met ? testing::AssertionSuccess() : testing::AssertionFailure() << driver->describeScreen();
}

void PlayTest::expectNoComplaints() const
{
    std::set<std::string> complaints;
    for (const FailedCheck& failure : log.failures())
        if (std::ranges::none_of(m_allowedChecks, [&](const std::string& part) {
                return failure.message.find(part) != std::string::npos;
            }))
            complaints.insert(failure.describe());
    for (const std::string& key : log.missingTexts())
        complaints.insert("no text for the key " + key);
    for (const std::string& complaint : complaints)
        ADD_FAILURE() << complaint;
}

void PlayTest::ask(const std::function<void()>& request)
{
    request();
    ASSERT_TRUE(waitForUnlock());
    driver->step();
}

void PlayTest::expectAmountsOfTheServer()
{
    demo::Player truth;
    server.withPlayer("master", [&](demo::Session& session) { truth = session.player; });
    for (const PureNumType type : {PureNumType::Copper, PureNumType::Ingots, PureNumType::HeroCoins})
        EXPECT_EQ(getPureNumTypeCount(type), demo::amountOf(truth, type)) << static_cast<int>(type);
    for (const auto& [uid, entry] : truth.bag)
        EXPECT_EQ(pack().GetPackItemInfo(uid) ? pack().GetPackItemInfo(uid)->count : 0, entry.count) << uid;
}

} // namespace wuxia::test
