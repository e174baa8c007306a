#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "shell/loading/PreloadLists.h"
#include "shell/loading/SceneInit.h"
#include "tests/shell/ConnectedShellFixture.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using Scenes = ShellFixture;

TEST_F(Scenes, ASwitchClosesTheCurtainLoadsAndOpensIt)
{
    int taps = 0;
    city->map->listenToTouches({.ended = [&](const Touch&) { ++taps; }});
    std::optional<sceneState> stateAtCallback;
    InitSceneTo(SceneInitType::City, false, [&] { stateAtCallback = GetCurSceneState(); });
    driver.tap(Point{100, 100});
    EXPECT_EQ(taps, 0);

    ASSERT_TRUE(driver.runUntil([] { return GetCurSceneState() == sceneState::Loading; }));
    EXPECT_EQ(stateAtCallback, sceneState::City);
    ASSERT_TRUE(driver.runUntil([] { return GetCurSceneState() == sceneState::City; }));
    driver.runFor(0.3f);
    EXPECT_THAT(static_cast<BareCity*>(currentScene())->hooks, testing::ElementsAre("enter start", "enter finish"));
}

TEST_F(Scenes, TheLoadingPreparesTheListOfTheTargetsEntryAndKeepsWhatFeaturesKeep)
{
    registerKeptResources([](PerLoadData& data) { data.atlases.emplace_back("select_role.plist"); });
    registerScene(sceneState::Campaign,
                  {.make = [] { return create<SceneBase>(sceneState::Campaign); },
                   .preload =
                       [](PerLoadData& data) {
                           data.append({.atlases = {"fbScene_scene.plist"}, .images = {"hero_xuanze_01.jpg"}});
                       }});
    const auto loadedAfterSwitchTo = [&](SceneInitType type, sceneState state) {
        InitSceneTo(type);
        EXPECT_TRUE(driver.runUntil([&] { return GetCurSceneState() == state; }));
        return std::array{FrameCache::instance()->isLoaded("select_role.plist"),
                          FrameCache::instance()->isLoaded("fbScene_scene.plist"),
                          TextureCache::instance()->contains("hero_xuanze_01.jpg")};
    };

    EXPECT_THAT(loadedAfterSwitchTo(SceneInitType::Campaign, sceneState::Campaign), testing::Each(true));
    EXPECT_THAT(loadedAfterSwitchTo(SceneInitType::City, sceneState::City), testing::ElementsAre(true, false, false));
}

TEST_F(Scenes, TheLoadingMakesItsTargetInAFrameOfItsOwnAndShowsItInTheNext)
{
    int made = 0;
    registerScene(sceneState::Campaign, {.make = [&] {
                      ++made;
                      return create<SceneBase>(sceneState::Campaign);
                  }});
    InitSceneTo(SceneInitType::Campaign);
    ASSERT_TRUE(driver.runUntil([&] { return made > 0; }));
    EXPECT_EQ(GetCurSceneState(), sceneState::Loading);
    driver.step();
    EXPECT_EQ(GetCurSceneState(), sceneState::Campaign);
    EXPECT_EQ(made, 1);
}

TEST_F(Scenes, TheLoadingSceneOffersReloginWhenItWaitsWithoutALink)
{
    InitSceneTo(SceneInitType::City, true);
    driver.runFor(2);
    EXPECT_EQ(GetCurSceneState(), sceneState::Loading);
    EXPECT_TRUE(GetGameSystemPtr()->isAskingToRelogin());
}

using ConnectedScenes = ConnectedShellFixture;

TEST_F(ConnectedScenes, ALinkLostWhileTheLoadingRunsHoldsItForGoodAndOffersRelogin)
{
    InitSceneTo(SceneInitType::City);
    ASSERT_TRUE(driver.runUntil([] { return GetCurSceneState() == sceneState::Loading; }));
    network().TurnDown(false);
    // The end of the link waits in the socket's queue for the next frame, which the loading does not finish in.
    ASSERT_TRUE(eventually([] { return network().socket().status().state == CClientSocket::State::Idle; }));
    driver.runFor(2);
    EXPECT_EQ(GetCurSceneState(), sceneState::Loading);
    EXPECT_TRUE(GetGameSystemPtr()->isAskingToRelogin());
}

TEST_F(Scenes, AnUnregisteredSceneIsLoggedAndThePlayerStays)
{
    InitSceneTo(SceneInitType::Arena);
    driver.runFor(2);
    EXPECT_EQ(currentScene(), city.get());
    EXPECT_TRUE(log.contains("no scene is registered for state 5"));
}

} // namespace
} // namespace wuxia::test
