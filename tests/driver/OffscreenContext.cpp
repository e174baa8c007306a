#include "tests/driver/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdlib>

namespace wuxia::test {
namespace {

// Never terminated: that would unload the driver, and LeakSanitizer would report its globals as lost.
EGLDisplay display()
{
    static const EGLDisplay opened = [] {
        EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        eglInitialize(display, nullptr, nullptr);
        return display;
    }();
    return opened;
}

} // namespace

OffscreenContext::OffscreenContext(int width, int height)
{
    // Mesa's software rasteriser then works on the calling thread, as many test programs run side by side.
    setenv("LP_NUM_THREADS", "0", false);

    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display(), wanted, &config, 1, &count) || count == 0)
        return;
    m_surface = eglCreatePbufferSurface(display(), config, size);
    m_context = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    m_valid = m_surface && m_context && eglMakeCurrent(display(), m_surface, m_surface, m_context);
}

OffscreenContext::~OffscreenContext()
{
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), m_context);
    eglDestroySurface(display(), m_surface);
}

void OffscreenContext::finish() const
{
    glFinish();
}

} // namespace wuxia::test
