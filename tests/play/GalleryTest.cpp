#include "config/HeroTables.h"
#include "data/city/CityRecords.h"
#include "features/arena/CreditLayer.h"
#include "features/arena/PvpHelpLayer.h"
#include "features/arena/PvpHeroPanel.h"
#include "features/arena/PvpReportLayer.h"
#include "features/campaign/sweep/CFBRaidPanel.h"
#include "features/city/build/CGamePromptPanel.h"
#include "features/city/build/GameBuildingPanel.h"
#include "features/city/map/BuildControlBtn.h"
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
    exhibit("arena-reports", Arena, [] { PvpReportLayer::show(); });
    exhibit("arena-help", Arena, [] { PvpHelpLayer::show(); });
    exhibit("arena-score-rewards", Arena, [] { CreditLayer::show(); });
    exhibit("opponent-heroes", Arena, [] {
        pvpHeroInfo hero;
        hero.heroId = HeroConfig::instance()->rows().begin()->first;
        hero.quality = 2;
        hero.level = 30;
        hero.aptitudeLevel = 1;
        hero.skillLevel = 3;
        pvpHeroes().CreateHeroInfo(7) = {hero, hero};
        PvpHeroPanel::getSingletonPtr(true)->ShowPanel(7);
    });
    EXPECT_TRUE(windows().isVisible(EWindowShowId::OpponentHeroes));
}

INSTANTIATE_TEST_SUITE_P(Screens, Gallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
