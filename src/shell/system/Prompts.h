#pragma once

#include <string_view>

/// Short ways to the running scene's system layer. They do nothing while no scene runs.
namespace wuxia {

/// A floating message: the text of a key of the text table, or a text as it is.
void showMessage(std::string_view key, float seconds = 1);
void showText(std::string_view text, float seconds = 1);

/// Takes and releases one hold on the input locker.
void lockInput();
void unlockInput();

} // namespace wuxia
