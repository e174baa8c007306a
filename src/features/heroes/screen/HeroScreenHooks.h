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
    /// The heart chooser for a slot (from 0), offering to replace the heart of that unique id, 0 for an empty slot.
    std::function<Node*(int slotIndex, int heartUid)> makeHeartChange;
    /// The upgrade of a heart, fed from the bag; `fromHeartHunt` when the hunt's scroll asked for it.
    std::function<Node*(int heartUid, bool fromHeartHunt)> makeHeartUpgrade;
};

HeroScreenHooks& heroScreenHooks();

} // namespace wuxia
