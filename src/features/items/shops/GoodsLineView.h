#pragma once

#include "base/Goods.h"
#include "engine/graph/Node.h"

#include <vector>

namespace wuxia {

class ScrollView;

/// Goods, each an icon over its name in its quality's colour, in a grid of a fixed number of rows that scrolls
/// sideways. Filled column by column.
class GoodsLineView : public Node {
public:
    /// Where the view stands, for arrows beside it.
    enum ViewState { kAtEnd = 0, kAtStart = 1, kBetween = 2, kFits = 3 };

    GoodsLineView(const std::vector<SGoods>& goods, int rows, Size size);

    void setGoods(const std::vector<SGoods>& goods);
    void setTouchPriority(int priority) override;
    int getViewState() const;
    ScrollView* scrollView() const { return m_view; }

private:
    static Node* _getGoodsIcon(const SGoods& goods);
    static Node* _getGoodsNameColorLabel(const SGoods& goods);

    ScrollView* m_view;
    int m_rows;
};

namespace goodsLine {

/// The size of the content of n goods in r rows of cells of one size, 40 points apart and 15 in from each side.
Size contentSize(int goods, int rows, Size cell);
/// Which of the view states an offset gives.
int viewState(float contentWidth, float viewWidth, float offsetX);

} // namespace goodsLine
} // namespace wuxia
