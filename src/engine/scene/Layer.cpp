#include "engine/scene/Layer.h"

#include "engine/Director.h"

namespace wuxia {

Layer::Layer() : Node(visibleSize())
{
    setAnchor(kCenter);
    setIgnoresAnchorForPosition(true);
}

} // namespace wuxia
