/*
 * Wraps SDL's window, its OpenGL ES context and its text input. The other methods need an open()
 * that succeeded, while the destructor also copes with one that stopped half-way. SDL places the
 * mouse and the text field in units of the window and the game counts in pixels, with density() as
 * the factor between them.
 */
#include "desktop/Window.h"

#include <SDL.h>

namespace wuxia::desktop {
namespace {

// SDL keeps only its latest message, so this belongs directly after the call that failed.
std::string failure(const char* what)
{
    return std::string(what) + ": " + SDL_GetError();
}

// Tells only that a variable is set; whether a display answers shows in SDL_Init().
bool namesDisplay()
{
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

} // namespace

Window::~Window()
{
    // The context goes before the window it was made for. SDL_Quit() may be called even if
    // SDL_Init() failed or never ran.
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_Quit();
}

std::optional<std::string> Window::open(int width, int height)
{
    // The library calls libGLESv2 directly, so the context has to come from EGL.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // The click that gives the window the focus also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keeps SDL from asking the window manager to switch off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!namesDisplay())
        return "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    // Left to choose, SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER overrides this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return failure("cannot open a display");

    // These have to be set before the window is created, as its buffers are chosen by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr buffer : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(buffer, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_window = SDL_CreateWindow("Wuxia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    // Without a window the context stays null too, so one check covers both failures.
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (!m_context)
        return failure("cannot open a window with OpenGL ES 2");

    // The game's frame interval is no multiple of a display's, so the main loop keeps the pace.
    SDL_GL_SetSwapInterval(0);
    // SDL 2 turns text input on by itself on a desktop; here it waits until showKeyboard() is
    // called for a field.
    hideKeyboard();
    return std::nullopt;
}

Size Window::surfaceSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

float Window::density() const
{
    int width = 0;
    SDL_GetWindowSize(m_window, &width, nullptr);
    // 1920 pixels across 960 units give 2. A width of zero gives 1 instead of a division by zero.
    return width > 0 ? surfaceSize().width / width : 1;
}

void Window::present()
{
    SDL_GL_SwapWindow(m_window);
}

void Window::showKeyboard(const Rect& fieldPixels)
{
    // At a density of 2, a field 300 pixels wide is 150 units wide; fractions are cut off.
    const auto units = [density = density()](float pixels) { return static_cast<int>(pixels / density); };
    SDL_Rect field{units(fieldPixels.x), units(fieldPixels.y), units(fieldPixels.width), units(fieldPixels.height)};
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

void Window::hideKeyboard()
{
    SDL_StopTextInput();
}

} // namespace wuxia::desktop
