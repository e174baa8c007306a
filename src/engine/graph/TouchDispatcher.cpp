/*
 * Routes touches to handlers kept sorted by priority and remembers who claimed each finger. begin
 * offers the touch down the list and records claims by serial number; later events reach only
 * claimants that are still registered. Handlers may change both lists while they run, so loops
 * walk a copy and check registration before using a node.
 */
#include "engine/graph/TouchDispatcher.h"

#include "engine/graph/Node.h"

namespace wuxia {

void TouchDispatcher::begin(int id, Point location)
{
    // A finger still held under this id is cancelled first, so its claimants get an ending before
    // the id is used again.
    cancel(id);
    if (!m_multiTouch && !m_fingers.empty())
        return;
    const Touch touch{id, location, location, location};
    m_fingers.push_back({touch});

    for (const Handler& handler : std::vector(m_handlers)) {
        if (!isRegistered(handler))
            continue;
        const KeepAlive keep(handler.node);
        const bool claimed = handler.node->onTouchBegan(touch);
        // Looked up anew because the callback may have lifted this finger or moved the vector's
        // storage.
        Finger* finger = findFinger(id);
        if (!finger)
            return;
        if (claimed)
            finger->claims.push_back(handler.serial);
        if (claimed && handler.node->swallowsTouches())
            return;
    }
}

void TouchDispatcher::move(int id, Point location)
{
    if (Finger* finger = findFinger(id)) {
        finger->touch.previous = std::exchange(finger->touch.location, location);
        deliver(*finger, &Node::onTouchMoved);
    }
}

void TouchDispatcher::end(int id, Point location)
{
    if (Finger* finger = findFinger(id)) {
        finger->touch.previous = std::exchange(finger->touch.location, location);
        lift(*finger, &Node::onTouchEnded);
    }
}

void TouchDispatcher::cancel(int id)
{
    if (Finger* finger = findFinger(id))
        lift(*finger, &Node::onTouchCancelled);
}

void TouchDispatcher::cancelAll()
{
    while (!m_fingers.empty())
        lift(m_fingers.back(), &Node::onTouchCancelled);
}

void TouchDispatcher::reset()
{
    m_fingers.clear();
    m_multiTouch = true;
}

void TouchDispatcher::add(Node& node)
{
    insert({&node, ++m_lastSerial});
}

void TouchDispatcher::remove(const Node& node)
{
    std::erase_if(m_handlers, [&](const Handler& handler) { return handler.node == &node; });
}

void TouchDispatcher::reprioritise(const Node& node)
{
    const auto found = std::ranges::find(m_handlers, &node, &Handler::node);
    if (found == m_handlers.end())
        return;
    // The node already reports its new priority, so its entry must come out before insert searches
    // the sorted list. Keeping the serial preserves its claims.
    const Handler handler = *found;
    m_handlers.erase(found);
    insert(handler);
}

void TouchDispatcher::insert(Handler handler)
{
    const auto priority = [](const Handler& h) { return h.node->getTouchPriority(); };
    // The search lands before equals: adding priority 0 to -1, 0, 0 inserts at index 1.
    m_handlers.insert(std::ranges::lower_bound(m_handlers, priority(handler), {}, priority), handler);
}

bool TouchDispatcher::isRegistered(const Handler& handler) const
{
    return std::ranges::find(m_handlers, handler.serial, &Handler::serial) != m_handlers.end();
}

TouchDispatcher::Finger* TouchDispatcher::findFinger(int id)
{
    const auto found = std::ranges::find(m_fingers, id, [](const Finger& finger) { return finger.touch.id; });
    return found != m_fingers.end() ? &*found : nullptr;
}

void TouchDispatcher::deliver(Finger finger, void (Node::*handle)(const Touch&))
{
    for (const Handler& handler : std::vector(m_handlers)) {
        if (std::ranges::count(finger.claims, handler.serial) == 0 || !isRegistered(handler))
            continue;
        const KeepAlive keep(handler.node);
        (handler.node->*handle)(finger.touch);
    }
}

void TouchDispatcher::lift(Finger& finger, void (Node::*handle)(const Touch&))
{
    // Taken out before anyone is told, so a callback that cancels the same id finds nothing to end
    // twice. The reference must point into m_fingers, since its address gives the index to erase.
    Finger lifted = std::move(finger);
    m_fingers.erase(m_fingers.begin() + (&finger - m_fingers.data()));
    deliver(std::move(lifted), handle);
}

TouchDispatcher& touchDispatcher()
{
    static TouchDispatcher dispatcher;
    return dispatcher;
}

} // namespace wuxia
