#pragma once

#include "engine/nodes/Sprite.h"

namespace wuxia {

enum class BigArrowType { Plain = 0, FromInside = 1, FromAbove = 2 };

/// The guide's pulsing arrow. Its position is set to the point of the screen that it shall point at.
class BigArrowControl : public Sprite {
public:
    BigArrowControl();

    /// Counts from the next setPosition. At first the arrow points from the inside of the screen.
    void setType(BigArrowType type) { m_type = type; }
    using Node::setPosition;
    void setPosition(Point target) override;

private:
    BigArrowType m_type = BigArrowType::FromInside;
};

/// A small arrow and a "tap here" that point at the node's position from above or below, whichever has more room.
class SmallArrowControl : public Node {
public:
    SmallArrowControl();

    using Node::setPosition;
    void setPosition(Point target) override;

private:
    Sprite* m_hint;
    Sprite* m_arrow;
};

} // namespace wuxia
