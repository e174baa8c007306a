/*
 * Adds refilling in place and clamped offsets to the table, and a variant that moves by pages. The
 * paged table keeps the offset of its resting page in m_pageOffset, apart from the live content
 * offset, so a drag or slide can be measured against it.
 */
#include "toolkit/views/CTableViewControl.h"

#include "base/Check.h"
#include "toolkit/views/ScrollViewEx.h"

namespace wuxia {

CTableViewControl::CTableViewControl(TableSource* source, Size viewSize, Node* container)
    : TableCore(source, viewSize, container)
{
    setSwallowsTouches(true);
}

bool CTableViewControl::getIsNodeVisible(const Node* node) const
{
    return isInView(*this, *node);
}

void CTableViewControl::UpdateCellUsed()
{
    // Loops over a copy, so a hook that changes the used cells cannot upset the iteration.
    for (TableCell* used : std::vector(getUsedCells())) {
        auto* cell = dynamic_cast<CTableViewCell*>(used);
        if (check(cell, "UpdateCellUsed met a cell that is no CTableViewCell") && cell->getTableIndex() >= 0)
            cell->onUpdateViewCell(cell->getTableIndex());
    }
}

void CTableViewControl::restoreOffset(Point offset, bool animated)
{
    setContentOffset(clampedOffset(offset), animated);
}

CTableViewPage::CTableViewPage(TableSource* source, Size viewSize, Node* container)
    : CTableViewControl(source, viewSize, container)
{
    setDirection(ScrollDirection::Horizontal);
}

int CTableViewPage::GetPageIndex() const
{
    const float width = getViewSize().width;
    // Offsets run negative: -1200 in a view 600 wide is page 2.
    return width > 0 ? static_cast<int>(m_pageOffset / -width) : 0;
}

void CTableViewPage::SetPageIndex(int index, bool animated)
{
    SetTableViewOffset(static_cast<float>(-index) * getViewSize().width, animated);
}

void CTableViewPage::SetTableViewOffset(float x, bool animated)
{
    m_pageOffset = x;
    setContentOffset(getPageOffset(), animated);
}

void CTableViewPage::reloadData()
{
    m_pageOffset = 0;
    CTableViewControl::reloadData();
}

void CTableViewPage::reloadDataRevert()
{
    // Read before the reload, which sets the page back to 0.
    const Point offset = getPageOffset();
    reloadData();
    restoreOffset(offset, false);
}

void CTableViewPage::restoreOffset(Point offset, bool animated)
{
    SetTableViewOffset(clampedOffset(offset).x, animated);
}

void CTableViewPage::onTouchCancelled(const Touch& touch)
{
    CTableViewControl::onTouchCancelled(touch);
    restoreOffset(getPageOffset(), true);
}

void CTableViewPage::onDragReleased(const Touch&)
{
    const float x = getContentOffset().x;
    const float step = getScrollStep().x;
    Point target = getPageOffset();
    // Turns only if the last movement still goes the way of the drag. Resting at -600 with a flip
    // distance of 100 and a width of 600, a release at -720 while moving left aims for -1200;
    // while moving right it returns to -600.
    if (step < 0 && x < m_pageOffset - m_flipDistance)
        target.x -= getViewSize().width;
    else if (step > 0 && x > m_pageOffset + m_flipDistance)
        target.x += getViewSize().width;
    restoreOffset(target, true);
}

} // namespace wuxia
