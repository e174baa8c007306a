#pragma once

namespace wuxia {

/// The city scene with its bars, reminders and notices, and the settings, player and help panels.
void registerMainUi();

} // namespace wuxia
