#pragma once

#include "engine/draw/BatchList.h"
#include "engine/draw/GlObjects.h"

#include <functional>
#include <map>
#include <string>

namespace wuxia {

/// Turns batches into OpenGL ES 2 calls.
class GlDevice {
public:
    static bool hasContext();

    /// Clears the bound framebuffer and aims at the given pixels of it.
    void begin(const Rect& pixels);
    void draw(std::span<const Batch> batches);
    /// What `render` draws into a framebuffer of that size.
    static Image drawOffscreen(int width, int height, const std::function<void()>& render);
    /// The same, left in a GL texture of its own, whose first row is the bottom one.
    static GlTexture drawIntoTexture(int width, int height, const std::function<void()>& render);

    /// Lets go of all GL objects without deleting them.
    void abandon();

private:
    struct Program {
        GlProgram handle; ///< Empty when the source does not compile.
        int pixelSize = -1;
        int alphaThreshold = -1;
    };

    const Program& program(std::string_view name, std::string_view fragmentSource);
    const Program& programFor(const Batch& batch);
    bool apply(const Batch& batch);
    /// Draws a clear pixel in each state that frames draw in, so that the driver compiles its code for them now.
    void warmUp();

    std::map<std::string, Program, std::less<>> m_programs;
    Size m_viewPixels;
    bool m_stencilCleared = false;
    GlTexture m_warmUpTexture;
};

} // namespace wuxia
