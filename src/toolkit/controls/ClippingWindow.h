#pragma once

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ColorLayer.h"

namespace wuxia {

/// A node that shows its children only within a rectangle of that size, centred on its origin.
inline ClippingNode* clippingWindow(Size size)
{
    auto* stencil = create<ColorLayer>(kBlack, 0, size);
    stencil->setPosition(-size.width / 2, -size.height / 2);
    return create<ClippingNode>(stencil);
}

} // namespace wuxia
