#pragma once

namespace wuxia {

/// Hunting, upgrading, changing and combining hearts, the heart shop and the heart overview.
void registerHearts();

} // namespace wuxia
