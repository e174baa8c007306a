#pragma once

namespace wuxia {

/// The city map with its buildings, their panels and messages, and the accrual of wood and stone.
void registerCity();

} // namespace wuxia
