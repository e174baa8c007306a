/*
 * Times a frame in processor time against a fixed floor frame drawn through the same kind of GL
 * device. OneCallFrame builds its batch once, and compare() then draws floor and frame
 * alternately, each closed by glFinish. WithoutPixels changes GL state for as long as it lives, to
 * take the pixels out of a measurement.
 */
#include "bench/FrameTiming.h"

#include "bench/ProcessMeasures.h"
#include "engine/director/Director.h"
#include "engine/draw/GlObjects.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace wuxia::bench {
namespace {

// Two triangles that share the diagonal from bottom left to top right.
void addQuad(Batch& batch, const Rect& target, const Rect& source)
{
    for (const Point corner : {kBottomLeft, kBottomRight, kTopRight, kBottomLeft, kTopRight, kTopLeft})
        batch.vertices.push_back({target.origin() + target.size().at(corner),
                                  source.origin() + source.size().at(corner), Pixel{255, 255, 255, 255}});
}

double finishedFrameMilliseconds(const std::function<void()>& drawFrame)
{
    // Work still queued from before is finished off the clock, so this frame doesn't pay for it.
    glFinish();
    return cpuMilliseconds([&] {
        drawFrame();
        glFinish();
    });
}

} // namespace

void rasteriseOnThisThread()
{
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    // With zero threads, Mesa's llvmpipe rasterises on the calling thread, whose clock is the one
    // read.
    setenv("LP_NUM_THREADS", "0", true);
}

OneCallFrame::OneCallFrame()
{
    // A float, so that 1 / kSide isn't an integer division: 56 points become 0.0547 of the
    // texture.
    constexpr float kSide = 1024;
    constexpr Size kQuad{56, 56};
    const Image image(kSide, kSide, {90, 60, 30, 200});
    m_texture = makeGlTexture(image.width, image.height, image.pixels.data());
    m_batch.state.texture = m_texture.get();

    for (int layer = 0; layer < 2; ++layer)
        addQuad(m_batch, {{}, kDesignSize}, {{}, kDesignSize * (1 / kSide)});
    std::minstd_rand random;
    for (int i = 0; i < 400; ++i) {
        const Point corner{random() % 904, random() % 520};
        addQuad(m_batch, {corner, kQuad}, {{}, kQuad * (1 / kSide)});
    }
}

OneCallFrame::Comparison OneCallFrame::compare(const std::function<void()>& drawFrame, int turns)
{
    const auto drawFloor = [this] {
        m_device.begin({{}, kDesignSize});
        m_device.draw({&m_batch, 1});
    };
    // With no turns both stay infinite.
    Comparison best{HUGE_VAL, HUGE_VAL};
    for (int turn = 0; turn < turns; ++turn) {
        // Taking turns lets a slow spell of the machine hit both.
        best.floorMs = std::min(best.floorMs, finishedFrameMilliseconds(drawFloor));
        best.frameMs = std::min(best.frameMs, finishedFrameMilliseconds(drawFrame));
    }
    return best;
}

double OneCallFrame::floorMilliseconds(int turns)
{
    return compare([] {}, turns).floorMs;
}

// The renderer uses neither culling nor GL's scissor, so it leaves both as they are set here.
WithoutPixels::WithoutPixels()
{
    // Culling drops triangles but not glClear, which the empty scissor box stops.
    glCullFace(GL_FRONT_AND_BACK);
    glEnable(GL_CULL_FACE);
    glScissor(0, 0, 0, 0);
    glEnable(GL_SCISSOR_TEST);
}

// Switches both off whatever they were before, so two of these must not overlap.
WithoutPixels::~WithoutPixels()
{
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace wuxia::bench
