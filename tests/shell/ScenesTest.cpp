/*
 * Follows the shell from one scene to the next: the curtain closes, a loading scene prepares files
 * and the target scene opens. Most tests start a switch with InitSceneTo or TempSceneTo, run
 * frames until the scene state or the running scene changes, and then check what is left behind.
 * Scene state, the caches and the kept still are shared by all scenes, so the order of switches
 * inside a test matters. Other tests cover the curtain by itself, the list of files kept between
 * scenes, and loadings that stay put for want of a link.
 */
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/MethodManager.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/nodes/Sprite.h"
#include "shell/loading/InitLayer.h"
#include "shell/loading/PreloadLists.h"
#include "shell/loading/SceneChangeTemp.h"
#include "shell/loading/SceneInit.h"
#include "tests/shell/ConnectedShellFixture.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using Scenes = ShellFixture;

TEST_F(Scenes, ASwitchClosesTheCurtainLoadsAndOpensIt)
{
    // Counts touches that get through to the city's map. The tap below comes right after the
    // switch was asked for, with no frame run in between, so input must be shut off at once.
    int taps = 0;
    city->map->listenToTouches({.ended = [&](const Touch&) { ++taps; }});
    // Optional, so that a callback which did not run differs from one that ran in some state. It
    // has to run while the city is still the current scene, before the state turns to Loading.
    std::optional<sceneState> stateAtCallback;
    InitSceneTo(SceneInitType::City, false, [&] { stateAtCallback = GetCurSceneState(); });
    driver.tap(Point{100, 100});
    EXPECT_EQ(taps, 0);

    ASSERT_TRUE(driver.runUntil([] { return GetCurSceneState() == sceneState::Loading; }));
    EXPECT_EQ(stateAtCallback, sceneState::City);
    ASSERT_TRUE(driver.runUntil([] { return GetCurSceneState() == sceneState::City; }));
    // Gives the opening curtain time to finish, since the second hook is expected as well as the
    // first.
    driver.runFor(0.3f);
    // The cast is unchecked and relies on the fixture having registered BareCity as the scene for
    // the city state.
    EXPECT_THAT(static_cast<BareCity*>(currentScene())->hooks, testing::ElementsAre("enter start", "enter finish"));
}

TEST_F(Scenes, ACurtainWaitsSmallAndClearAndFadesOverTheWholeWindow)
{
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "open" : "close");
        auto* curtain = currentScene()->add(create<InitLayer>());
        // Until an effect starts, the curtain is a small transparent square; starting one
        // stretches it over the window, as checked below.
        EXPECT_EQ(curtain->getContentSize(), (Size{200, 200}));
        EXPECT_EQ(curtain->getOpacity(), 0);
        EXPECT_EQ(curtain->getColor(), kBlack);
        EXPECT_EQ(curtain->getZ(), 12);
        int calls = 0;
        if (opening)
            curtain->showOpenEffect([&] { ++calls; });
        else
            curtain->showCloseEffect([&] { ++calls; });
        EXPECT_EQ(curtain->getContentSize(), visibleSize());
        // Opening starts from full black and closing from clear, and this must hold before the
        // first frame, or the scene would flash.
        EXPECT_EQ(curtain->getOpacity(), opening ? 255 : 0);
        // The callback must not have run after 0.1 seconds and must have run exactly once by 0.3,
        // so the fade may end anywhere between the two.
        driver.runFor(0.1f);
        EXPECT_EQ(calls, 0);
        driver.runFor(0.2f);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Scenes, TheLoadingPreparesTheListOfTheTargetsEntryAndKeepsTheCommonFiles)
{
    // Gives the campaign files of its own, an atlas and a picture, so the test can tell them from
    // the common ones.
    registerScene(sceneState::Campaign,
                  {.make = [] { return create<SceneBase>(sceneState::Campaign); },
                   .preload =
                       [](PerLoadData& data) {
                           data.append({.atlases = {"fbScene_scene.plist"}, .images = {"hero_xuanze_01.jpg"}});
                       }});
    // Switches, waits for the target and reports in order whether the common atlas, the campaign's
    // atlas and its picture are loaded.
    const auto loadedAfterSwitchTo = [&](SceneInitType type, sceneState state) {
        InitSceneTo(type);
        EXPECT_TRUE(driver.runUntil([&] { return GetCurSceneState() == state; }));
        return std::array{FrameCache::instance()->isLoaded("gameSystem.plist"),
                          FrameCache::instance()->isLoaded("fbScene_scene.plist"),
                          TextureCache::instance()->contains("hero_xuanze_01.jpg")};
    };

    EXPECT_THAT(loadedAfterSwitchTo(SceneInitType::Campaign, sceneState::Campaign), testing::Each(true));
    // Depends on the switch before it, which loaded the campaign's files: going back to the city
    // has to free both and keep the common atlas.
    EXPECT_THAT(loadedAfterSwitchTo(SceneInitType::City, sceneState::City), testing::ElementsAre(true, false, false));
}

/// The common files in their order, and after the login the player's between the head frames and the rest.
TEST_F(Scenes, TheKeepListHoldsTheCommonFilesInOrderAndThePlayersAfterTheHeadFrames)
{
    const std::vector<std::string> heads = {"head/zhandou_touxiangkuang_001.png", "head/zhandou_touxiangkuang_002.png",
                                            "head/zhandou_touxiangkuang_003.png", "head/zhandou_touxiangkuang_004.png",
                                            "head/zhandou_touxiangkuang_005.png"};
    const std::vector<std::string> firstAtlases = {"gameSystem.plist", "commonResource.plist", "scale9sprite.plist",
                                                   "texiao/ui/metabottle_tx02/metabottle_tx02.plist",
                                                   "buzhen_panel.plist"};
    const std::vector<std::string> lastAtlases = {"gameScene_buildingName.plist", "gamescene_ui.plist",
                                                  "vip_world.plist", "fbScene_ui.plist", "fightscene_scene.plist"};
    const std::vector<std::string> lastImages = {
        "gradation03.jpg", "gradation03_2.png",        "gradation03_1.png",   "gradation02.png", "gradation02_1.png",
        "gradation01.png", "zhujiemian_shuzi_001.png", "font/word_zd_29.png", "t_shuzi_001.png", "tx_lianyu.png"};
    const std::vector<std::string> lastAnimations = {"texiao/ui/chenggong_tx_01/chenggong_tx_01.ani",
                                                     "cjtexio/tx_chuangjianghu_01/tx_chuangjianghu_01.ani",
                                                     "cjtexio/tx_lunjian_01/tx_lunjian_01.ani",
                                                     "cjtexio/tx_lunjian_02/tx_lunjian_02.ani",
                                                     "cjtexio/tx_shilianta_01/tx_shilianta_01.ani",
                                                     "cjtexio/tx_xiuzhentai_01/tx_xiuzhentai.ani",
                                                     "gameScene_building/kezhan/kezhan.ani",
                                                     "cjtexio/pubu_01/pubu_01.ani",
                                                     "cjtexio/pubu_02/pubu_02.ani",
                                                     "characterModel/zcrw_dushuren_01/zcrw_dushuren_stand.ani",
                                                     "characterModel/zcrw_dushuren_01/zcrw_dushuren_walk.ani",
                                                     "characterModel/zcrw_jiugui_01/jiugui_stand_02.ani",
                                                     "texiao/ui/zctx_yuan_01/zctx_yuan_01.ani"};
    // Takes the first list by value, so the lists passed in stay unchanged and can be used again
    // for the second comparison.
    const auto joined = [](std::vector<std::string> first, const std::vector<std::string>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };

    // Taken before the login is marked as finished, so nothing of the player's may be in it.
    const PerLoadData before = KeepCommonRes();
    EXPECT_EQ(before.atlases, joined(firstAtlases, lastAtlases));
    EXPECT_EQ(before.images, joined(heads, lastImages));
    EXPECT_EQ(before.animations, lastAnimations);

    constexpr int kHero = 120001;
    // From here on the keep list includes the player's own files; the buildings and the hero set
    // up below decide which.
    gameData().SetLoginFinish(true);
    for (const int id : {building::kMerchant, building::kForge, building::kMethodHall})
        gameData().GetBuildInfos()[id] = {.buildId = id, .level = 1};
    HoldMethodInfo method{.methodId = 1};
    // Puts the hero into one place of the formation and leaves the others as they are, so the list
    // should gain the files of a single hero.
    method.positions[4] = kHero;
    methods().LoadMethod(1, std::array{method});
    PerLoadData hero;
    // The expected files come from the same AddHeroModel call the game offers, so the test checks
    // their place in the list and not their names. The assertion below keeps an empty result from
    // passing unnoticed.
    hero.AddHeroModel(kHero);
    ASSERT_FALSE(hero.images.empty());

    const PerLoadData after = KeepCommonRes();
    EXPECT_EQ(after.atlases, joined(joined(firstAtlases, hero.atlases), lastAtlases));
    // After the head frames come the hero's pictures, then the user's icon, then the building's,
    // then the rest. The three buildings together add one picture here and one animation below.
    EXPECT_EQ(after.images,
              joined(joined(joined(heads, hero.images), {user().GetUserIcon(), "gameScene_building/build_5.png"}),
                     lastImages));
    // There are no common animations ahead of the player's, so here the hero's come first.
    EXPECT_EQ(
        after.animations,
        joined(joined(hero.animations, {"gameScene_building/shenmishangren/shenmishangren.ani"}), lastAnimations));
}

TEST_F(Scenes, TheTransitionShowsItsStillHalfAPointUpAndAPanelsStillAtTheOrigin)
{
    // The still is the sprite directly under the scene, one layer below the map. The layer has to
    // match too, so that another sprite of the scene is not mistaken for it.
    const auto stillOf = [](const Scene* scene) -> const Node* {
        for (const Ref<Node>& child : scene->getChildren())
            if (child->getZ() == layer::kMap - 1 && dynamic_cast<const Sprite*>(child.get()))
                return child.get();
        return nullptr;
    };
    sceneShowScreenshot(false);
    const Node* panelStill = stillOf(city);
    ASSERT_NE(panelStill, nullptr);
    EXPECT_EQ(panelStill->getPosition(), Point(0, 0));

    TempSceneTo(sceneState::City);
    ASSERT_TRUE(driver.runUntil([] { return dynamic_cast<SceneChangeTemp*>(runningScene()) != nullptr; }));
    const Node* transitionStill = stillOf(runningScene());
    ASSERT_NE(transitionStill, nullptr);
    // The panel's still sits at the origin, while this one is raised by half a point; the two
    // positions are deliberately separate expectations.
    EXPECT_EQ(transitionStill->getPosition(), Point(0, 0.5f));
    EXPECT_EQ(transitionStill->getAnchor(), kBottomLeft);
}

TEST_F(Scenes, TheLoadingShowsItsTargetInTheFrameItFinishesIn)
{
    int made = 0;
    registerScene(sceneState::Campaign, {.make = [&] {
                      ++made;
                      return create<SceneBase>(sceneState::Campaign);
                  }});
    InitSceneTo(SceneInitType::Campaign);
    // The wait ends once the target has been made. No frame is run between that and the check of
    // the state, so a loading that showed its target a frame later would fail here.
    ASSERT_TRUE(driver.runUntil([&] { return made > 0; }));
    EXPECT_EQ(GetCurSceneState(), sceneState::Campaign);
    EXPECT_EQ(made, 1);
}

TEST_F(Scenes, TheTransitionsStillLivesUntilTheNextScenesEntranceCurtainHasOpened)
{
    TempSceneTo(sceneState::City);
    ASSERT_TRUE(driver.runUntil([] { return dynamic_cast<SceneChangeTemp*>(runningScene()) != nullptr; }));
    // Held weakly, so the test itself does not keep the still alive.
    WeakRef<Node> still;
    for (const Ref<Node>& child : runningScene()->getChildren())
        if (dynamic_cast<const Sprite*>(child.get()))
            still = child.get();
    ASSERT_NE(still.get(), nullptr);

    ASSERT_TRUE(driver.runUntil([] { return GetCurSceneState() == sceneState::City; }));
    // The transition scene has already been replaced, yet its still has to survive, reachable
    // through the curtain's static member.
    EXPECT_NE(still.get(), nullptr);
    EXPECT_EQ(InitLayer::sm_prevScreenShot.get(), still.get());
    // The two runs lie on either side of the end of the opening: at 0.15 seconds the still is
    // needed, by 0.3 it must be released and the static member empty.
    driver.runFor(0.15f);
    EXPECT_NE(still.get(), nullptr);
    driver.runFor(0.15f);
    EXPECT_EQ(still.get(), nullptr);
    EXPECT_EQ(InitLayer::sm_prevScreenShot.get(), nullptr);
}

TEST_F(Scenes, TheLoadingSceneOffersReloginWhenItWaitsWithoutALink)
{
    // The plain fixture makes no connection, so a loading told to wait cannot finish; it must stay
    // and ask for a new login.
    InitSceneTo(SceneInitType::City, true);
    driver.runFor(2);
    EXPECT_EQ(GetCurSceneState(), sceneState::Loading);
    EXPECT_TRUE(GetGameSystemPtr()->isAskingToRelogin());
}

using ConnectedScenes = ConnectedShellFixture;

TEST_F(ConnectedScenes, ALinkLostWhileTheLoadingRunsHoldsItForGoodAndOffersRelogin)
{
    InitSceneTo(SceneInitType::City);
    // The link has to break during the loading, so the test waits for that state before it cuts
    // the connection.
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
    // The failed switch must leave the very same city object as the current scene, not a new one
    // of the same kind.
    EXPECT_EQ(currentScene(), city.get());
    EXPECT_TRUE(log.contains("no scene is registered for state 5"));
}

} // namespace
} // namespace wuxia::test
