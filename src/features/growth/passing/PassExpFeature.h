#pragma once

namespace wuxia {

/// The experience passing: its choice, transfer panel and ceremony, and the window with modes.
void registerPassExp();

} // namespace wuxia
