#pragma once

#include "engine/graph/Node.h"
#include "toolkit/text/RunLayout.h"

namespace wuxia {

/// A row of a building's list of values, placed by its bottom-left corner.
class BuildInfoItem : public Node {
public:
    BuildInfoItem(Segments text, bool centred);
    /// Two values side by side.
    BuildInfoItem(Segments first, Segments second);
};

} // namespace wuxia
