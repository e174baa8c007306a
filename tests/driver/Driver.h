#pragma once

#include "base/AllocatorPolicy.h"
#include "engine/director/Director.h"
#include "engine/draw/Image.h"
#include "tests/driver/OffscreenContext.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wuxia::test {

/// A text or a picture that is on screen now.
struct Sighting {
    std::string name; ///< The text, or the picture's frame or file name.
    Rect bounds;      ///< The part of it that is in view, in world space.
    Node* node;       ///< Good until the next frame.
};

/// Plays the engine without a window, on a stepped clock. Input goes through the real dispatch, and only frames that
/// are looked at are rasterised. Whatever cannot be done fails the test and prints what was on screen.
///
/// A text is matched whole if any is, and otherwise as a part; of several matches the one drawn last is taken.
class Driver {
public:
    static constexpr float kPatience = 30;

    /// Makes a GL context, the clock and the director.
    explicit Driver(Size framePixels = kDesignSize);

    /// The process's clock; every frame advances it.
    FakeClock& clock() { return m_clock; }

    /// Makes this the running scene; any other node is put into an empty scene.
    template <class T>
    T* show(T* node)
    {
        showNode(node);
        return node;
    }

    /// Called before every frame: the place to wait for real sockets and threads.
    void setFrameHook(std::function<void()> hook) { m_frameHook = std::move(hook); }
    /// Runs each step of the director inside `wrap`, which must call what it is given once: the place to time frames.
    /// With `rasterise`, every frame is drawn, not only those that are looked at.
    void setStepWrapper(std::function<void(const std::function<void()>& step)> wrap, bool rasterise)
    {
        m_stepWrapper = std::move(wrap);
        m_drawing = rasterise ? Director::Drawing::Rasterise : Director::Drawing::Skip;
    }

    void step(int frames = 1);
    /// Seconds, here and below, are the game's.
    void runFor(float seconds);
    /// For ASSERT_TRUE: the failure says what was on screen.
    [[nodiscard]] testing::AssertionResult runUntil(const std::function<bool()>& condition, float seconds = kPatience);
    [[nodiscard]] testing::AssertionResult waitForText(std::string_view text, float seconds = kPatience);
    [[nodiscard]] testing::AssertionResult waitForPicture(std::string_view name, float seconds = kPatience);

    /// Each of these is followed by a frame.
    void touchDown(Point at, int finger = 0);
    void touchMove(Point to, int finger = 0);
    void touchUp(Point at, int finger = 0);
    void tap(Point at);
    void tap(const Node* node);
    /// Waits for it to show and to stand still, and taps its middle. False when it never showed.
    bool tapText(std::string_view text);
    bool tapPicture(std::string_view name);
    /// One move a frame; few frames make a fling.
    void drag(Point from, Point to, int frames = 10);
    /// Character by character, into the field that has the keyboard.
    void type(std::string_view text);
    void backspace(int times = 1);
    void pressBack();

    /// In drawing order. What is hidden, fully transparent, off screen or scrolled away is left out; what is merely
    /// covered is not.
    std::vector<Sighting> texts() const;
    std::vector<Sighting> pictures() const;
    std::vector<std::string> visibleTexts() const;
    std::vector<std::string> visiblePictures() const;
    std::optional<Sighting> findText(std::string_view text) const;
    std::optional<Sighting> findPicture(std::string_view name) const;
    /// For EXPECT_TRUE and EXPECT_FALSE.
    testing::AssertionResult showsText(std::string_view text) const;
    testing::AssertionResult showsPicture(std::string_view name) const;
    std::string describeScreen() const;

    Image capture();
    /// Writes `screenshots/<name>.png` in the build folder and returns its path. A sanitizer's build captures the
    /// screen all the same but writes no file: the suite's screenshots come to over half a gigabyte, and three copies
    /// fill a small disk.
    std::filesystem::path screenshot(std::string_view name);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    static constexpr bool kKeepsScreenshots = false;
#else
    static constexpr bool kKeepsScreenshots = true;
#endif

private:
    void showNode(Node* node);
    bool tapWhenStill(const std::function<std::optional<Sighting>()>& find, std::string_view what);

    OffscreenContext m_context;
    /// Set by the app's start-up, before its director exists.
    struct AllocatorPolicy {
        AllocatorPolicy() { setAllocatorPolicy(); }
    } m_allocatorPolicy;
    FakeClock m_clock;
    Director m_director;
    std::function<void()> m_frameHook;
    std::function<void(const std::function<void()>&)> m_stepWrapper;
    Director::Drawing m_drawing = Director::Drawing::Skip;
};

} // namespace wuxia::test
