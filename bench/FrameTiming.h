#pragma once

#include "engine/draw/GlDevice.h"

#include <functional>

namespace wuxia::bench {

/// Thread time counts the pixels only when Mesa's software rasteriser draws them on the measuring thread, whatever the
/// environment or the machine's graphics card would choose. To be called before the first GL context is made.
void rasteriseOnThisThread();

/// The floor that frames are compared with: two full-screen layers and 400 blended quads of 56 points in one draw
/// call, at 960 by 576. The current context must outlive this.
class OneCallFrame {
public:
    struct Comparison {
        double floorMs;
        double frameMs;

        double ratio() const { return frameMs / floorMs; }
    };

    OneCallFrame();

    /// Draws the floor and the frame in turns, with GL finished after each, and keeps the best time of either.
    Comparison compare(const std::function<void()>& drawFrame, int turns);
    /// The best time of the floor alone.
    double floorMilliseconds(int turns);

private:
    GlDevice m_device;
    GlTexture m_texture;
    Batch m_batch;
};

/// While this lives GL drops every triangle. A frame then costs all but its pixels: the game's logic, the walk of
/// the scene, batching, uploads and the GL calls themselves.
class WithoutPixels {
public:
    WithoutPixels();
    ~WithoutPixels();
};

} // namespace wuxia::bench
