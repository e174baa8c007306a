/*
 * Sizes a layer from the visible size read once, at construction.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/VisibleSize.h"

namespace wuxia {

Layer::Layer() : Node(visibleSize())
{
    setAnchor(kCenter);
    setIgnoresAnchorForPosition(true);
}

} // namespace wuxia
