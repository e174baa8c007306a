#pragma once

#include "engine/graph/Node.h"
#include "shell/guide/GuideIds.h"

namespace wuxia {

/// The ring and the tapping finger on the button of a guide step.
class NodeCircle : public Node {
public:
    explicit NodeCircle(GuideStep at);

    GuideStep guideStep() const { return m_at; }
    /// Starts whichever of the two has stopped.
    void animate();

private:
    GuideStep m_at;
    Node* m_ring;
    Node* m_finger;
};

/// The node is hidden while a still of the screen is taken.
void leaveOutOfStills(Node& node);

/// A finger that slides, again and again, from one point into a ring at another.
Node* slidingFinger(Point from, Point to);

/// "Tap to go on" with a tapping finger, fading in. Placed at the middle of the bottom edge.
Node* tapToGoOnPrompt();

} // namespace wuxia
