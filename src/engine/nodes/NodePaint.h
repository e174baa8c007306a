#pragma once

#include "engine/draw/Renderer.h"
#include "engine/graph/Node.h"

namespace wuxia {

/// The paint that draws a texture, or a plain colour, in the node's displayed colour, opacity and grey mode.
inline Paint paintOf(const Node& node, const Texture* texture = nullptr)
{
    return {texture, node.getDisplayedColor(), node.getDisplayedOpacity(), node.IsGray()};
}

} // namespace wuxia
