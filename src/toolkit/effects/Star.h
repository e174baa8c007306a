#pragma once

#include "engine/graph/Node.h"

#include <string>

namespace wuxia {

/// A star of a rating, stamped onto its dark place.
class Star : public Node {
public:
    void runStar(Point position, bool special = false);
};

/// A sparkle that goes on for ever.
class Light : public Node {
public:
    void runLight(Point position);
};

/// A gate's row of stars, centred on the node.
class CopyMapStart : public Node {
public:
    CopyMapStart(std::string_view lightFrame, std::string_view darkFrame);

    /// Animated, the lit stars fly in one after the other.
    void setStars(int lit, int total, bool animated = false);

private:
    std::string m_lightFrame;
    std::string m_darkFrame;
};

} // namespace wuxia
