#pragma once

#include <functional>

namespace wuxia {

class Node;

/// What the bag opens of the features above it, which fill these in when they register. Left empty, the bag offers
/// nothing there.
struct BagHooks {
    /// The chooser of the hero that an experience passing item of that unique id is used on, for the system layer.
    std::function<Node*(int itemUid)> makePassExpChooser;
};

BagHooks& bagHooks();

} // namespace wuxia
