#pragma once

#include "base/Color.h"
#include "data/city/CityRecords.h"

#include <array>
#include <optional>
#include <vector>

/// What the building panels say and charge. A record or a table row that is missing reads as a blank one.
namespace wuxia {

BuildInfo buildingRecord(int buildingId);
const BuildConfigData& buildingRow(int buildingId);
const BuildDetailConfigData& buildingLevelRow(int buildingId, int level);
/// 0 unless the building is upgrading.
std::int64_t upgradeTimeLeft(const BuildInfo& building);

/// One value of a level, or with a colour the heading of those that follow.
struct LevelEntry {
    std::string_view key;
    std::string value;
    std::optional<Color> heading;
};
/// One entry, or two side by side.
using LevelRow = std::vector<LevelEntry>;

/// What a level of the method hall, the forge or the spirit hall gives; nothing for other buildings.
std::vector<LevelRow> techniqueRows(int buildingId, int level);

/// The methods, spirits or ranks that come next to a building of that level.
struct NextOpening {
    int level = 0;
    std::vector<int> ids;
    std::string_view captionKey;
};
NextOpening nextOpening(int buildingId, int level);

inline constexpr int kMostBuildQueues = 3;

struct BuildQueue {
    bool owned = false;
    /// 0 while it is free.
    int buildingId = 0;
    std::int64_t endTime = 0;
};
using BuildQueues = std::array<BuildQueue, kMostBuildQueues>;

/// The player's upgrades take the owned queues in the order of their buildings' ids.
BuildQueues buildQueues();
int nextQueuePrice();

/// One ingot for each whole period that is left, and one more.
std::int64_t fixedCoolingPrice(std::int64_t secondsLeft, int secondsPerIngot);

} // namespace wuxia
