#include "data/GameData.h"
#include "data/city/CityRecords.h"
#include "features/campaign/sweep/CFBRaidPanel.h"
#include "features/city/build/CGamePromptPanel.h"
#include "features/city/build/GameBuildingPanel.h"
#include "features/city/map/BuildControlBtn.h"
#include "features/tower/BaoxiangDetail.h"
#include "features/tower/GameShilianGateMessage.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/GameShilianPanel.h"
#include "features/tower/ShilianResultLayer.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/Exhibits.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "widgets/FaceChooseLayer.h"

namespace wuxia::test {
namespace {

class Gallery : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override
    {
        launch({.screen = GetParam()});
        ASSERT_TRUE(logIn("master1"));
    }

    /// In a new scene, so that no exhibit stands on another.
    void exhibit(std::string_view name, sceneState scene, const std::function<void()>& open)
    {
        TempSceneTo(scene);
        driver->step();
        ASSERT_TRUE(waitForScene(scene));
        open();
        driver->runFor(1);
        driver->screenshot(Strprintf("gallery/%gx%g/%s", GetParam().width, GetParam().height, name));
    }
};

// The fixture fails it on any missing picture, frame, animation or text.
TEST_P(Gallery, EveryRegisteredWindowOpens)
{
    ASSERT_FALSE(panelOpeners().empty());
    for (const PanelOpener& opener : panelOpeners()) {
        const Exhibit place = exhibitOf(opener.window);
        const std::string name = Strprintf("window-%02d", place.window);
        exhibit(name, place.scene, [&] { opener.open(place.argument); });
        EXPECT_TRUE(windows().isVisible(place.window)) << name;
    }
}

TEST_P(Gallery, TheScreensOutsideTheWindowStackOpen)
{
    using enum sceneState;
    exhibit("face-picker", City, [] { GetCurScenePanel()->add(create<FaceChooseLayer>(FacePanelType::WorldChat)); });
    exhibit("operation-row", City,
            [] { GetCurScenePanel()->add(create<BuildControlBtn>())->SetBuild(building::kInn); });
    exhibit("build-queue", City, [] { GetCurScenePanel()->add(create<CGamePromptPanel>())->ShowPromptPanel(true); });
    exhibit("single-window", City, [] {
        auto* panel = create<GameBuildingPanel>(building::kStorage, true);
        GetCurScenePanel()->add(create<PanelContainer>(panel));
        panel->setShown(true);
    });
    exhibit("gate-sweep", Campaign, [this] {
        openWindow(EWindowShowId::GateSelection, 1);
        driver->runFor(1);
        driver->tap(fromTopLeft(132, 328));
    });
    EXPECT_TRUE(driver->showsText(text("kaishisaodang")));
    exhibit("chapter-sweep", Campaign, [] { CFBRaidPanel::showPanelPerUiLoading(); });
    // The tower's windows over its first floor, once that floor's fights have come.
    constexpr int kFirstTowerFight = 40111;
    exhibit("tower-gate", Tower, [this] {
        driver->runFor(2);
        GameShilianLayer::getSingletonPtr()
            ->add(create<GameShilianGateMessage>(), {.z = 5})
            ->showGateMessage(kFirstTowerFight);
    });
    exhibit("tower-chests", Tower, [this] {
        driver->runFor(2);
        GameShilianLayer::getSingletonPtr()->add(create<BaoxiangDetail>(user().tower.highestFloor + 3), {.z = 5});
    });
    exhibit("tower-result", Tower, [this] {
        driver->runFor(2);
        ShilianResultLayer* board = ShilianResultLayer::getSingletonPtr();
        board->setResult({kFirstTowerFight, 3, {GoodsKind::Value, static_cast<int>(PureNumType::DragonCoins), 15}});
        board->showShilianResultPanel();
        driver->runFor(1);
    });
    exhibit("tower-levels", Tower, [] { GetCurScenePanel()->add(create<GameShilianPanel>())->ShowShilianPanel(); });
    exhibit("boss", Boss, [] {});
}

INSTANTIATE_TEST_SUITE_P(Screens, Gallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
