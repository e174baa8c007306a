/*
 * Scrolls by moving a container inside a fixed window. A touch becomes a drag past a threshold,
 * its release starts a glide, and a glide that slows down or meets a limit ends in a spring-back
 * to the resting range. Glide, animated move and spring-back run on three named timers, whose
 * presence is the record of what is in motion. Changes of offset go through moveContainer(), which
 * clamps if needed and notifies.
 */
#include "engine/ui/ScrollCore.h"

#include "engine/draw/Renderer.h"
#include "engine/graph/Scheduler.h"
#include "engine/graph/Touch.h"

namespace wuxia {

namespace {

constexpr float kAnimationSeconds = 0.15f;
constexpr float kGlideDecay = 0.95f;
constexpr float kGlideStopSpeed = 1;
constexpr float kOverscrollFraction = 0.2f;

constexpr std::string_view kGlideTimer = "ScrollCore::glide";
constexpr std::string_view kMoveTimer = "ScrollCore::move";
constexpr std::string_view kSpringTimer = "ScrollCore::spring";

} // namespace

ScrollCore::ScrollCore(Size viewSize, Node* container)
{
    // Sets the view's own size; setContentSize() would reach for the container, which does not
    // exist yet.
    setViewSize(viewSize);
    setContainer(container ? container : makeRef<Node>(viewSize).get());
    m_container->setPosition(0, 0);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ScrollCore::setContainer(Node* container)
{
    if (!container || container == m_container)
        return;
    // Taken before the children are removed, so a new container that is already among them
    // survives.
    m_container = container;
    removeAllChildren();
    container->setIgnoresAnchorForPosition(false);
    container->setAnchor(kBottomLeft);
    Node::attachChild(container, container->getZ(), container->getTag());
}

void ScrollCore::attachChild(Node* child, int z, int tag)
{
    if (child) {
        child->setIgnoresAnchorForPosition(false);
        child->setAnchor(kBottomLeft);
    }
    // The container itself comes here when it is put back after a removeAllChildren().
    if (child == m_container)
        Node::attachChild(child, z, tag);
    else
        m_container->addChild(child, z, tag);
}

void ScrollCore::drawTree(Renderer& renderer, const Affine& toWorld)
{
    if (!m_clipping)
        return Node::drawTree(renderer, toWorld);
    // Uses the view's size, since getContentSize() gives the container's. Each push needs its pop.
    renderer.pushScissor(toWorld.bounds({{}, getViewSize()}));
    Node::drawTree(renderer, toWorld);
    renderer.popScissor();
}

Point ScrollCore::minContainerOffset() const
{
    // A view 100 wide over content 150 wide at scale 2 gives 100 - 300 = -200.
    const Size content = getContentSize();
    return {getViewSize().width - content.width * m_container->getScaleX(),
            getViewSize().height - content.height * m_container->getScaleY()};
}

Point ScrollCore::clampedOffset(Point offset) const
{
    const Point low = minContainerOffset();
    const Point high = maxContainerOffset();
    // The order of min and max decides where small content rests: here high wins, which is the
    // left edge.
    if (m_direction != ScrollDirection::Vertical)
        offset.x = std::min(std::max(offset.x, low.x), high.x);
    // Here low wins: content 60 high in a view of 100 has low 40 and high 0, and rests at 40, the
    // top.
    if (m_direction != ScrollDirection::Horizontal)
        offset.y = std::max(std::min(offset.y, high.y), low.y);
    return offset;
}

Point ScrollCore::overscroll() const
{
    return m_bounceable ? getViewSize().at({kOverscrollFraction, kOverscrollFraction}) : Point{};
}

Point ScrollCore::alongAxes(Point step) const
{
    return {m_direction == ScrollDirection::Vertical ? 0 : step.x,
            m_direction == ScrollDirection::Horizontal ? 0 : step.y};
}

void ScrollCore::setContentOffset(Point offset, bool animated)
{
    if (animated)
        return setContentOffsetInDuration(offset, kAnimationSeconds);
    // A running glide is left alone and carries on from the new offset.
    unschedule(kMoveTimer);
    // A spring-back starts afresh from wherever this and any further offsets of the frame leave the content.
    if (isScheduled(kSpringTimer))
        scheduleOnce(kSpringTimer, 0, [this] { relocateContainer(true); });
    moveContainer(offset);
}

void ScrollCore::setContentOffsetInDuration(Point offset, float seconds, std::function<void()> onArrival)
{
    animateTo(kMoveTimer, offset, seconds, std::move(onArrival));
}

void ScrollCore::relocateContainer(bool animated)
{
    const Point resting = clampedOffset(getContentOffset());
    if (resting == getContentOffset())
        return;
    if (animated)
        animateTo(kSpringTimer, resting, kAnimationSeconds, {});
    else
        moveContainer(resting);
}

void ScrollCore::animateTo(std::string_view timer, Point offset, float seconds, std::function<void()> onArrival)
{
    // Only one of the three motions may drive the container.
    stopScrolling();
    schedule(timer, 0, [=, this, from = getContentOffset(), time = RunningTime()](float dt) mutable {
        time.advance(dt);
        if (!time.hasReached(seconds))
            return moveContainer(from + (offset - from) * static_cast<float>(time.seconds() / seconds));
        // Unscheduled before the callbacks, so that a move they start under the same name is not
        // cancelled here.
        unschedule(timer);
        moveContainer(offset);
        stoppedAnimatedScroll();
        if (onArrival)
            onArrival();
    });
}

void ScrollCore::stopScrolling()
{
    for (const std::string_view timer : {kGlideTimer, kMoveTimer, kSpringTimer})
        unschedule(timer);
}

bool ScrollCore::isScrollingByItself() const
{
    return isScheduled(kGlideTimer) || isScheduled(kMoveTimer) || isScheduled(kSpringTimer);
}

void ScrollCore::moveContainer(Point offset)
{
    m_container->setPosition(m_bounceable ? offset : clampedOffset(offset));
    onScrolled();
}

void ScrollCore::onScrolled()
{
    if (m_onScroll)
        m_onScroll();
}

bool ScrollCore::onTouchBegan(const Touch& touch)
{
    if (!isShown() || m_touchMoved || m_touchIds.size() >= 2 || !getViewRect().contains(touch.location))
        return false;
    m_touchIds.push_back(touch.id);
    // A second finger ends dragging, and it does not resume until all fingers are up and one comes
    // down anew.
    m_dragging = m_touchIds.size() == 1;
    m_touchPoint = m_dragging ? toLocal(touch.location) : m_touchPoint;
    m_step = {};
    // A touch stops a glide but lets a spring-back run until the drag threshold is passed.
    m_mayBeAdrift |= isScheduled(kGlideTimer) || isScheduled(kSpringTimer);
    unschedule(kGlideTimer);
    return true;
}

void ScrollCore::onTouchMoved(const Touch& touch)
{
    if (!m_dragging || !isTracking(touch.id) || !isShown())
        return;
    const Point point = toLocal(touch.location);
    Point step = alongAxes(point - m_touchPoint);
    // Until the threshold is passed m_touchPoint stays where the finger came down, so slow moves
    // add up.
    if (!m_touchMoved) {
        if (pointsToInches(step.length()) < kDragThresholdInches)
            return;
        // The threshold distance is swallowed, so the content does not jump when the drag starts.
        step = {};
        m_touchMoved = m_mayBeAdrift = true;
        stopScrolling();
    }
    // Updated outside the window too, so that coming back in causes no leap.
    m_touchPoint = point;
    if (getViewRect().contains(touch.location)) {
        m_step = step;
        moveContainer(getContentOffset() + step);
    }
}

void ScrollCore::onTouchEnded(const Touch& touch)
{
    if (!isTracking(touch.id))
        return;
    // Worked out before forgetTouch() clears the flags it reads.
    const bool released = m_dragging && m_touchMoved && isShown();
    // After a real release onDragReleased() alone has to bring the content back; otherwise
    // forgetTouch() would spring it back before the glide.
    m_mayBeAdrift &= !released;
    forgetTouch(touch.id);
    if (released)
        onDragReleased(touch);
}

void ScrollCore::onTouchCancelled(const Touch& touch)
{
    forgetTouch(touch.id);
}

void ScrollCore::onTouchesLost()
{
    while (!m_touchIds.empty())
        forgetTouch(m_touchIds.back());
}

bool ScrollCore::isTracking(int id) const
{
    return std::ranges::count(m_touchIds, id) > 0;
}

void ScrollCore::forgetTouch(int id)
{
    std::erase(m_touchIds, id);
    if (!m_touchIds.empty())
        return;
    m_dragging = m_touchMoved = false;
    // The finger may have caught a glide past an end, or dragged there and never been released.
    if (std::exchange(m_mayBeAdrift, false) && !isScrollingByItself())
        relocateContainer(true);
}

void ScrollCore::onDragReleased(const Touch&)
{
    startGlide();
}

void ScrollCore::startGlide()
{
    schedule(kGlideTimer, 0, [this] { glide(); });
}

void ScrollCore::glide()
{
    // The step shrinks by 5% a frame: from 10 points it takes 45 frames to fall to 1, unless a
    // limit comes first.
    const Point offset = getContentOffset() + m_step;
    m_step = m_step * kGlideDecay;

    const Point low = minInset();
    const Point high = maxInset();
    const bool slow = std::abs(m_step.x) <= kGlideStopSpeed && std::abs(m_step.y) <= kGlideStopSpeed;
    const bool atLimit = (m_direction != ScrollDirection::Vertical && (offset.x <= low.x || offset.x >= high.x)) ||
                         (m_direction != ScrollDirection::Horizontal && (offset.y <= low.y || offset.y >= high.y));
    moveContainer(offset);
    // The scroll callback may have ended the glide during the move, in which case no spring-back
    // is wanted.
    if ((slow || atLimit) && isScheduled(kGlideTimer)) {
        unschedule(kGlideTimer);
        relocateContainer(true);
    }
}

} // namespace wuxia
