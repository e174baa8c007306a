#pragma once

namespace wuxia {

/// The mail window, and the boxes of goods that other screens open.
void registerMailScreens();

} // namespace wuxia
