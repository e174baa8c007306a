#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// The player's portrait sliding in over two turning circles, for result screens.
class Magic : public Node {
public:
    /// Types 1 and 2 have circles of their own.
    void runMagic(Point position, int type);
};

} // namespace wuxia
