/*
 * Builds a list from its options and serves as the table's source and delegate, passing the
 * table's events on to the cells' hooks. The count lives in m_options, so it is updated there
 * before a reload asks for it. Data changes go through refresh() or the count setters, which end
 * in reloadTableView() or a refill in place.
 */
#include "toolkit/views/CTableViewLayer.h"

namespace wuxia {

namespace {

/// Builds its children anew for each index.
class RebuiltCell : public CTableViewCell {
public:
    explicit RebuiltCell(std::function<void(Node&, int)> fill) : m_fill(std::move(fill)) {}

    void onUpdateViewCell(int index) override
    {
        // A reused cell still has the children of its former index.
        removeAllChildren();
        m_fill(*this, index);
    }

private:
    std::function<void(Node&, int)> m_fill;
};

void tell(TableCell& cell, void (CTableViewCell::*hook)())
{
    // A cell of some other class is passed over silently.
    if (auto* listCell = dynamic_cast<CTableViewCell*>(&cell))
        (listCell->*hook)();
}

} // namespace

CTableViewLayer* listView(ListOptions options)
{
    return create<CTableViewLayer>(std::move(options));
}

CTableViewLayer::~CTableViewLayer()
{
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

void CTableViewLayer::init(Size viewSize, Size cellSize, ScrollDirection direction, int cellNum)
{
    init({.view = viewSize, .cell = cellSize, .direction = direction, .count = cellNum});
}

void CTableViewLayer::init(ListOptions options)
{
    // Stored first, because createTable() and the reload below read from it.
    m_options = std::move(options);
    setContentSize(m_options.view);
    m_table = addChild(createTable(m_options.view));
    m_table->setDirection(m_options.paged ? ScrollDirection::Horizontal : m_options.direction);
    m_table->setVerticalFillOrder(FillOrder::TopDown);
    m_table->setTouchPriority(m_options.priority);
    m_table->setSwallowsTouches(m_options.swallows);
    m_table->setDelegate(this);
    // Comes last, since it asks for cells and needs the direction, fill order and delegate in
    // place.
    m_table->reloadData();
}

CTableViewControl* CTableViewLayer::createTable(Size viewSize)
{
    return m_options.paged ? create<CTableViewPage>(this, viewSize) : create<CTableViewControl>(this, viewSize);
}

CTableViewCell* CTableViewLayer::createCell()
{
    if (m_options.makeCell)
        return m_options.makeCell();
    return m_options.fill ? create<RebuiltCell>(m_options.fill) : create<CTableViewCell>();
}

TableCell* CTableViewLayer::tableCellAtIndex(TableCore& table, int index)
{
    auto* cell = dynamic_cast<CTableViewCell*>(table.dequeueCell());
    if (!cell)
        cell = createCell();
    // The size must be set before the hooks run, as they may place children by it.
    cell->setContentSize(tableCellSizeForIndex(table, index));
    cell->showIndex(index);
    return cell;
}

void CTableViewLayer::refresh(int count, bool keepOffset)
{
    // A changed count has already caused a reload. With the same count, the cells are refilled
    // where they stand, or the list reloads from its start if the offset is not to be kept.
    if (SetTableViewCellNum(count, keepOffset))
        return;
    if (keepOffset)
        UpdateCellUsed();
    else
        reloadTableView(false, false);
}

bool CTableViewLayer::SetTableViewCellNum(int count, bool keepOffset)
{
    if (std::exchange(m_options.count, count) == count)
        return false;
    reloadTableView(false, keepOffset);
    return true;
}

bool CTableViewLayer::AddTableViewCell(int)
{
    return SetTableViewCellNum(m_options.count + 1, true);
}

bool CTableViewLayer::RemoveTableViewCell(int)
{
    SetTableViewCellNum(std::max(0, m_options.count - 1), true);
    return true;
}

void CTableViewLayer::reloadTableView(bool animated, bool keepOffset)
{
    const CTableViewPage* pages = getPageView();
    // For a paged list this is the page it rests on or is sliding to, not a point halfway.
    const Point offset = pages ? pages->getPageOffset() : m_table->getContentOffset();
    // A list that fitted its view stood at its start; its offset would show the end of a longer one.
    const Point lowest = m_table->minContainerOffset();
    const bool fitted = lowest.x >= 0 && lowest.y >= 0;

    // Cells given back by the reload have not scrolled out of view, so the flag withholds their
    // onTableViewRecycle().
    m_reloading = true;
    m_table->reloadData();
    if (keepOffset && !fitted)
        m_table->restoreOffset(offset, animated);
    else
        m_table->stopScrolling();
    m_reloading = false;
}

void CTableViewLayer::scrollToCell(int index, bool animated)
{
    const Point distance = m_options.cell.at({index, index});
    const bool horizontal = m_table->getDirection() == ScrollDirection::Horizontal;
    m_table->stopScrolling();
    // The top of a vertical list is its lowest offset, so index 3 with cells 80 high lies 240
    // above that; a horizontal list with cells 80 wide goes to -240. restoreOffset() clamps both.
    m_table->restoreOffset(horizontal ? Point{-distance.x, 0} : Point{0, m_table->minContainerOffset().y + distance.y},
                           animated);
}

void CTableViewLayer::tableCellHighlight(TableCore&, TableCell& cell)
{
    if (isVisible())
        tell(cell, &CTableViewCell::onTouchViewCell);
}

void CTableViewLayer::tableCellUnhighlight(TableCore&, TableCell& cell)
{
    if (isVisible())
        tell(cell, &CTableViewCell::onLostTouchViewCell);
}

void CTableViewLayer::tableCellTouched(TableCore&, TableCell& cell)
{
    // Read before the hook, which may reload the list and give this cell another index.
    const int index = cell.getTableIndex();
    tell(cell, &CTableViewCell::onSelectViewCell);
    if (m_options.onTap)
        m_options.onTap(index);
}

void CTableViewLayer::tableCellWillRecycle(TableCore&, TableCell& cell)
{
    if (!m_reloading)
        tell(cell, &CTableViewCell::onTableViewRecycle);
}

} // namespace wuxia
