#pragma once

namespace wuxia {

/// The mail window, the flower boards, and the boxes of goods that other screens open.
void registerMailScreens();

} // namespace wuxia
