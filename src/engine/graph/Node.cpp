/*
 * Keeps a tree of nodes: their place and transform, their coming on and off the stage, their
 * drawing, and their links to actions, timers, touches and notifications. A parent holds its
 * children by Ref, sorted by z and then by arrival, while a child points back at its parent
 * without owning it. Callbacks may change the tree in the middle of a walk, so walks hold the
 * child they visit, and code that goes on after a callback checks the state again. Setters only
 * mark the cached transform stale; the next read works it out.
 */
#include "engine/graph/Node.h"

#include "base/Check.h"
#include "engine/draw/Renderer.h"
#include "engine/graph/ActionManager.h"
#include "engine/graph/Scheduler.h"
#include "engine/graph/TouchDispatcher.h"

#include <map>

namespace wuxia {

/// What few nodes need.
struct Node::Extras {
    Affine distortion;
    std::shared_ptr<const TouchListener> touchListener;
    std::function<void()> backKeyHandler;
    std::map<std::string, Subscription, std::less<>> observers;
    std::vector<Subscription> subscriptions;
};

namespace {

constexpr std::string_view kUpdateTimer = "Node::update";

// One stack for all KeepAlive scopes: each remembers the length it found and pops back to it, so
// scopes must end in the reverse order of their start.
std::vector<Ref<Node>>& keptAlive()
{
    static std::vector<Ref<Node>> nodes;
    return nodes;
}

/// Takes the listener by value, since its callback may replace it.
void forward(std::shared_ptr<const TouchListener> listener, std::function<void(const Touch&)> TouchListener::*phase,
             const Touch& touch)
{
    if (listener && *listener.*phase)
        (*listener.*phase)(touch);
}

} // namespace

// Holds the node and all its ancestors, so that a callback may detach any of them without
// destroying what the caller still uses. A null node holds nothing.
KeepAlive::KeepAlive(Node* node) : m_mark(keptAlive().size())
{
    for (; node; node = node->getParent())
        keptAlive().emplace_back(node);
}

KeepAlive::~KeepAlive()
{
    // One at a time and outside the list, since a destructor may open a scope of its own.
    for (auto& nodes = keptAlive(); nodes.size() > m_mark;) {
        const Ref<Node> last = std::move(nodes.back());
        nodes.pop_back();
    }
}

Node::Node() = default;

Node::Node(Size size) : m_size(size) {}

Node::~Node()
{
    if (m_onStage)
        exit();
    m_extras.reset();
    // Runs point at this node without owning it, so they must be marked before it is gone.
    if (m_actionManager)
        m_actionManager->forget(*this);
    unscheduleAll();
    // Children that someone else holds outlive this node and must not climb to it.
    for (Node* child : m_children)
        child->m_parent = nullptr;
}

Node::Extras& Node::extras()
{
    if (!m_extras)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

void Node::setPosition(Point position)
{
    m_position = position;
    m_transformStale = true;
}

void Node::setAnchor(Point anchor)
{
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setIgnoresAnchorForPosition(bool ignores)
{
    m_ignoresAnchor = ignores;
    m_transformStale = true;
}

void Node::setContentSize(Size size)
{
    m_size = size;
    m_transformStale = true;
}

void Node::setScale(float x, float y)
{
    m_scale = {x, y};
    m_transformStale = true;
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setDistortion(const Affine& distortion)
{
    extras().distortion = distortion;
    m_transformStale = true;
}

const Affine& Node::toParentTransform() const
{
    if (!std::exchange(m_transformStale, false))
        return m_transform;

    Affine shape = Affine::scaling(m_scale.x, m_scale.y);
    if (m_rotation != 0) {
        const float angle = radians(m_rotation);
        shape = Affine{std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle)} * shape;
    }
    // On the right, so the distortion applies to a point first, then the scale, then the rotation.
    if (m_extras)
        shape = shape * m_extras->distortion;

    const Point pivot = m_size.at(m_anchor);
    // The pivot must land on the position. With size 100 by 50, anchor 0.5, 0.5, scale 2 and
    // position 200, 100, the pivot 50, 25 scales to 100, 50, so the node's origin goes to 100, 50.
    // Ignoring the anchor adds the pivot back: the origin goes to 150, 75, and the position marks
    // the corner that the unscaled node would have.
    const Point corner = (m_ignoresAnchor ? pivot : Point{}) - shape * pivot;
    m_transform = {shape.a, shape.b, shape.c, shape.d, m_position.x + corner.x, m_position.y + corner.y};
    return m_transform;
}

// Climbs to the root on each call, as only the step to the parent is cached; a parent that moves
// therefore need not mark its children stale.
Affine Node::toWorldTransform() const
{
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

// Arrival numbers are unique, so no two children tie: with z and arrival of (0, 5), (0, 7) and
// (-1, 9), the order is 9, 5, 7.
std::pair<int, std::uint64_t> Node::drawOrder(const Node* node)
{
    return {node->m_z, node->m_arrival};
}

/// The visitor may add and remove children: the walk goes on from where the visited child stood.
template <class Visitor>
void Node::forEachChild(Visitor visitor)
{
    for (std::size_t i = 0; i < m_children.size();) {
        const Ref<Node> child = m_children[i];
        // Read before the visit, since the visitor may change the child's z or attach it
        // elsewhere, which gives it a new arrival number.
        const auto place = drawOrder(child);
        visitor(*child);
        // If the child no longer stands here, the walk resumes at the first one that sorts after
        // its old place: when (0, 5) removes itself, (0, 7) is next.
        if (i < m_children.size() && m_children[i] == child.get())
            ++i;
        else
            i = std::ranges::upper_bound(m_children, place, {}, drawOrder) - m_children.begin();
    }
}

void Node::forEachInTree(const std::function<void(Node&)>& visitor)
{
    visitor(*this);
    forEachChild([&](Node& child) { child.forEachInTree(visitor); });
}

void Node::attachChild(Node* child, int z, int tag)
{
    if (!check(child, "a null child was added"))
        return;
    // Held before it is detached, since the old parent may have the only reference.
    Ref<Node> held = child;
    if (!check(!child->m_parent, "a child was added to a second parent"))
        child->removeFromParent(false);

    // Counts across all parents; insertChild() sorts by z and arrival, so both must be set before
    // it runs.
    static std::uint64_t arrivals = 0;
    child->m_arrival = ++arrivals;
    child->m_z = z;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(std::move(held));
    if (m_onStage)
        setOnStage(*child, true);
}

void Node::attachPlaced(Node* child, const Placement& placement)
{
    if (!check(child, "a null child was added"))
        return;
    // Set before attaching, so that onEnter() already finds the node in its place.
    if (placement.at)
        child->setPosition(*placement.at);
    if (placement.anchor)
        child->setAnchor(*placement.anchor);
    if (placement.scale)
        child->setScale(*placement.scale);
    if (placement.rotation)
        child->setRotation(*placement.rotation);
    if (placement.visible)
        child->setVisible(*placement.visible);

    const Ref<Node> held = child;
    attachChild(child, placement.z.value_or(child->m_z), placement.tag.value_or(child->m_tag));
    // A parent that anchors its children itself, as a scroll view does, yields to the caller's wish.
    if (placement.anchor)
        child->setAnchor(*placement.anchor);
}

void Node::insertChild(Ref<Node> child)
{
    const auto place = std::ranges::upper_bound(m_children, drawOrder(child), {}, drawOrder);
    m_children.insert(place, std::move(child));
}

// The arrival number stays, so a child that goes from z 0 to 1 and back returns to its old place
// among its equals.
void Node::setZ(int z)
{
    if (std::exchange(m_z, z) == z || !m_parent)
        return;
    // Erasing drops the parent's reference, which may be the last one.
    Ref<Node> self = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertChild(std::move(self));
}

void Node::removeChild(Node* child, bool cleanUp)
{
    if (!child || child->m_parent != this)
        return;
    const KeepAlive keep(child);
    // Leaves the stage while still attached, so that its callbacks can reach its parents.
    child->exit();
    if (cleanUp)
        child->cleanUp();
    // A callback may have removed the child already, or given it to another parent.
    if (child->m_parent != this)
        return;
    child->m_parent = nullptr;
    std::erase(m_children, child);
    onChildRemoved(*child);
}

void Node::removeChildByTag(int tag, bool cleanUp)
{
    removeChild(findChild(tag), cleanUp);
}

void Node::removeAllChildren(bool cleanUp)
{
    const Ref<Node> self = this;
    // Walks a copy, as each removal changes the list. A child that a callback has moved elsewhere
    // fails the parent check in removeChild() and is left alone.
    for (Node* child : std::vector(m_children))
        removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp)
{
    if (m_parent)
        m_parent->removeChild(this, cleanUp);
}

void Node::setOnStage(Node& node, bool onStage)
{
    const KeepAlive keep(&node);
    if (onStage)
        node.enter();
    else
        node.exit();
}

// Children enter before the node's own onEnter(). The flag is set first, so a child added
// meanwhile enters through attachChild(), and the walk's second call on it returns at once.
void Node::enter()
{
    if (std::exchange(m_onStage, true))
        return;
    if (m_touchEnabled)
        touchDispatcher().add(*this);
    forEachChild([this](Node& child) {
        // A child's callback may have taken this node off the stage; the rest must then not enter.
        if (m_onStage)
            child.enter();
    });
    if (m_onStage)
        onEnter();
}

void Node::exit()
{
    // `m_leaving` stops a second exit() from within onExit(), during which the node still counts
    // as on stage.
    if (!m_onStage || std::exchange(m_leaving, true))
        return;
    onExit();
    m_onStage = false;
    m_leaving = false;
    if (m_touchEnabled) {
        touchDispatcher().remove(*this);
        onTouchesLost();
    }
    forEachChild([](Node& child) { child.exit(); });
}

// Reaches the whole subtree, whether or not it is on stage.
void Node::cleanUp()
{
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanUp(); });
}

bool Node::isShown() const
{
    return m_visible && (!m_parent || m_parent->isShown());
}

Color Node::getDisplayedColor() const
{
    // The climb ends at the first parent that does not cascade: if the parent cascades and the
    // grandparent does not, only the parent's colour tints this one.
    if (!m_parent || !m_parent->m_cascadesColor)
        return m_color;
    return tinted(m_color, m_parent->getDisplayedColor());
}

std::uint8_t Node::getDisplayedOpacity() const
{
    return m_parent && m_parent->m_cascadesOpacity ? multiplied(m_opacity, m_parent->getDisplayedOpacity()) : m_opacity;
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld)
{
    if (m_visible && !m_covered)
        drawTree(renderer, parentToWorld * toParentTransform());
}

// Children with negative z go behind the node: with children at -1, 0 and 2, the order is -1, the
// node, 0, 2. Without a child at 0 or above, the node is drawn last.
void Node::drawTree(Renderer& renderer, const Affine& toWorld)
{
    bool drawn = false;
    forEachChild([&](Node& child) {
        if (child.m_z >= 0 && !std::exchange(drawn, true))
            draw(renderer, toWorld);
        child.visit(renderer, toWorld);
    });
    if (!drawn)
        draw(renderer, toWorld);
}

// Chosen on first use; until then the pointer stays null, which the stopping and counting methods
// take as no actions.
ActionManager& Node::getActionManager()
{
    if (!m_actionManager)
        m_actionManager = &mainActionManager();
    return *m_actionManager;
}

void Node::setActionManager(ActionManager* manager)
{
    // Held until its runs have moved. A null `manager` means the main one, which
    // getActionManager() fills in before `m_actionManager` is dereferenced.
    const Ref<ActionManager> old = std::exchange(m_actionManager, manager);
    if (old && old != &getActionManager())
        old->moveActions(*this, *m_actionManager);
}

void Node::run(const Action& action, int tag)
{
    getActionManager().add(*this, action, tag);
}

void Node::stopAction(int tag)
{
    if (m_actionManager)
        m_actionManager->stop(*this, tag);
}

void Node::stopAllActions()
{
    if (m_actionManager)
        m_actionManager->stop(*this, std::nullopt);
}

bool Node::isRunningAction(int tag) const
{
    return m_actionManager && m_actionManager->count(*this, tag) > 0;
}

int Node::runningActionCount() const
{
    return m_actionManager ? m_actionManager->count(*this, std::nullopt) : 0;
}

Scheduler& Node::getScheduler()
{
    if (!m_scheduler)
        m_scheduler = &mainScheduler();
    return *m_scheduler;
}

void Node::setScheduler(Scheduler* scheduler)
{
    const Ref<Scheduler> old = std::exchange(m_scheduler, scheduler);
    if (old && old != &getScheduler())
        old->moveTimers(this, *m_scheduler);
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> callback)
{
    getScheduler().schedule(this, name, interval, std::move(callback));
}

void Node::schedule(std::string_view name, float interval, std::function<void()> callback)
{
    getScheduler().schedule(this, name, interval, [callback = std::move(callback)](float) { callback(); });
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback)
{
    getScheduler().scheduleOnce(this, name, delay, std::move(callback));
}

void Node::unschedule(std::string_view name)
{
    if (m_scheduler)
        m_scheduler->unschedule(this, name);
}

void Node::unscheduleAll()
{
    if (m_scheduler)
        m_scheduler->unscheduleAll(this);
}

bool Node::isScheduled(std::string_view name) const
{
    return m_scheduler && m_scheduler->isScheduled(this, name);
}

void Node::scheduleUpdate()
{
    // The raw `this` holds because the destructor unschedules all timers of the node.
    schedule(kUpdateTimer, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    unschedule(kUpdateTimer);
}

void Node::setTouchEnabled(bool enabled)
{
    // Off stage only the flag changes; enter() registers the node later.
    if (std::exchange(m_touchEnabled, enabled) == enabled || !m_onStage)
        return;
    if (enabled)
        return touchDispatcher().add(*this);
    touchDispatcher().remove(*this);
    onTouchesLost();
}

void Node::setTouchPriority(int priority)
{
    if (std::exchange(m_touchPriority, priority) != priority && m_touchEnabled && m_onStage)
        touchDispatcher().reprioritise(*this);
}

void Node::listenToTouches(TouchListener listener)
{
    // Read before the listener is moved from, and set before touches are enabled, so that the
    // dispatcher first meets the node with its final priority.
    setTouchPriority(listener.priority);
    setSwallowsTouches(listener.swallows);
    extras().touchListener = std::make_shared<const TouchListener>(std::move(listener));
    setTouchEnabled(true);
}

bool Node::onTouchBegan(const Touch& touch)
{
    // A copy of the pointer, since the callback may replace the listener. Without a `began`
    // callback, the answer is whether the node is shown.
    const auto listener = extras().touchListener;
    return listener && (listener->began ? listener->began(touch) : isShown());
}

void Node::onTouchMoved(const Touch& touch)
{
    forward(extras().touchListener, &TouchListener::moved, touch);
}

void Node::onTouchEnded(const Touch& touch)
{
    forward(extras().touchListener, &TouchListener::ended, touch);
}

void Node::onTouchCancelled(const Touch& touch)
{
    forward(extras().touchListener, &TouchListener::cancelled, touch);
}

void Node::setBackKeyHandler(std::function<void()> handler)
{
    extras().backKeyHandler = std::move(handler);
}

void Node::pressBackKey()
{
    // Gathered first: a dialog that the key opens must not be closed by the same press.
    std::vector<Ref<Node>> listeners;
    const auto listens = [](const Node& node) {
        return node.m_onStage && node.m_extras && node.m_extras->backKeyHandler;
    };
    forEachInTree([&](Node& node) {
        if (listens(node))
            listeners.emplace_back(&node);
    });
    for (Node* node : listeners) {
        const KeepAlive keep(node);
        // Checked again, as an earlier handler may have removed this node or its handler; the call
        // runs on a copy, so that a handler may replace itself.
        if (listens(*node))
            std::function(node->m_extras->backKeyHandler)();
    }
}

void Node::addObserver(std::string_view name, notifications::Observer observer)
{
    // The weak reference keeps the subscription, which the node itself stores, from holding the
    // node alive for ever.
    auto guarded = [self = WeakRef<Node>(this), observer = std::move(observer)](const notifications::Payload& payload) {
        if (!self)
            return;
        const KeepAlive keep(self);
        observer(payload);
    };
    // One observer for each name: a second one under the same name replaces the first, whose
    // subscription is dropped after the new one is added.
    extras().observers[std::string(name)] = notifications::add(name, std::move(guarded));
}

void Node::removeObserver(std::string_view name)
{
    extras().observers.erase(std::string(name));
}

void Node::keep(Subscription subscription)
{
    extras().subscriptions.push_back(std::move(subscription));
}

} // namespace wuxia
