#pragma once

#include "shell/host/Host.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All that a host program sees of libwuxia.so. Every call comes from one thread, with an OpenGL ES 2 context that
// has a stencil buffer current on it. Positions are pixels of the surface, counted from its top-left corner.
// Outside start() and stop() the calls do nothing.

#pragma GCC visibility push(default)

namespace wuxia::hostApi {

struct Launch {
    /// Searched for resources in this order.
    std::vector<std::string> assetFolders;
    /// The application's private folder, which must exist. Downloads and keys go here.
    std::string stateFolder;
    /// Settings, histories and logs go to this prefix followed by the state folder.
    std::string storagePrefix;
    Size surface;
    /// Prints the debug log on the standard error stream.
    bool verbose = false;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back, Backspace, Enter };

/// Nothing when the game runs; otherwise one line that says why it cannot. The host must last until stop().
std::optional<std::string> start(const Launch& launch, Host& host);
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

/// The platform kit's answers to Host::qzLogin.
void kitLoginSucceeded(int userId, std::string_view account, std::string_view message);
void kitLoginCancelled();
void kitLoginFailed();
void videoFinished();
/// Both take effect in the next frame.
void exitGame();
void relogin();
/// 0 until there is a server list.
int selectedServerId();

/// These also work before start().
void setAppInfo(std::string_view appName, std::string_view packageName, std::string_view versionName, int versionCode);
std::string kitApiKey();
std::string signCode();

} // namespace wuxia::hostApi

#pragma GCC visibility pop
