#pragma once

#include "base/Geometry.h"

namespace wuxia {

inline constexpr Size kDesignSize{960, 576};

/// The world from (0, 0) to here is shown. The director sets it for as long as it lives; without one it is
/// kDesignSize.
Size visibleSize();
void setVisibleSize(Size size);

} // namespace wuxia
