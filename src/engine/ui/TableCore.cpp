/*
 * Lays out a scrolling line of cells and keeps nodes on stage only for those in view. A reload
 * measures the cells into m_cellStarts, a list of running positions with one entry more than there
 * are cells; cell places, hit tests and the visible range are worked out from it. Scrolling then
 * recycles the cells that left the window and asks the source for those that entered it. Cells
 * move between m_usedCells, sorted by index, and m_freeCells, a queue for reuse, while
 * m_touchedCell follows the finger until it drags, lifts or loses its cell.
 */
#include "engine/ui/TableCore.h"

#include "base/Check.h"

namespace wuxia {

TableCore::TableCore(TableSource* source, Size viewSize, Node* container)
    : ScrollCore(viewSize, container), m_source(source)
{
    setDirection(ScrollDirection::Vertical);
}

void TableCore::setVerticalFillOrder(FillOrder order)
{
    // The new order is stored before the reload, which lays the cells out by it. With no cells in
    // view nothing has to move.
    if (std::exchange(m_fillOrder, order) != order && !m_usedCells.empty())
        reloadData();
}

void TableCore::reloadData()
{
    measure();
    setContentOffset(startOffset());
}

void TableCore::measure()
{
    dropTouchedCell();
    while (!m_usedCells.empty())
        recycle(m_usedCells.front());
    // Without a source, or with a negative count, the default measuring gives just {0}: back()
    // stays valid and getCellCount() is 0.
    m_cellStarts = measureCells(m_source ? std::max(0, m_source->numberOfCellsInTableView(*this)) : 0);

    const float length = contentLength(m_cellStarts.back());
    setContentSize(isHorizontal() ? Size{length, getViewSize().height} : Size{getViewSize().width, length});
}

std::vector<float> TableCore::measureCells(int count)
{
    std::vector<float> starts{0};
    for (int index = 0; index < count; ++index) {
        const Size size = m_source->tableCellSizeForIndex(*this, index);
        // Sizes 40, 60 and 50 give {0, 40, 100, 150}, so cell 1 reaches from 40 to 100.
        starts.push_back(starts.back() + (isHorizontal() ? size.width : size.height));
    }
    return starts;
}

Point TableCore::startOffset() const
{
    return isHorizontal() ? Point{} : Point{0, minContainerOffset().y};
}

Point TableCore::cellPosition(int index)
{
    Point position = isHorizontal() ? Point{m_cellStarts[index], 0} : Point{0, m_cellStarts[index]};
    // Starts count down from the top while y grows upwards from the bottom, hence the flip. In a
    // content 150 high, a cell that starts at 40 and is 60 high gets y = 50.
    if (m_fillOrder == FillOrder::TopDown)
        position.y = getHeight() - position.y - m_source->tableCellSizeForIndex(*this, index).height;
    return position;
}

float TableCore::distanceAlong(Point inContainer) const
{
    if (isHorizontal())
        return inContainer.x;
    return m_fillOrder == FillOrder::TopDown ? getHeight() - inContainer.y : inContainer.y;
}

std::optional<int> TableCore::indexAt(Point inContainer) const
{
    // Finds the first start beyond the point; the cell before it holds the point. With {0, 40,
    // 100, 150}, 40 belongs to cell 1, while -1 and 150 belong to none.
    const auto next = std::ranges::upper_bound(m_cellStarts, distanceAlong(inContainer));
    if (next == m_cellStarts.begin() || next == m_cellStarts.end())
        return std::nullopt;
    return static_cast<int>(next - m_cellStarts.begin()) - 1;
}

TableCore::IndexRange TableCore::visibleRange() const
{
    const Rect window = getContainer()->toParentTransform().inverse().bounds({{}, getViewSize()});
    // Top-down distances run against y, so the window's two corners may come out in reverse order.
    const auto [from, to] =
        std::minmax({distanceAlong(window.origin()), distanceAlong({window.maxX(), window.maxY()})});
    const auto before = [this](auto place) { return static_cast<int>(place - m_cellStarts.begin()) - 1; };
    // A cell that merely touches the window's edge is left out: with {0, 40, 100, 150}, a window
    // from 40 to 100 gives cell 1 alone. An empty table gives last = -1, below first, so loops
    // over the range do nothing.
    return {std::max(0, before(std::ranges::upper_bound(m_cellStarts, from))),
            std::min(getCellCount() - 1, before(std::ranges::lower_bound(m_cellStarts, to)))};
}

TableCell* TableCore::cellAtIndex(int index) const
{
    const auto found = std::ranges::find(m_usedCells, index, &TableCell::m_tableIndex);
    return found != m_usedCells.end() ? found->get() : nullptr;
}

TableCell* TableCore::dequeueCell()
{
    if (m_freeCells.empty())
        return nullptr;
    TableCell* cell = m_freeCells.front();
    // The queue may hold the last reference, so the cell is kept alive before it is popped and
    // handed out as a bare pointer.
    keepForThisFrame(cell);
    m_freeCells.pop_front();
    return cell;
}

void TableCore::updateCellAtIndex(int index)
{
    if (TableCell* cell = cellAtIndex(index)) {
        // Recycled first, or the index would end up with two cells.
        recycle(cell);
        showCell(index);
    }
}

void TableCore::onScrolled()
{
    // The cells are brought up to date first, so the delegate finds the ones that belong to the
    // new offset.
    fillView();
    if (m_delegate)
        m_delegate->scrollViewDidScroll(*this);
    ScrollCore::onScrolled();
}

void TableCore::fillView()
{
    const auto [first, last] = visibleRange();
    // As m_usedCells is sorted, the cells out of view sit at its two ends.
    while (!m_usedCells.empty() && m_usedCells.front()->m_tableIndex < first)
        recycle(m_usedCells.front());
    while (!m_usedCells.empty() && m_usedCells.back()->m_tableIndex > last)
        recycle(m_usedCells.back());
    for (int index = first; index <= last; ++index)
        if (!cellAtIndex(index))
            showCell(index);
}

void TableCore::showCell(int index)
{
    // The data may have shrunk since the last reload.
    if (!m_source || index >= getCellCount() || index >= m_source->numberOfCellsInTableView(*this))
        return;
    TableCell* cell = m_source->tableCellAtIndex(*this, index);
    // The count is compared again because the source has just run and may have reloaded the table.
    if (!check(cell, "a table got no cell for index %d", index) || index >= getCellCount())
        return;
    cell->m_tableIndex = index;
    // Inserted in index order, which the trimming in fillView() relies on.
    m_usedCells.emplace(std::ranges::upper_bound(m_usedCells, index, {}, &TableCell::m_tableIndex), cell);
    getContainer()->add(cell, {.at = cellPosition(index), .anchor = kBottomLeft});
}

// Taken by value: callers pass an element of m_usedCells, and this copy keeps the cell alive once
// that element is erased.
void TableCore::recycle(Ref<TableCell> cell)
{
    std::erase(m_usedCells, cell.get());
    if (cell == m_touchedCell)
        dropTouchedCell();
    // The delegate is told while the cell still has its index and its parent.
    if (m_delegate)
        m_delegate->tableCellWillRecycle(*this, *cell);
    cell->m_tableIndex = -1;
    cell->removeFromParent(false);
    m_freeCells.push_back(std::move(cell));
}

bool TableCore::onTouchBegan(const Touch& touch)
{
    if (!ScrollCore::onTouchBegan(touch))
        return false;
    dropTouchedCell();
    if (const auto index = indexAt(getContainer()->toLocal(touch.location)); index && isDragging())
        m_touchedCell = cellAtIndex(*index);
    // The local reference holds the cell even if the delegate makes the table drop it.
    if (const Ref<TableCell> cell = m_touchedCell; cell && m_delegate)
        m_delegate->tableCellHighlight(*this, *cell);
    return true;
}

void TableCore::onTouchMoved(const Touch& touch)
{
    ScrollCore::onTouchMoved(touch);
    if (isTouchMoved())
        dropTouchedCell();
}

void TableCore::onTouchEnded(const Touch& touch)
{
    // Remembered here because the next call clears the member. It is null after a drag, so no tap
    // is reported then.
    const Ref<TableCell> cell = m_touchedCell;
    dropTouchedCell();
    ScrollCore::onTouchEnded(touch);
    if (cell && m_delegate && isOnStage() && isShown() && getViewRect().contains(touch.location))
        m_delegate->tableCellTouched(*this, *cell);
}

void TableCore::onTouchCancelled(const Touch& touch)
{
    dropTouchedCell();
    ScrollCore::onTouchCancelled(touch);
}

void TableCore::onTouchesLost()
{
    dropTouchedCell();
    ScrollCore::onTouchesLost();
}

void TableCore::dropTouchedCell()
{
    // Cleared before the delegate hears of it, so a reload from inside the hook does not
    // unhighlight the cell twice.
    if (const Ref<TableCell> cell = std::exchange(m_touchedCell, nullptr); cell && m_delegate)
        m_delegate->tableCellUnhighlight(*this, *cell);
}

} // namespace wuxia
