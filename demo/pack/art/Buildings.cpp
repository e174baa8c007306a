#include "demo/pack/art/Painters.h"

namespace wuxia::demo {

std::vector<Painter> buildingPainters()
{
    return {};
}

} // namespace wuxia::demo
