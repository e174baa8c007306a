#pragma once

#include "engine/graph/Touch.h"

#include <cstdint>
#include <vector>

namespace wuxia {

class Node;

/// Hands touches, given in world space, to the touch-enabled nodes on stage; Node describes their side.
/// Nodes may be enabled, disabled and re-prioritised meanwhile: a disabled one gets nothing more, and a new one does
/// not see the touch in flight.
class TouchDispatcher {
public:
    void begin(int id, Point location);
    void move(int id, Point location);
    void end(int id, Point location);
    void cancel(int id);
    void cancelAll();

    /// While off, a finger that lands beside another is dropped. On at first.
    bool canMultiTouch() const { return m_multiTouch; }
    void setCanMoutitouch(bool can) { m_multiTouch = can; }

    /// Forgets all fingers, telling nobody, and allows multi-touch again.
    void reset();

private:
    friend class Node;

    /// One spell of being enabled: the serial number tells it from the node's earlier ones.
    struct Handler {
        Node* node;
        std::uint64_t serial;
    };
    struct Finger {
        Touch touch;
        std::vector<std::uint64_t> claims;
    };

    void add(Node& node);
    void remove(const Node& node);
    void reprioritise(const Node& node);
    void insert(Handler handler);
    bool isRegistered(const Handler& handler) const;
    Finger* findFinger(int id);
    void deliver(Finger finger, void (Node::*handle)(const Touch&));
    void lift(Finger& finger, void (Node::*handle)(const Touch&));

    std::vector<Handler> m_handlers;
    std::vector<Finger> m_fingers;
    std::uint64_t m_lastSerial = 0;
    bool m_multiTouch = true;
};

TouchDispatcher& touchDispatcher();

} // namespace wuxia
