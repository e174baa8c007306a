#pragma once

#include <span>
#include <vector>

namespace wuxia {

struct MetaInfo;

/// The most that the player's store of a kind holds at the player's level. A missing row is a failed check and
/// gives 0.
int storeCapacity(const MetaInfo& store);
/// The most spirits that a hero of that rank carries. A rank without a row is a failed check and gives 0.
int spiritCapacity(int xuanRank);
/// Rounded down and at most 100, so that an overfull bottle shows full; 0 for a capacity of 0.
int fillPercent(int count, int capacity);
/// Which of the five liquids, 20 to 100, shows a fill; 0 for an empty or overfull bottle.
int liquidBucket(float percent);

/// What it takes to top up a formation.
struct SpiritShortage {
    /// Those who carry fewer spirits than they could, in the order given.
    std::vector<int> heroIds;
    bool stockSuffices = true;
    bool someoneCarriesNone = false;
};

/// Id 0 is an empty position.
SpiritShortage spiritShortageOf(std::span<const int> heroIds);

} // namespace wuxia
