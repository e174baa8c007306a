/*
 * Lays goods out as icons with names in a grid that scrolls sideways, and reports where the scroll
 * stands. setGoods() fills a container and hands it to the scroll view in place of the earlier
 * one, so it can be called again with another list. The arithmetic for size and state sits in
 * goodsLine as functions of plain numbers, apart from any node.
 */
#include "features/items/shops/GoodsLineView.h"

#include "toolkit/Layout.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {

namespace goodsLine {

Size contentSize(int goods, int rows, Size cell)
{
    if (goods <= 0 || rows <= 0)
        return {};
    // Rounds up, so a partly filled last column counts: 7 goods in 3 rows give 9 / 3 = 3 columns.
    // With cells 80 wide the width is 240 + 2 * 40 + 30 = 350.
    const int columns = (goods + rows - 1) / rows;
    return {static_cast<float>(columns) * cell.width + static_cast<float>(columns - 1) * 40 + 30,
            static_cast<float>(rows) * (cell.height + 40)};
}

int viewState(float contentWidth, float viewWidth, float offsetX)
{
    // Comes first, because content that fits would otherwise pass for kAtStart at offset 0. After
    // it the end lies below 0: content 350 wide in a view of 300 ends at -50.
    if (contentWidth <= viewWidth)
        return GoodsLineView::kFits;
    if (offsetX >= 0)
        return GoodsLineView::kAtStart;
    if (offsetX <= viewWidth - contentWidth)
        return GoodsLineView::kAtEnd;
    return GoodsLineView::kBetween;
}

} // namespace goodsLine

GoodsLineView::GoodsLineView(const std::vector<SGoods>& goods, int rows, Size size) : Node(size), m_rows(rows)
{
    m_view = add(create<ScrollView>(size, ScrollDirection::Horizontal));
    setGoods(goods);
}

void GoodsLineView::setGoods(const std::vector<SGoods>& goods)
{
    Node* container = group();
    // An empty list shows an empty view: there is no first icon to take the cell's size from.
    if (!goods.empty() && m_rows > 0) {
        std::vector<Node*> icons;
        for (const SGoods& one : goods)
            icons.push_back(_getGoodsIcon(one));
        // The first icon's size stands for all of them.
        const Size cell = icons.front()->getContentSize();
        const Size content = goodsLine::contentSize(static_cast<int>(goods.size()), m_rows, cell);
        container->setContentSize(content);
        const Point start{15, content.height};
        for (std::size_t i = 0; i < goods.size(); ++i) {
            // Divides whole numbers before the cast: with 3 rows, icon 4 lands in column 1, row 1.
            const auto column = static_cast<float>(static_cast<int>(i) / m_rows);
            const auto row = static_cast<float>(static_cast<int>(i) % m_rows);
            const Point at = start + Point{column * (cell.width + 40), -row * (cell.height + 40)};
            container->add(icons[i], {.at = at, .anchor = {0, 1}});
            container->add(_getGoodsNameColorLabel(goods[i]),
                           {.at = at + Point{cell.width / 2, -(cell.height + 12)}, .anchor = kCenter});
        }
    }
    m_view->setContainer(container);
    m_view->setContentSize(container->getContentSize());
    // Lines up the container's top edge with the view's.
    m_view->setContentOffset({0, getHeight() - container->getHeight()});
}

Node* GoodsLineView::_getGoodsIcon(const SGoods& goods)
{
    return GoodsInfo::createGoodsIconSprite(goods);
}

Node* GoodsLineView::_getGoodsNameColorLabel(const SGoods& goods)
{
    return GoodsInfo::createGoodsNameColorLabel(goods);
}

void GoodsLineView::setTouchPriority(int priority)
{
    m_view->setTouchPriority(priority);
}

int GoodsLineView::getViewState() const
{
    return goodsLine::viewState(m_view->getContentSize().width, m_view->getViewSize().width,
                                m_view->getContentOffset().x);
}

} // namespace wuxia
