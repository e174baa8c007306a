#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// A fire that fills a vessel from the bottom. Animate it with act::tween and setPercent.
class AngerFireNode : public Node {
public:
    /// The fires of the full and of the partly filled vessel; either may be left out.
    explicit AngerFireNode(Node* fullFire = nullptr, Node* normalFire = nullptr);

    float getPercent() const { return m_percent; }
    /// 0 to 100.
    void setPercent(float percent);

private:
    float m_percent = 0;
    Node* m_full;
    Node* m_partial;
    Node* m_level;
    Node* m_headFire;
};

} // namespace wuxia
