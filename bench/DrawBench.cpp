// A crowded screen: two full-screen layers, 300 sprites from 40 image files and 100 labels between them.

#include "base/AllocatorPolicy.h"
#include "bench/FrameTiming.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "tests/driver/OffscreenContext.h"
#include "tests/support/Sandbox.h"

#include <fmt/format.h>

#include <random>

namespace wuxia::bench {
namespace {

constexpr int kFiles = 40;
constexpr int kSprites = 300;
// A label goes with sprites 0, 3, 6 up to 297, which makes 100 of them.
constexpr int kSpritesPerLabel = 3;
constexpr int kTurns = 20;

// The pictures are written before any sprite is created, since the sprites name them by file.
Scene* crowdedScene(const test::TempDir& resources)
{
    savePng(Image(960, 576, {40, 60, 80, 255}), resources.path("back.png"));
    savePng(Image(960, 576, {20, 10, 0, 100}), resources.path("mist.png"));
    // The counter doubles as the red value, so no two files hold the same picture. As a byte it
    // stops at 255, and a kFiles above that would keep the loop from ending.
    for (std::uint8_t i = 0; i < kFiles; ++i)
        savePng(Image(56, 56, {i, 100, 50, 200}), resources.path(fmt::format("{}.png", i)));

    auto* scene = create<Scene>();
    for (const char* layer : {"back.png", "mist.png"})
        scene->add(create<Sprite>(layer), {.at = kDesignSize.center()});
    // Left at its default seed, so that every run lays out the same crowd.
    std::minstd_rand random;
    for (int i = 0; i < kSprites; ++i) {
        // Centres from 28 to 931 across and 28 to 547 up keep a 56-point sprite wholly on the 960
        // by 576 screen.
        const Point at{28 + random() % 904, 28 + random() % 520};
        scene->add(create<Sprite>(fmt::format("{}.png", i % kFiles)), {.at = at})->setGray(i % 10 == 0);
        if (i % kSpritesPerLabel == 0)
            scene->add(create<Label>(fmt::format("江湖侠客 {}", i), TextStyle{.size = 20, .outline = i % 2 * 1.f}),
                       {.at = at});
    }
    return scene;
}

int run()
{
    rasteriseOnThisThread();
    const test::OffscreenContext context;
    if (!context.isValid()) {
        fmt::print(stderr, "no off-screen GL context\n");
        return 1;
    }
    const test::Sandbox sandbox;
    setAllocatorPolicy();
    Director director;
    FontCache::instance()->setDefaultFont(WUXIA_TEXT_FONT);
    director.replaceScene(crowdedScene(sandbox.resources));

    // The best of 20 turns leaves out the first frame's one-time work, such as loading the
    // pictures.
    const auto crowded = OneCallFrame().compare([&] { director.step(kFrameInterval); }, kTurns);
    fmt::print("one_call_frame_ms {:.2f}\n", crowded.floorMs);
    fmt::print("crowded_frame_ratio {:.2f}\n", crowded.ratio());
    fmt::print("crowded_draw_calls {}\n", director.getRenderer().drawCalls());
    return 0;
}

} // namespace
} // namespace wuxia::bench

int main()
{
    return wuxia::bench::run();
}
