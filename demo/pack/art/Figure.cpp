#include "demo/pack/art/Painters.h"

namespace wuxia::demo {

std::vector<Painter> figurePainters()
{
    return {};
}

} // namespace wuxia::demo
