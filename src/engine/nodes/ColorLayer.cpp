/*
 * Fills the content rectangle with one quad in the node's displayed colour; the constructor
 * without a size leaves the content size as Layer set it.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/nodes/NodePaint.h"

namespace wuxia {

ColorLayer::ColorLayer(Color color, std::uint8_t opacity)
{
    setColor(color);
    setOpacity(opacity);
}

ColorLayer::ColorLayer(Color color, std::uint8_t opacity, Size size) : ColorLayer(color, opacity)
{
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld)
{
    renderer.drawQuad(paintOf(*this), toWorld, {.target = {{}, getContentSize()}});
}

} // namespace wuxia
