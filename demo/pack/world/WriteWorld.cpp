#include "demo/pack/world/World.h"

namespace wuxia::demo {

void writeWorld(World&) {}

} // namespace wuxia::demo
