#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/Notification.h"
#include "engine/Ref.h"
#include "engine/graph/Touch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace wuxia {

class Action;
class ActionManager;
class Renderer;
class Scheduler;

inline constexpr int kNoTag = -1;

/// An optional point that can be written as `{12, 14}`.
struct OptionalPoint : std::optional<Point> {
    constexpr OptionalPoint() = default;
    constexpr OptionalPoint(Point point) : std::optional<Point>(point) {}
    constexpr OptionalPoint(Arithmetic auto x, Arithmetic auto y) : OptionalPoint(Point{x, y}) {}
};

/// Where Node::add puts a child. What is left out stays as the child has it.
struct Placement {
    OptionalPoint at;
    OptionalPoint anchor;
    std::optional<int> z;
    std::optional<int> tag;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<bool> visible;
};

/// An element of the scene graph. Make one with `create<T>(...)` and hand it to a parent, which then owns it.
///
/// A constructor may add children, run actions, schedule timers and enable touches: all of that waits until the
/// node is on stage, that is, in the running scene. During any callback from the engine the node and its ancestors
/// stay alive, whatever the callback removes.
class Node : public RefCounted {
public:
    Node();
    explicit Node(Size size);
    ~Node() override;

    // Placement

    /// Where the anchor lies, measured from the parent's bottom-left corner.
    Point getPosition() const { return m_position; }
    virtual void setPosition(Point position);
    void setPosition(float x, float y) { setPosition(Point{x, y}); }
    void setX(float x) { setPosition(Point{x, m_position.y}); }
    void setY(float y) { setPosition(Point{m_position.x, y}); }

    /// The point, in fractions of the content size, that the node is placed by and that it scales and turns about.
    Point getAnchor() const { return m_anchor; }
    void setAnchor(Point anchor);
    /// When on, as for layers and menus, the position names the bottom-left corner whatever the anchor.
    bool ignoresAnchorForPosition() const { return m_ignoresAnchor; }
    void setIgnoresAnchorForPosition(bool ignores);

    virtual Size getContentSize() const { return m_size; }
    virtual void setContentSize(Size size);
    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }

    /// Degrees, clockwise.
    float getRotation() const { return m_rotation; }
    void setRotation(float degrees);
    /// A further transform about the anchor, applied before scale and rotation: a skew, or a turn in depth.
    void setDistortion(const Affine& distortion);

    const Affine& toParentTransform() const;
    Affine toWorldTransform() const;
    /// From this node's space, where (0, 0) is its bottom-left corner, to world space; and back.
    Point toWorld(Point local) const { return toWorldTransform() * local; }
    Point toLocal(Point world) const { return toWorldTransform().inverse() * world; }
    Point getWorldPosition() const { return m_parent ? m_parent->toWorld(m_position) : m_position; }
    /// The upright box around the node in its parent's space, and in world space.
    Rect getBounds() const { return toParentTransform().bounds({{}, m_size}); }
    Rect getWorldBounds() const { return toWorldTransform().bounds({{}, m_size}); }
    bool containsWorldPoint(Point world) const { return Rect({}, m_size).contains(toLocal(world)); }

    // The tree

    /// Returns the child. Without a z or a tag the child keeps its own (0 and kNoTag when new).
    template <class T>
    T* addChild(T* child, int z, int tag)
    {
        attachChild(child, z, tag);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z)
    {
        return addChild(child, z, child ? static_cast<Node*>(child)->m_tag : kNoTag);
    }
    template <class T>
    T* addChild(T* child)
    {
        return addChild(child, child ? static_cast<Node*>(child)->m_z : 0);
    }
    template <class T>
    T* addChild(const Ref<T>& child, std::integral auto... zAndTag)
    {
        return addChild(child.get(), zAndTag...);
    }

    /// Adds and places a child in one statement: `add(icon, {.at = {12, 14}, .anchor = kLeft, .z = 1})`.
    template <class T>
    T* add(T* child, const Placement& placement = {})
    {
        attachPlaced(child, placement);
        return child;
    }

    /// Removing destroys a node that nothing else holds. Clean-up drops its actions and timers and its descendants'.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    Node* getParent() const { return m_parent; }
    /// In drawing order. Loop over a copy if the loop adds or removes children.
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    /// The first direct child with that tag; null when there is none or it is no T.
    template <class T = Node>
    T* findChild(int tag) const
    {
        for (Node* child : m_children)
            if (child->m_tag == tag)
                return dynamic_cast<T*>(child);
        return nullptr;
    }
    /// The nearest ancestor that is a T, or null.
    template <class T>
    T* findAncestor() const
    {
        for (Node* node = m_parent; node; node = node->m_parent)
            if (auto* match = dynamic_cast<T*>(node))
                return match;
        return nullptr;
    }
    /// Calls `visitor` on this node and then on its descendants, depth first.
    void forEachInTree(const std::function<void(Node&)>& visitor);

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Siblings are drawn by rising z, equals in the order added; a negative z is behind the parent.
    int getZ() const { return m_z; }
    void setZ(int z);

    bool isOnStage() const { return m_onStage; }

    // Looks

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    /// A covered node is not drawn, because a picture of it stands in for it; unlike a hidden one, it still counts as
    /// shown for touches, lookups and whoever switches its visibility.
    bool isCovered() const { return m_covered; }
    void setCovered(bool covered) { m_covered = covered; }

    Color getColor() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    std::uint8_t getOpacity() const { return m_opacity; }
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    /// A cascading node multiplies its displayed colour or opacity into its children's. Off by default.
    bool isCascadeColorEnabled() const { return m_cascadesColor; }
    void setCascadeColorEnabled(bool enabled) { m_cascadesColor = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadesOpacity; }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadesOpacity = enabled; }
    Color getDisplayedColor() const;
    std::uint8_t getDisplayedOpacity() const;

    /// Grey mode affects only what this node draws itself.
    bool IsGray() const { return m_gray; }
    virtual void setGray(bool gray) { m_gray = gray; }

    /// The text, and the name of the frame or image file, that this node itself draws; empty when it draws none.
    virtual std::string_view shownText() const { return {}; }
    virtual std::string_view shownPicture() const { return {}; }

    /// Draws this node and its descendants, unless it is hidden or covered.
    void visit(Renderer& renderer, const Affine& parentToWorld);

    // Actions (engine/action/Actions.h)

    /// The action starts on the next step that finds the node on stage.
    void run(const Action& action, int tag = kNoTag);
    /// Stops every action with that tag.
    void stopAction(int tag);
    void stopAllActions();
    bool isRunningAction(int tag) const;
    int runningActionCount() const;

    // Timers

    /// Calls back every `interval` seconds (0: every frame), with the time since the last call if it takes one.
    /// Scheduling a name again changes its interval and callback but keeps the time already waited.
    void schedule(std::string_view name, float interval, std::function<void(float)> callback);
    void schedule(std::string_view name, float interval, std::function<void()> callback);
    /// Scheduling a name again starts its delay anew.
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);
    /// Also ends the per-frame update.
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;
    /// Has update() called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    /// Holds this node's own actions and timers, not its children's.
    bool isPaused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }
    /// Moves this node, with what it is running, to another clock. Its children stay on theirs.
    void setScheduler(Scheduler* scheduler);
    void setActionManager(ActionManager* manager);
    Scheduler& getScheduler();
    ActionManager& getActionManager();

    // Input

    /// Nodes on stage are asked by rising priority number, among equals the latest enabled first.
    /// Neither z nor visibility plays a part.
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    int getTouchPriority() const { return m_touchPriority; }
    virtual void setTouchPriority(int priority);
    /// Whether a touch that this node claims is kept from those after it. On by default.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }
    /// Enables touches and sends them to the listener, in place of overriding the four handlers.
    void listenToTouches(TouchListener listener);

    /// Returns whether the node claims the touch; only then does it get the moves and the end.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    /// Called for the back key while the node is on stage, hidden or not. Null switches it off.
    void setBackKeyHandler(std::function<void()> handler);

    // Notifications

    /// Observes, on stage or off, until stopObserving() or the node's end; replaces an earlier callback for the
    /// same notification. The callback takes the value, or nothing.
    template <class Value, class Callback>
    void observe(Notification<Value> notification, Callback callback)
    {
        addObserver(notification.name, notifications::typed<Value>(std::move(callback)));
    }
    template <class Value>
    void stopObserving(Notification<Value> notification)
    {
        removeObserver(notification.name);
    }
    /// Keeps any other subscription until the node's end.
    void keep(Subscription subscription);

protected:
    /// Called once the node and its descendants are on stage, and before they leave it. Node's own do nothing.
    virtual void onEnter() {}
    virtual void onExit() {}
    /// The node was disabled or left the stage: the touches it has claimed will never end.
    virtual void onTouchesLost() {}

    /// What every addChild comes to.
    virtual void attachChild(Node* child, int z, int tag);
    virtual void onChildRemoved(Node& /*child*/) {}

    /// Draws what this node itself shows.
    virtual void draw(Renderer& /*renderer*/, const Affine& /*toWorld*/) {}
    /// Draws the children behind, the node, then the other children. Overridden to clip all of that.
    virtual void drawTree(Renderer& renderer, const Affine& toWorld);

    /// For a node that a subclass owns without its being a child, such as a stencil: puts it on or off stage.
    static void setOnStage(Node& node, bool onStage);

private:
    friend class Director;
    struct Extras;

    void attachPlaced(Node* child, const Placement& placement);
    void enter();
    void exit();
    void cleanUp();
    /// Siblings stand by rising z, and equals in the order added.
    static std::pair<int, std::uint64_t> drawOrder(const Node* node);
    void insertChild(Ref<Node> child);
    template <class Visitor>
    void forEachChild(Visitor visitor);
    void addObserver(std::string_view name, notifications::Observer observer);
    void removeObserver(std::string_view name);
    void pressBackKey();
    Extras& extras();

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::uint64_t m_arrival = 0;
    int m_z = 0;
    int m_tag = kNoTag;
    int m_touchPriority = 0;

    Point m_position;
    Point m_anchor;
    Point m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    mutable Affine m_transform;
    mutable bool m_transformStale = false;
    bool m_ignoresAnchor = false;

    Color m_color;
    std::uint8_t m_opacity = 255;
    bool m_cascadesColor = false;
    bool m_cascadesOpacity = false;
    bool m_gray = false;
    bool m_visible = true;
    bool m_covered = false;

    bool m_onStage = false;
    bool m_leaving = false;
    bool m_paused = false;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;

    Ref<Scheduler> m_scheduler;
    Ref<ActionManager> m_actionManager;
    std::unique_ptr<Extras> m_extras;
};

/// Keeps a node and its ancestors alive to the end of the scope. Put one around a call that may remove them.
class KeepAlive {
public:
    explicit KeepAlive(Node* node);
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;
    ~KeepAlive();

private:
    std::size_t m_mark;
};

} // namespace wuxia
