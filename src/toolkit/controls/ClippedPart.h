#pragma once

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ColorLayer.h"

namespace wuxia {

/// Adds a part of a slider or switch that shows only within a stencil, and returns the stencil. That covers the whole
/// control and is anchored at `corner`, so that its x scale uncovers the part from that side.
inline Node* addClippedPart(Node& control, Node* part, Point partAnchor, Point corner)
{
    const Size size = control.getContentSize();
    auto* stencil = create<ColorLayer>(kBlack, std::uint8_t{0}, size);
    stencil->setIgnoresAnchorForPosition(false);
    stencil->setAnchor(corner);
    stencil->setPosition(size.at(corner));
    control.addChild(create<ClippingNode>(stencil), 1)->add(part, {.at = size.at(partAnchor), .anchor = partAnchor});
    return stencil;
}

} // namespace wuxia
