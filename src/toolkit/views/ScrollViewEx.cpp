#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {

bool isInView(const ScrollCore& view, const Node& node)
{
    const Size size = node.getContentSize();
    const Point anchor = node.ignoresAnchorForPosition() ? Point{} : size.at(node.getAnchor());
    return view.getViewRect().intersects({node.getWorldPosition() - anchor, size});
}

} // namespace wuxia
