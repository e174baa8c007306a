#pragma once

namespace wuxia {

/// The skill library, the formation methods, the rank-up and the aptitude panels.
void registerGrowth();

} // namespace wuxia
