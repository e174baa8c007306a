#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

enum class ScrollDirection { Horizontal, Vertical, Both };

/// How far, in one move event, a finger must go to start a drag.
inline constexpr float kDragThresholdInches = 7.f / 160;

/// The mechanics of every scrolling view: a container that is dragged under a clipping window, glides on and springs
/// back. The offset is the container's position: (0, 0) shows its bottom-left corner, and it falls from there.
///
/// A child added to the view goes into the container, anchored at its bottom-left corner. The view takes touches
/// while it is shown, at priority 0 and without swallowing them.
class ScrollCore : public Layer {
public:
    /// Without a container it makes a plain one of the view's size.
    explicit ScrollCore(Size viewSize, Node* container = nullptr);

    Node* getContainer() const { return m_container; }
    /// Removes all children of the view, the old container among them.
    void setContainer(Node* container);
    /// A child of the view itself, which does not scroll.
    void addFixedChild(Node* child, int z = 0) { Node::attachChild(child, z, kNoTag); }

    Size getViewSize() const { return Node::getContentSize(); }
    void setViewSize(Size size) { Node::setContentSize(size); }
    /// The window in world space.
    Rect getViewRect() const { return getWorldBounds(); }
    /// The container's size.
    Size getContentSize() const override { return m_container->getContentSize(); }
    void setContentSize(Size size) override { m_container->setContentSize(size); }

    ScrollDirection getDirection() const { return m_direction; }
    virtual void setDirection(ScrollDirection direction) { m_direction = direction; }
    /// Whether the content can be pulled past its ends. On at first.
    bool isBounceable() const { return m_bounceable; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isClipping() const { return m_clipping; }
    void setClipping(bool clipping) { m_clipping = clipping; }

    Point getContentOffset() const { return m_container->getPosition(); }
    /// Not clamped while the view is bounceable. Dragging and gliding do not come through here; see onScrolled().
    virtual void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds, std::function<void()> onArrival = {});
    /// The lowest offset shows the top-right corner; it is positive where the content is smaller than the view.
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }
    /// The nearest resting offset on the scrolling axes. Content smaller than the view rests at the top left.
    Point clampedOffset(Point offset) const;
    /// Brings content that lies past an end back to it.
    void relocateContainer(bool animated);
    /// Ends a glide or an animated move where it is.
    void stopScrolling();

    /// Called after every change of the offset.
    void setOnScroll(std::function<void()> callback) { m_onScroll = std::move(callback); }

    /// Exactly one finger is down on the view.
    bool isDragging() const { return m_dragging; }
    /// That finger has passed the drag threshold.
    bool isTouchMoved() const { return m_touchMoved; }
    bool isScrollingByItself() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// After every change of the offset; calls the setOnScroll callback.
    virtual void onScrolled();
    /// The finger that dragged the content was lifted; starts the glide.
    virtual void onDragReleased(const Touch& touch);
    /// An animated move or a spring-back has reached its offset.
    virtual void stoppedAnimatedScroll() {}
    /// Glides on at the speed of the last drag step, and then springs back.
    void startGlide();

    /// The last drag step, and then the speed of the glide in points per frame.
    Point getScrollStep() const { return m_step; }
    std::size_t getTouchCount() const { return m_touchIds.size(); }
    /// The offsets at which a glide stops: a fifth of the view past the ends when bounceable.
    Point minInset() const { return minContainerOffset() - overscroll(); }
    Point maxInset() const { return maxContainerOffset() + overscroll(); }

    void attachChild(Node* child, int z, int tag) override;
    void drawTree(Renderer& renderer, const Affine& toWorld) override;
    void onTouchesLost() override;

private:
    void moveContainer(Point offset);
    void animateTo(std::string_view timer, Point offset, float seconds, std::function<void()> onArrival);
    void glide();
    void forgetTouch(int id);
    bool isTracking(int id) const;
    Point alongAxes(Point step) const;
    Point overscroll() const;

    Ref<Node> m_container;
    std::function<void()> m_onScroll;
    ScrollDirection m_direction = ScrollDirection::Both;
    std::vector<int> m_touchIds;
    Point m_touchPoint;
    Point m_step;
    bool m_dragging = false;
    bool m_touchMoved = false;
    bool m_mayBeAdrift = false;
    bool m_bounceable = true;
    bool m_clipping = true;
};

} // namespace wuxia
