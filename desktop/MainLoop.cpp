/*
 * Drives the game in rounds: each empties SDL's event queue, sends the mouse's last move, delivers
 * the host's answers, runs and presents one frame, and sleeps until the next is due. The handlers
 * pass input on to hostApi or set flags that run() reads, so a request to quit still lets the
 * current round finish.
 */
#include "desktop/MainLoop.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>

namespace wuxia::desktop {
namespace {

using Clock = std::chrono::steady_clock;
using hostApi::Key;

// Also the longest that a restored window's events wait in the queue between two polls.
constexpr auto kBackgroundNap = std::chrono::milliseconds(100);

/// The first line only: a line break would act as the enter key.
void paste()
{
    // SDL allocated this text, so SDL_free() has to release it, and not before the views below are
    // done with it.
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    const std::string_view text = clipboard ? clipboard.get() : "";
    // "ab\ncd" gives "ab"; without a line break find_first_of() gives npos and the whole text is
    // taken. A text that starts with a break inserts nothing.
    if (const std::string_view line = text.substr(0, text.find_first_of("\r\n")); !line.empty())
        hostApi::insertText(line);
}

} // namespace

void MainLoop::run()
{
    Clock::time_point due = Clock::now();
    while (!m_quitting) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        m_mouse.endFrame();
        m_host.deliverAnswers();

        // No frame runs in the background, but the events are still polled, since one of them has
        // to bring the game back.
        if (m_inBackground) {
            std::this_thread::sleep_for(kBackgroundNap);
            continue;
        }
        const std::optional<float> interval = hostApi::frame();
        if (!interval)
            return;
        m_window.present();

        // A late frame is not made up for by hurrying the next ones.
        due =
            std::max(due + std::chrono::round<Clock::duration>(std::chrono::duration<float>(*interval)), Clock::now());
        // With an interval of 40 ms, a frame due at 100 and done at 110 makes the next due at 140.
        // Done only at 150, it makes the next due at 150, and the schedule goes on from there.
        std::this_thread::sleep_until(due);
    }
}

void MainLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: m_quitting = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: m_mouse.handle(event, m_window.density()); break;
    case SDL_TEXTINPUT:
        m_composing = false;
        hostApi::insertText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        // An empty composition is a finished or abandoned one, which gives the keys back to
        // handleKey().
        m_composing = event.edit.text[0] != '\0';
        hostApi::setComposition(event.edit.text);
        break;
    }
}

void MainLoop::handleKey(const SDL_KeyboardEvent& event)
{
    // While it composes, the keys are the input method's.
    if (m_composing && SDL_IsTextInputActive())
        return;
    const SDL_Keycode key = event.keysym.sym;
    // A held Esc goes back only once, while a held backspace goes on deleting.
    if (key == SDLK_ESCAPE && !event.repeat)
        hostApi::pressKey(Key::Back);
    else if (key == SDLK_BACKSPACE)
        hostApi::pressKey(Key::Backspace);
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        hostApi::pressKey(Key::Enter);
    else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        paste();
}

void MainLoop::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: hostApi::resize(m_window.surfaceSize()); break;
    case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: setInBackground(false); break;
    }
}

void MainLoop::setInBackground(bool inBackground)
{
    // Several events can report the same state, such as a restore and the gain of focus after it;
    // only a change reaches the game.
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    if (!inBackground)
        return hostApi::enterForeground();
    // Lifts the finger while the game is still in the foreground, as the button may be released
    // where this window does not see it.
    m_mouse.cancel();
    hostApi::enterBackground();
}

} // namespace wuxia::desktop
