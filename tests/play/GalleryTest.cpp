#include "data/city/CityRecords.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

/// Windows open in the city with the argument 0, unless they are listed here.
struct Exhibit {
    EWindowShowId window;
    sceneState scene = sceneState::City;
    int argument = 0;
};

constexpr Exhibit kSpecialExhibits[] = {
    {EWindowShowId::GateSelection, sceneState::Campaign, 1},
    {EWindowShowId::Build, sceneState::City, building::kSpiritHall},
    {EWindowShowId::BuildUpgrade, sceneState::City, building::kMethodHall},
    {EWindowShowId::BuildQuickUpgrade, sceneState::City, building::kInvestiture},
    {EWindowShowId::BuildInfo, sceneState::City, building::kStorage},
};

Exhibit exhibitOf(EWindowShowId window)
{
    const auto found = std::ranges::find(kSpecialExhibits, window, &Exhibit::window);
    return found != std::end(kSpecialExhibits) ? *found : Exhibit{window};
}

class Gallery : public PlayTest, public testing::WithParamInterface<Size> {};

// The fixture fails it on any missing picture, frame, animation or text.
TEST_P(Gallery, EveryRegisteredWindowOpens)
{
    const Size screen = GetParam();
    launch({.screen = screen});
    ASSERT_TRUE(logIn("master1"));
    ASSERT_FALSE(panelOpeners().empty());

    for (const PanelOpener& opener : panelOpeners()) {
        const auto [window, scene, argument] = exhibitOf(opener.window);
        const std::string name = Strprintf("gallery/%gx%g/window-%02d", screen.width, screen.height, window);
        SCOPED_TRACE(name);

        // A new scene for each, so that no window stands on another.
        TempSceneTo(scene);
        driver->step();
        ASSERT_TRUE(waitForScene(scene));
        opener.open(argument);
        driver->runFor(1);
        EXPECT_TRUE(windows().isVisible(window));
        driver->screenshot(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Gallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
