#pragma once

#include "app/HostApi.h"

#include <functional>

union SDL_Event;

namespace wuxia::desktop {

/// The mouse as the finger of a phone, with the left button down. Like a phone's touch sampling it sends at most one
/// move a frame, to where the mouse was last, however many motion events came meanwhile: drag thresholds are
/// distances covered by one move.
class MouseFinger {
public:
    /// Where the touches go, in pixels of the surface.
    using Sink = std::function<void(hostApi::TouchPhase, Point)>;

    explicit MouseFinger(Sink sink) : m_sink(std::move(sink)) {}

    /// Takes the mouse's button and motion events; `density` is the surface's pixels to one unit of the window.
    void handle(const SDL_Event& event, float density);
    /// After the events of a frame, before the frame itself.
    void endFrame();
    /// The window went away from under the mouse.
    void cancel();

private:
    Sink m_sink;
    std::optional<Point> m_pendingMove; ///< The last of this frame's motions.
    bool m_down = false;
};

} // namespace wuxia::desktop
