#pragma once

#include "protocol/MessageId.h"
#include "shell/window/WindowIds.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {

/// A veteran in the city, shared by the inputs that follow each other. Logging in takes too long to do for each input,
/// so a fault may need the inputs before it. What the game complains of is dropped: only crashes, hangs, leaks and
/// failed expectations count.
class FuzzedGame final : public PlayTest {
public:
    FuzzedGame();
    ~FuzzedGame() override;

    /// The windows and records that the gallery opens, each in its scene; choice 0 is the bare city, and any other
    /// number counts round them.
    static std::size_t windowCount();
    /// None for the bare city and for a record outside the window stack.
    static EWindowShowId windowOf(std::size_t choice);
    /// Opens the window in a fresh scene, unless the previous input has opened it already.
    void showWindow(std::size_t choice);

    /// An id without a handler stands for the next that has one. Settles.
    void receive(MessageId id, BodyView body);
    /// Counts one more event, and steps a frame every few.
    void settle();
    bool isWorn() const { return m_events >= kEventsPerGame; }

private:
    static constexpr int kEventsPerFrame = 8;
    static constexpr int kEventsPerGame = 4000;

    void TestBody() override {}

    std::size_t m_shown = 0;
    int m_events = 0;
};

/// The game of the current inputs, made anew once worn.
FuzzedGame& fuzzedGame();
void endFuzzedGame();

} // namespace wuxia::test
