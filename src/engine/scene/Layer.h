#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// A node of the visible size, placed by its bottom-left corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
};

} // namespace wuxia
