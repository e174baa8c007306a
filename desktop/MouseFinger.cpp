/*
 * Turns SDL's mouse events into touches. Motions only overwrite m_pendingMove, which endFrame() or
 * the next change of the left button sends on, and m_down sees to it that moves and ends follow a
 * beginning.
 */
#include "desktop/MouseFinger.h"

#include <SDL.h>

#include <utility>

namespace wuxia::desktop {

using hostApi::TouchPhase;

void MouseFinger::handle(const SDL_Event& event, float density)
{
    if (event.type == SDL_MOUSEMOTION) {
        if (m_down)
            m_pendingMove = Point(event.motion.x, event.motion.y) * density;
        return;
    }
    if (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP)
        return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Other buttons leave m_down alone, and a release after cancel() finds it false already and is
    // dropped.
    if (event.button.button != SDL_BUTTON_LEFT || std::exchange(m_down, down) == down)
        return;
    // The last move goes out first, so that the touches keep the order of the events.
    endFrame();
    m_sink(down ? TouchPhase::Began : TouchPhase::Ended, Point(event.button.x, event.button.y) * density);
}

void MouseFinger::endFrame()
{
    if (const std::optional<Point> move = std::exchange(m_pendingMove, std::nullopt))
        m_sink(TouchPhase::Moved, *move);
}

void MouseFinger::cancel()
{
    m_pendingMove.reset();
    if (std::exchange(m_down, false))
        m_sink(TouchPhase::Cancelled, {});
}

} // namespace wuxia::desktop
