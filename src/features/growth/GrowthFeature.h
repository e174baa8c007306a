#pragma once

namespace wuxia {

/// The heroes' growth: skills, formation methods, rank, aptitude, and passing experience between heroes.
void registerGrowth();

} // namespace wuxia
