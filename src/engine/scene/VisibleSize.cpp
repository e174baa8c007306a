/*
 * Holds one size for the whole program, the design size until set.
 */
#include "engine/scene/VisibleSize.h"

namespace wuxia {

namespace {

Size shownSize = kDesignSize;

} // namespace

Size visibleSize()
{
    return shownSize;
}

void setVisibleSize(Size size)
{
    shownSize = size;
}

} // namespace wuxia
