/*
 * Feeds made-up SDL mouse events to a MouseFinger and compares the touches that it passes on.
 * Motion waits until endFrame, which sends one move to the latest position, or nothing if the
 * mouse stayed still. A release first sends the motion still waiting, and positions are multiplied
 * by the density given with the event.
 */
#include "desktop/MouseFinger.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <span>

namespace wuxia::test {
namespace {

using desktop::MouseFinger;
using hostApi::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

/// The largest distance that the game asks of one move: a chapter map of the campaign turns at more than this.
constexpr float kLongestMoveThreshold = 20;

struct Sent {
    TouchPhase phase;
    Point pixel;

    bool operator==(const Sent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Sent& sent)
    {
        return out << static_cast<int>(sent.phase) << " at " << sent.pixel.x << ',' << sent.pixel.y;
    }
};

SDL_Event motion(int x, int y)
{
    SDL_Event event{};
    // SDL_Event is a union whose members all begin with the type, so setting it here also sets
    // event.type.
    event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
    return event;
}

SDL_Event button(bool down, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
{
    SDL_Event event{};
    const Uint32 type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button = {.type = type, .button = which, .state = Uint8(down), .x = x, .y = y};
    return event;
}

class Mouse : public testing::Test {
protected:
    void handle(const SDL_Event& event, float density = 1) { mouse.handle(event, density); }

    std::vector<Sent> sent;
    MouseFinger mouse{[this](TouchPhase phase, Point pixel) { sent.push_back({phase, pixel}); }};
};

TEST_F(Mouse, AFrameOfMotionIsOneMoveToWhereTheMouseWasLast)
{
    handle(button(true, 100, 50), 2);
    // A mouse that reports a thousand times a second, during the 25 ms of a frame.
    for (int x = 101; x <= 125; ++x)
        handle(motion(x, 50), 2);
    mouse.endFrame();
    // Nothing has moved since the last call, so this adds no touch.
    mouse.endFrame();
    handle(motion(126, 51), 2);
    handle(motion(127, 52), 2);
    // The move to 127,52 is still waiting and goes out before the end. At density 2 that is
    // 254,104.
    handle(button(false, 128, 52), 2);
    mouse.endFrame();
    EXPECT_THAT(sent, ElementsAre(Sent{TouchPhase::Began, {200, 100}}, Sent{TouchPhase::Moved, {250, 100}},
                                  Sent{TouchPhase::Moved, {254, 104}}, Sent{TouchPhase::Ended, {256, 104}}));
}

TEST_F(Mouse, AnOrdinaryDragCoversEachThresholdInOneMove)
{
    // 300 pixels in 0.3 s at one pixel a report: the window is as large as the game's area.
    handle(button(true, 100, 300));
    Point last{100, 300};
    for (int x = 101; x <= 400; ++x) {
        handle(motion(x, 300));
        // Frames end at 125, 150 and so on up to 400, which makes twelve moves of 25 pixels, each
        // above the threshold of 20.
        if (x % 25 == 0)
            mouse.endFrame();
    }
    handle(button(false, 400, 300));

    // One begin, twelve moves and one end. This must stop the test on failure, since the span
    // below needs that many elements.
    ASSERT_EQ(sent.size(), 14u);
    for (const Sent& move : std::span(sent).subspan(1, 12)) {
        EXPECT_EQ(move.phase, TouchPhase::Moved);
        EXPECT_GT(move.pixel.x - last.x, kLongestMoveThreshold);
        last = move.pixel;
    }
}

TEST_F(Mouse, OnlyTheLeftButtonIsTheFingerAndLeavingTheWindowCancelsIt)
{
    handle(motion(5, 5));
    handle(button(true, 5, 5, SDL_BUTTON_RIGHT));
    handle(motion(6, 6));
    mouse.endFrame();
    EXPECT_THAT(sent, IsEmpty());

    handle(button(true, 10, 10));
    // A second press while the finger is down begins no new touch.
    handle(button(true, 10, 10));
    handle(motion(30, 10));
    // Cancelling drops the motion to 30,10 that was waiting. With the touch over, the later frame
    // end, cancel and release send nothing.
    mouse.cancel();
    mouse.endFrame();
    mouse.cancel();
    handle(button(false, 30, 10));
    EXPECT_THAT(sent, ElementsAre(Sent{TouchPhase::Began, {10, 10}}, Sent{TouchPhase::Cancelled, {}}));
}

} // namespace
} // namespace wuxia::test
