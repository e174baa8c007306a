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
    /// The upgrade of a heart by feeding it others; `fromHunting` when its dialog stands over the hunt for hearts.
    std::function<Node*(int heartUid, bool fromHunting)> makeHeartUpgradePanel;
    /// The choice of a heart for a slot of the screen's hero, from 0; `replacedUid` 0 for an empty slot.
    std::function<Node*(int slotIndex, int replacedUid)> makeHeartChangePanel;
};

HeroScreenHooks& heroScreenHooks();

} // namespace wuxia
