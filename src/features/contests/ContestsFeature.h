#pragma once

namespace wuxia {

/// The melee contest, its substitutes, and the poem contest.
void registerContests();

} // namespace wuxia
