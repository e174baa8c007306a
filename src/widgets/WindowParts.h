#pragma once

#include "engine/graph/Node.h"

/// Furniture of the large framed windows. Rectangles are in the window's own space.
namespace wuxia {

/// The rectangle whose top-left corner is that point of the design frame; see fromTopLeft().
Rect areaFromTopLeft(float right, float down, Size size);

/// A dark board behind the window's content, and an open frame over it at `frameZ`.
void addFramedBoard(Node* window, const Rect& area, int frameZ = 6);

/// Four ornaments that lie inside the corners of the area.
void addCornerOrnaments(Node* window, const Rect& area, int z = 0);

} // namespace wuxia
