#pragma once

#include "app/HostApi.h"

struct SDL_Window;

namespace wuxia::desktop {

/// An SDL window with a current OpenGL ES 2 context. It turns SIGINT and SIGTERM into a request to quit.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Nothing when it is open; otherwise one line that says why it is not.
    std::optional<std::string> open(int width, int height);

    /// On a dense display there are several pixels to one unit of the window.
    Size surfaceSize() const;
    /// The surface's pixels to one unit of the window.
    float density() const;

    void present();
    void showKeyboard(const Rect& fieldPixels);
    void hideKeyboard();

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace wuxia::desktop
