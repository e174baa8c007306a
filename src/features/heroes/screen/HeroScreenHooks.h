#pragma once

#include <functional>

namespace wuxia {

class Node;

/// What the hero screen opens of the features above it, which fill these in when they register. Left empty, the
/// screen offers nothing there.
struct HeroScreenHooks {
    /// The experience passing's chooser, with the cauldron of that unique id and the hero as the sender.
    std::function<void(int cauldronUid, int heroId)> openPassExp;
    /// Where the fragments of a hero are found, over the screen.
    std::function<Node*(int heroId, int quality, int needed)> makeFragmentTrace;
    /// The aptitude panel for a hero, over the screen.
    std::function<Node*(int heroId)> makeAptitudePanel;
};

HeroScreenHooks& heroScreenHooks();

} // namespace wuxia
