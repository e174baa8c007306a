#pragma once

#include "demo/pack/art/Canvas.h"

namespace wuxia::demo {

/// One tree of the layer's "kind", in the colour of its "leaves".
void paintTree(const Canvas& canvas, Spot root, double height, Dice& dice);

/// A row of "count" trees along the bottom of the box.
void paintTrees(const Canvas& canvas);

} // namespace wuxia::demo
