#pragma once

namespace wuxia {

/// The world boss: a timed event in which every player attacks one boss and the server fights each attack.
void registerBoss();

} // namespace wuxia
