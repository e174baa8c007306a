#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/Exhibits.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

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
