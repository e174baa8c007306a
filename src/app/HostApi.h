#pragma once

#include "base/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// All that a host program sees of libwuxia.so. Every call comes from one thread, with an OpenGL ES 2 context that
// has a stencil buffer current on it. Positions are pixels of the surface, counted from its top-left corner.
// Outside start() and stop() the calls do nothing.

#pragma GCC visibility push(default)

namespace wuxia::hostApi {

/// What the game asks of the host. Any of them may be empty.
struct Callbacks {
    /// A text field at that place wants typing; told again when it moves.
    std::function<void(const Rect& field)> showKeyboard;
    std::function<void()> hideKeyboard;
};

struct Launch {
    std::string assetFolder;
    /// Settings, logs and downloads go here. It must exist.
    std::string stateFolder;
    Size surface;
    /// Prints the debug log on the standard error stream.
    bool verbose = false;
    Callbacks callbacks;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back, Backspace, Enter };

/// Nothing when the game runs; otherwise one line that says why it cannot.
std::optional<std::string> start(Launch launch);
void stop();

/// Steps and draws one frame. Returns the seconds that it should last, or nothing once the game has ended.
std::optional<float> frame();
void resize(Size surface);
void enterBackground();
void enterForeground();

/// At most one move a frame for each finger: drag thresholds count on it.
void touch(TouchPhase phase, int finger, Point pixel);
void pressKey(Key key);
/// UTF-8, typed or pasted.
void insertText(std::string_view text);
/// What the input method is still composing.
void setComposition(std::string_view text);

} // namespace wuxia::hostApi

#pragma GCC visibility pop
