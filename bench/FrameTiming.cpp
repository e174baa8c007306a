#include "bench/FrameTiming.h"

#include "engine/Director.h"
#include "engine/draw/GlDevice.h"
#include "engine/draw/TextureStore.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace wuxia::bench {
namespace {

constexpr int kFrames = 101;

void addQuad(Batch& batch, const Rect& target, const Rect& source)
{
    for (const Point corner : {kBottomLeft, kBottomRight, kTopRight, kBottomLeft, kTopRight, kTopLeft})
        batch.vertices.push_back({target.origin() + target.size().at(corner),
                                  source.origin() + source.size().at(corner), Pixel{255, 255, 255, 255}});
}

} // namespace

double frameMilliseconds(const std::function<void()>& drawFrame)
{
    std::vector<double> times;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        glFinish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[kFrames / 2];
}

double oneCallFrameMilliseconds()
{
    constexpr float kSide = 1024;
    constexpr Size kQuad{56, 56};
    const Image image(kSide, kSide, {90, 60, 30, 200});
    Batch batch{.state = {.texture = createGlTexture(image.width, image.height, image.pixels.data())}};

    for (int layer = 0; layer < 2; ++layer)
        addQuad(batch, {{}, kDesignSize}, {{}, kDesignSize * (1 / kSide)});
    std::minstd_rand random;
    for (int i = 0; i < 400; ++i) {
        const Point corner{random() % 904, random() % 520};
        addQuad(batch, {corner, kQuad}, {{}, kQuad * (1 / kSide)});
    }

    GlDevice device;
    const double time = frameMilliseconds([&] {
        device.begin({{}, kDesignSize});
        device.draw({&batch, 1});
    });
    glDeleteTextures(1, &batch.state.texture);
    return time;
}

} // namespace wuxia::bench
