#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// Stars that fly along curves to a number that has grown. It removes itself when it is done.
class FlyStar : public Node {
public:
    void setParticlePostion(Point start, Point end);
    /// Types 0, 3, 6 and -1 fly a little faster.
    void runFightPowerUp(int type);
    void runFightPowerDown();

private:
    Point m_start;
    Point m_end;
    std::size_t m_flying = 0;
};

/// One star that flies straight, and then removes itself.
class FlyOneStar : public Node {
public:
    FlyOneStar(Point start, Point end);
};

} // namespace wuxia
