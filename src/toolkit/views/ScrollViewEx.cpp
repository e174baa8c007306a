/*
 * Tests nodes and points against the windows of scroll views, in world coordinates.
 */
#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {

bool isInView(const ScrollCore& view, const Node& node)
{
    const Size size = node.getContentSize();
    // A node that ignores its anchor is placed by its lower left corner, so nothing is subtracted.
    const Point anchor = node.ignoresAnchorForPosition() ? Point{} : size.at(node.getAnchor());
    return view.getViewRect().intersects({node.getWorldPosition() - anchor, size});
}

bool isInScrollWindows(const Node& node, Point world)
{
    for (const auto* view = node.findAncestor<ScrollCore>(); view; view = view->findAncestor<ScrollCore>())
        if (!view->getViewRect().contains(world))
            return false;
    return true;
}

} // namespace wuxia
