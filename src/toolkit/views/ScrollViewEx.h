#pragma once

#include "engine/ui/TableCore.h"

namespace wuxia {

/// A bare scroll view. Like any node, it passes colour and opacity on once its cascades are switched on.
class ScrollViewEx : public ScrollCore {
public:
    static constexpr Size kDefaultViewSize{200, 200};

    explicit ScrollViewEx(Size viewSize = kDefaultViewSize, Node* container = nullptr) : ScrollCore(viewSize, container)
    {}
};

using TableViewEx = TableCore;
using TableViewCellEx = TableCell;

/// A scroll view that may hold a ScrollMenu.
class CScrollViewControl : public ScrollViewEx {
public:
    using ScrollViewEx::ScrollViewEx;
};

/// Whether a node of the content reaches into the window. The node's scale is not applied.
bool isInView(const ScrollCore& view, const Node& node);
/// Whether a point of the world lies within the window of every scroll view around the node; true outside any.
bool isInScrollWindows(const Node& node, Point world);

} // namespace wuxia
