#pragma once

#include "features/city/map/Prop.h"

/// What lives on the three layers of the map besides the buildings.
namespace wuxia::scenery {

extern const Props kFront;
extern const Props kMiddle;
extern const Props kBack;

} // namespace wuxia::scenery
