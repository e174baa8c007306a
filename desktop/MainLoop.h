#pragma once

#include "desktop/DesktopHost.h"
#include "desktop/MouseFinger.h"
#include "desktop/Window.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace wuxia::desktop {

/// Hands the window's events to the started game and runs its frames, asleep in between.
class MainLoop {
public:
    MainLoop(Window& window, DesktopHost& host)
        : m_window(window), m_host(host),
          m_mouse([](hostApi::TouchPhase phase, Point pixel) { hostApi::touch(phase, kMouseFinger, pixel); })
    {}

    /// Until the game ends, the window is closed or a signal asks to quit.
    void run();

private:
    static constexpr int kMouseFinger = 0;

    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);

    Window& m_window;
    DesktopHost& m_host;
    MouseFinger m_mouse;
    bool m_composing = false;
    bool m_inBackground = false;
    bool m_quitting = false;
};

} // namespace wuxia::desktop
