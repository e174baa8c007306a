#include "demo/pack/art/Painters.h"

namespace wuxia::demo {

std::vector<Painter> landscapePainters()
{
    return {};
}

} // namespace wuxia::demo
