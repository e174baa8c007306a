#pragma once

namespace wuxia {

/// The bag, the equipment and their messages.
void registerItems();

} // namespace wuxia
