#pragma once

namespace wuxia {

/// The arena: its ladder of opponents, its fights and reports, the top players and the score rewards.
void registerArena();

} // namespace wuxia
