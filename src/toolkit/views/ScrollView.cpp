/*
 * Adds row layout, hiding of nodes out of view and settling on cell or page boundaries to the
 * scroll view. A released touch sets a flag, at once for pages and after a short delay for cells;
 * update then asks dueSnapTarget for a boundary each frame, and startSnap has a timer call
 * stepSnap until the content arrives. A new touch or a call to this class's setContentOffset drops
 * the flags and the timer. Offsets run from a negative minimum up to 0, which is the left end but
 * the bottom one.
 */
#include "toolkit/views/ScrollView.h"

#include "engine/ui/Menu.h"

namespace wuxia {

namespace {

constexpr float kSnapDelaySeconds = 0.02f;
constexpr std::string_view kSnapDelayTimer = "ScrollView::snapDelay";
constexpr std::string_view kSnapTimer = "ScrollView::snap";
/// A snap to a cell moves its speed this often; one to a page moves it every frame.
constexpr float kCellSnapInterval = 1.f / 60;

} // namespace

float nearestBoundary(float offset, float width)
{
    if (width <= 0)
        return offset;
    // trunc rounds towards 0, so for width 100 an offset of -130 lies between -100 and -200 and
    // gives -100; -150 is a tie and gives -200.
    const float upper = std::trunc(offset / width) * width;
    const float lower = upper - width;
    return std::abs(upper - offset) < std::abs(lower - offset) ? upper : lower;
}

ScrollView::ScrollView(Size viewSize, Node* container) : CScrollViewControl(viewSize, container)
{
    scheduleUpdate();
}

ScrollView::ScrollView(Size viewSize, ScrollDirection direction, int touchPriority) : ScrollView(viewSize)
{
    setDirection(direction);
    setTouchPriority(touchPriority);
}

void ScrollView::setRows(const std::vector<Node*>& rows, float gap)
{
    const bool horizontal = getDirection() == ScrollDirection::Horizontal;
    // Starting at -gap leaves no gap after the last row: heights 50 and 70 with a gap of 10 make
    // 130. The first row then stands at 130 - 0 - 50 = 80, the second at 0.
    float length = rows.empty() ? 0 : -gap;
    for (const Node* row : rows) {
        // A row may be one of the old ones, which only the container holds.
        keepForThisFrame(row);
        length += (horizontal ? row->getWidth() : row->getHeight()) + gap;
    }
    getContainer()->removeAllChildren();
    setContentSize(horizontal ? Size{length, getViewSize().height} : Size{getViewSize().width, length});

    float start = 0;
    for (Node* row : rows) {
        addChild(row)->setPosition(horizontal ? Point{start, 0} : Point{0, length - start - row->getHeight()});
        start += (horizontal ? row->getWidth() : row->getHeight()) + gap;
    }
    stopScrolling();
    scrollToStart();
}

void ScrollView::scrollToStart(bool animated)
{
    setContentOffset({0, getDirection() == ScrollDirection::Horizontal ? 0 : minContainerOffset().y}, animated);
}

void ScrollView::setContentOffset(Point offset, bool animated)
{
    // Ends any snap under way, which is why stepSnap makes its intermediate moves through the base
    // class.
    unschedule(kSnapTimer);
    m_maySnap = m_pagePending = false;
    CScrollViewControl::setContentOffset(offset, animated);
}

void ScrollView::setSwallow(bool swallows)
{
    setSwallowsTouches(swallows);
    setTouchEnabled(false);
    setTouchEnabled(true);
}

void ScrollView::setAutoAdapt(bool snaps, float width)
{
    m_snapsToCells = snaps;
    m_snapWidth = width;
}

void ScrollView::setPageAdapt(bool snaps, float width)
{
    // Shares m_snapWidth with setAutoAdapt, so the later call sets the width for both. With both
    // modes on, the page rules decide.
    m_snapsToPages = snaps;
    m_snapWidth = width;
}

void ScrollView::setAdaptToCellNum(int cell, bool animated, float speed)
{
    if (getDirection() == ScrollDirection::Both)
        return;
    if (speed != 0)
        m_currentSnapSpeed = speed;
    // Cell 3 at width 120 is offset -360. In a vertical view that counts from the bottom, where
    // the offset is 0.
    const float target = static_cast<float>(-cell) * m_snapWidth;
    if (animated)
        startSnap(target, kCellSnapInterval);
    else
        setContentOffset(offsetAt(target));
}

ScrollState ScrollView::getVScrollViewState(const ScrollCore* view)
{
    // With a window of 400 and content of 1000, -600 is the start and 0 the end. The comparisons
    // take in a pull past either.
    const float top = view->getViewSize().height - view->getHeight();
    const float y = view->getContentOffset().y;
    if (top >= 0)
        return ScrollState::Fits;
    if (y >= 0)
        return ScrollState::AtEnd;
    return y <= top ? ScrollState::AtStart : ScrollState::Between;
}

ScrollState ScrollView::getHScrollViewState(const ScrollCore* view)
{
    const float right = view->getViewSize().width - view->getWidth();
    const float x = view->getContentOffset().x;
    if (right >= 0)
        return ScrollState::Fits;
    if (x <= right)
        return ScrollState::AtEnd;
    return x >= 0 ? ScrollState::AtStart : ScrollState::Between;
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!CScrollViewControl::onTouchBegan(touch))
        return false;
    unschedule(kSnapTimer);
    unschedule(kSnapDelayTimer);
    m_maySnap = m_pagePending = false;
    m_touchStartOffset = axisOffset();
    return true;
}

void ScrollView::onTouchEnded(const Touch& touch)
{
    CScrollViewControl::onTouchEnded(touch);
    scheduleOnce(kSnapDelayTimer, kSnapDelaySeconds, [this] { setNeedToAdapt(); });
    // Set after the base call, so a setContentOffset made there cannot clear it.
    m_pagePending = m_snapsToPages;
}

void ScrollView::update(float)
{
    if (!isShown())
        return;
    if (m_hidesInvisibleNodes)
        hideInvisibleNodes();

    const bool waitsToSnap = (m_snapsToCells && m_maySnap) || (m_snapsToPages && m_pagePending);
    if (!waitsToSnap || getDirection() == ScrollDirection::Both || isScheduled(kSnapTimer))
        return;
    // Clamped because the nearest multiple may lie beyond the end of the content.
    if (const auto target = dueSnapTarget())
        startSnap(along(clampedOffset(offsetAt(*target))), m_snapsToPages ? 0 : kCellSnapInterval);
    m_lastOffset = axisOffset();
}

void ScrollView::hideInvisibleNodes()
{
    for (Node* child : getContainer()->getChildren()) {
        // A menu's own box is the window's size at the origin, and says nothing of where its items are.
        if (!dynamic_cast<Menu*>(child)) {
            child->setVisible(isInView(*this, *child));
            continue;
        }
        for (Node* item : child->getChildren())
            item->setVisible(isInView(*this, *item));
    }
}

std::optional<float> ScrollView::dueSnapTarget() const
{
    const float offset = axisOffset();
    const bool stopped = std::abs(offset - m_lastOffset) < m_stopSpeed;
    const float nearest = nearestBoundary(offset, m_snapWidth);
    if (!m_snapsToPages)
        return stopped ? std::optional(nearest) : std::nullopt;

    // A page turns without waiting for the glide to stop once the content is more than half a page
    // from where the touch began.
    if (!stopped && std::abs(offset - m_touchStartOffset) <= m_snapWidth / 2)
        return std::nullopt;
    const float startPage = nearestBoundary(m_touchStartOffset, m_snapWidth);
    // With pages of 600 and a touch that began at 0, an offset of -1300 has -1200 as its nearest
    // boundary but is held to -600.
    return std::min(std::max(nearest, startPage - m_snapWidth), startPage + m_snapWidth);
}

void ScrollView::startSnap(float target, float interval)
{
    stopScrolling();
    schedule(kSnapTimer, interval, [this, target] { stepSnap(target); });
}

void ScrollView::stepSnap(float target)
{
    const float remaining = target - axisOffset();
    // At speed 2 and target -100, -95 goes to -97 and -99; the last 1 is within a step, so the
    // target is set exactly. A speed of 0 or less jumps there at once.
    if (m_currentSnapSpeed > 0 && std::abs(remaining) > m_currentSnapSpeed)
        return CScrollViewControl::setContentOffset(
            offsetAt(axisOffset() + std::copysign(m_currentSnapSpeed, remaining)));
    m_currentSnapSpeed = m_snapSpeed;
    // A delay still pending from the touch would set m_maySnap again after the arrival.
    unschedule(kSnapDelayTimer);
    setContentOffset(offsetAt(target));
}

float ScrollView::along(Point offset) const
{
    return getDirection() == ScrollDirection::Horizontal ? offset.x : offset.y;
}

Point ScrollView::offsetAt(float axisOffset) const
{
    const Point offset = getContentOffset();
    return getDirection() == ScrollDirection::Horizontal ? Point{axisOffset, offset.y} : Point{offset.x, axisOffset};
}

} // namespace wuxia
