// The city map of the demo pack with all its buildings, scrolling from end to end.

#include "bench/FrameTiming.h"
#include "config/CityTables.h"
#include "data/GameData.h"
#include "engine/Director.h"
#include "engine/draw/Renderer.h"
#include "features/city/map/BulidScene.h"
#include "tests/driver/OffscreenContext.h"
#include "tests/support/DemoPack.h"
#include "tests/support/Sandbox.h"
#include "toolkit/Layout.h"

#include <fmt/format.h>

namespace wuxia::bench {
namespace {

constexpr int kVeteranLevel = 60;
/// No whole number of points, since a painting that lies between pixels costs more to draw.
constexpr float kScrollStep = 17.3f;

int run()
{
    const test::OffscreenContext context(960, 576, test::OffscreenContext::Threads::All);
    if (!context.isValid()) {
        fmt::print(stderr, "no off-screen GL context\n");
        return 1;
    }
    const test::Sandbox sandbox;
    test::useDemoPack();
    Director director;
    loadAtlases({"gameSystem.plist", "commonResource.plist", "gamescene_ui.plist"});
    user().level = kVeteranLevel;
    for (const int id : std::views::keys(BuildConfig::instance()->rows()))
        gameData().CreateBuildInfo(id);

    auto* scene = create<Scene>();
    auto* map = scene->add(create<BulidScene>(), {.visible = true});
    director.replaceScene(scene);

    int drawCalls = 0;
    const double floor = oneCallFrameMilliseconds();
    const double city = frameMilliseconds([&] {
        map->setContentOffset({std::fmod(map->getContentOffset().x - kScrollStep, map->minContainerOffset().x), 0});
        director.step(kFrameInterval);
        drawCalls = std::max(drawCalls, director.getRenderer().drawCalls());
    });
    fmt::print("city_frame_ms {:.2f}\n", city);
    fmt::print("city_frame_ratio {:.2f}\n", city / floor);
    fmt::print("city_draw_calls {}\n", drawCalls);
    return 0;
}

} // namespace
} // namespace wuxia::bench

int main()
{
    return wuxia::bench::run();
}
