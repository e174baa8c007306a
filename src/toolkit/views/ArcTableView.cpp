/*
 * Lays equal cells along an arc by giving them a height that depends on their distance from the
 * middle of the view. That height changes with the scroll offset, so cells are placed again after
 * a scroll step as well as while a glide runs. An insertion reloads first and then starts a glide;
 * a removal starts the glide and leaves the reload to its caller. Either way m_glide holds the
 * shifts from the final places, and update() shrinks them to zero.
 */
#include "toolkit/views/ArcTableView.h"

#include "base/Log.h"

namespace wuxia {

namespace {

constexpr float kValleyRadius = 1100;
constexpr float kHillRadius = 1800;
constexpr float kHillHeight = 35;

/// Up to this many cells, an insertion moves both sides apart; with more, the strip slides to it first.
constexpr int kFewCells = 5;
constexpr float kSlideSeconds = 0.2f;
constexpr float kGlideCellsPerSecond = 2;

// Stops at zero instead of overshooting: -10 with a step of 3 gives -7, and with a step of 12
// gives -0, which still compares equal to 0.
float towardsZero(float value, float step)
{
    return std::copysign(std::max(0.f, std::abs(value) - step), value);
}

} // namespace

ArcTableView::ArcTableView(ArcTableViewDataSource* source, Size viewSize, ArcTableViewType type, int visibleCount)
    : ArcScrolling(source, viewSize), m_type(type), m_visibleCount(visibleCount)
{
    setDirection(ScrollDirection::Horizontal);
}

std::vector<float> ArcTableView::measureCells(int count)
{
    if (count == 0)
        return {0};
    m_cellSize = getDataSource()->tableCellSizeForIndex(*this, 0);
    const float width = m_cellSize.width;
    // A strip that fills the view gets an empty margin one cell wide before cell 0. In a view 960
    // wide with cells of 128, five cells start at (960 - 640) / 2 = 160, while eight need 1024 and
    // start at 128.
    std::vector<float> starts{fillsView(count) ? width : (getViewSize().width - count * width) / 2};
    for (int index = 0; index < count; ++index)
        starts.push_back(starts.back() + width);
    return starts;
}

float ArcTableView::contentLength(float cellsEnd) const
{
    // Adds the matching margin at the far end. startOffset() then hides the leading one, so the
    // strip opens with cell 0 at the left edge.
    return fillsView(getCellCount()) ? cellsEnd + m_cellSize.width : cellsEnd;
}

Point ArcTableView::startOffset() const
{
    return {fillsView(getCellCount()) ? -m_cellSize.width : 0, 0};
}

float ArcTableView::offsetYFromIndex(float x) const
{
    const bool valley = m_type == ArcTableViewType::Valley;
    const float radius = valley ? kValleyRadius : kHillRadius;
    // Zero when the cell is centred in the view, whatever the scroll offset; x is the cell's left
    // edge inside the container.
    const float fromMiddle = (getViewSize().width - m_cellSize.width) / 2 - (x + getContentOffset().x);
    // Depth of a circle's arc at that distance: 0 in the middle, about 82 for a distance of 416 on
    // the valley's radius. The clamp keeps the root from becoming NaN for cells further out than
    // the radius.
    const float rise = radius - std::sqrt(std::max(0.f, radius * radius - fromMiddle * fromMiddle));
    return valley ? rise : kHillHeight - rise;
}

Point ArcTableView::cellPosition(int index)
{
    float x = getCellStart(index);
    // The height below is taken from the shifted x, so a gliding cell follows the arc instead of a
    // straight line.
    if (m_glide)
        x += index < m_glide->index ? m_glide->shiftBefore : m_glide->shiftAfter;
    const float y = offsetYFromIndex(x);
    return {x, getVerticalFillOrder() == FillOrder::TopDown ? getHeight() - y - m_cellSize.height : y};
}

void ArcTableView::onScrolled()
{
    // The source may style a cell by where it stands, so the cells that stay in view are filled again too.
    const IndexRange staying = visibleRange();
    for (int index = staying.first; index <= staying.last; ++index)
        updateCellAtIndex(index);
    ArcScrolling::onScrolled();
    // The offset has changed, and with it the arc height of cells whose index and x stay the same.
    placeCells();
}

void ArcTableView::placeCells()
{
    for (TableCell* cell : getUsedCells()) {
        const int index = cell->getTableIndex();
        cell->setPosition(cellPosition(index));
        // The new cell stays hidden while its neighbours part, and appears once m_glide is
        // cleared.
        cell->setVisible(!(m_glide && m_glide->inserting && index == m_glide->index));
    }
}

ArcTableView::IndexRange ArcTableView::getVisitIndex() const
{
    // An empty table gives {0, -1}, a range that loops skip.
    return getCellCount() <= kFewCells ? IndexRange{0, getCellCount() - 1} : visibleRange();
}

bool ArcTableView::onTouchBegan(const Touch& touch)
{
    return isShown() && !isAnimated() && getViewRect().contains(touch.location) && canTouchCell(touch) &&
           ArcScrolling::onTouchBegan(touch);
}

bool ArcTableView::canTouchCell(const Touch& touch) const
{
    const Point point = getContainer()->toLocal(touch.location);
    const std::optional<int> index = indexAt(point);
    if (!index) {
        debugLog("ArcTableView::canTouchCell can't find index");
        return false;
    }
    const TableCell* cell = cellAtIndex(*index);
    if (!cell) {
        debugLog("ArcTableView::canTouchCell can't find cell");
        return false;
    }
    // Both the point and the cell's position are in container coordinates, so a touch above or
    // below the raised cell is refused.
    return Rect(cell->getPosition(), m_cellSize).contains(point);
}

void ArcTableView::reloadKeepingOffset()
{
    const Point offset = getContentOffset();
    reloadData();
    setContentOffset(offset);
}

void ArcTableView::insertCellAtIndex(int index)
{
    if (index >= 0 && index < getDataSource()->numberOfCellsInTableView(*this))
        reloadKeepingOffset();
}

void ArcTableView::reloadForInsert(int index)
{
    reloadKeepingOffset();
    const int count = getCellCount();
    if (count <= kFewCells)
        return performedInsertAnimate(index);

    const auto [first, last] = getVisitIndex();
    // Whole cells to scroll by, negative towards the end. With ten cells, an insertion at index 8
    // or 9 gives 5 - 10 = -5; one at index 5 with 2 to 8 in view gives 3 - 5 = -2; index 0 or 1
    // returns to the start.
    const int cells = index >= count - 2 ? kFewCells - count : index > 1 ? (last - first) / 2 - index : 0;
    setContentOffsetInDuration({cells * m_cellSize.width, 0}, kSlideSeconds);
    m_slidingToInsert = true;
    // A timer of its own: a reload cuts the slide short, and the strip must not stay locked then.
    scheduleOnce("insert", kSlideSeconds, [this, index] {
        debugLog("ArcTableView::stoppedAnimateScroll");
        m_slidingToInsert = false;
        performedInsertAnimate(index);
    });
}

void ArcTableView::performedInsertAnimate(int index)
{
    const float half = m_cellSize.width / 2;
    const bool few = getCellCount() <= kFewCells;
    // The reload has already put cells in their final places, so the shifts lead back to the old
    // ones. A centred strip grows by half a cell to both sides: with cells of 128, +64 before the
    // index and -64 from it on. In a longer strip only the later cells move, by a full width.
    startCellGlide(
        {.index = index, .inserting = true, .shiftBefore = few ? half : 0, .shiftAfter = few ? -half : -2 * half});
}

bool ArcTableView::removeCellAtIndex(int index)
{
    if (!cellAtIndex(index))
        return false;
    debugLog("removeCellAtIndex:%d", index);
    const float half = m_cellSize.width / 2;
    // The table still counts the cell that is going, so this must run before the reload. After it,
    // the glide's index belongs to the cell that followed the removed one.
    const int remaining = getCellCount() - 1;
    startCellGlide({.index = index,
                    .inserting = false,
                    .shiftBefore = remaining < m_visibleCount ? -half : 0,
                    .shiftAfter = index < remaining ? half : 0});
    return true;
}

void ArcTableView::startCellGlide(const Glide& glide)
{
    m_glide = glide;
    placeCells();
    scheduleUpdate();
}

void ArcTableView::update(float dt)
{
    if (!m_glide)
        return;
    // Two cell widths a second, whatever the frame rate: a shift of half a cell closes in a
    // quarter of a second.
    const float step = kGlideCellsPerSecond * m_cellSize.width * dt;
    m_glide->shiftBefore = towardsZero(m_glide->shiftBefore, step);
    m_glide->shiftAfter = towardsZero(m_glide->shiftAfter, step);
    if (m_glide->shiftBefore == 0 && m_glide->shiftAfter == 0) {
        unscheduleUpdate();
        // The glide is cleared before the follow-up runs, so cells placed from there on stand
        // unshifted and isAnimated() no longer reports it.
        if (!std::exchange(m_glide, std::nullopt)->inserting)
            removeRebuildViewSize();
    }
    placeCells();
}

void ArcTableView::removeRebuildViewSize()
{
    const int count = getCellCount();
    if (count < m_visibleCount)
        reloadData();
    if (count <= m_visibleCount && getContentOffset().x != 0)
        setContentOffset({}, true);

    const auto [first, last] = getVisitIndex();
    if (count > kFewCells && first >= count - kFewCells) {
        // Near the end, the strip slides so that five cells remain to be seen. With ten cells and
        // 6 to 9 in view, only four show, so it steps back to a lead of 5.
        const int leading = last - first + 1 < kFewCells ? first - 1 : first;
        setContentOffset({-leading * m_cellSize.width, 0}, true);
    }
}

} // namespace wuxia
