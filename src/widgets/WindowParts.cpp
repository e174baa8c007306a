/*
 * Places shared window decoration by rectangles whose origin is the bottom-left corner.
 */
#include "widgets/WindowParts.h"

#include "toolkit/Layout.h"

namespace wuxia {

Rect areaFromTopLeft(float right, float down, Size size)
{
    // The origin lies a full height below the top edge: 20 down with a height of 100 gives 120
    // down.
    return {fromTopLeft(right, down + size.height), size};
}

void addFramedBoard(Node* window, const Rect& area, int frameZ)
{
    window->add(nineSlice("t_zhutikuang_001.png", area.size()), {.at = area.center(), .z = -1});
    window->add(nineSlice("t_zhutikuang_007.png", area.size(), {48, 48, 4, 4}), {.at = area.center(), .z = frameZ});
}

void addCornerOrnaments(Node* window, const Rect& area, int z)
{
    for (const Point corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
        auto* ornament = window->add(sprite("under_shiwu_01.png"),
                                     {.at = area.origin() + area.size().at(corner), .anchor = corner, .z = z});
        // The picture is drawn for the top-left corner, so right corners mirror it sideways and
        // bottom ones upside down.
        ornament->setFlipX(corner.x == 1);
        ornament->setFlipY(corner.y == 0);
    }
}

} // namespace wuxia
