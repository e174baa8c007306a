/*
 * Holds the map's rules as plain functions of their arguments, apart from any scene: which
 * buildings stand on it, where, which are shown closed, and how long a trace takes.
 */
#include "features/city/map/MapRules.h"

#include "data/city/CityRecords.h"

namespace wuxia {
namespace {

constexpr int kUnusedBuilding = 12;
constexpr int kHighestAnnouncedLevel = 120;
constexpr float kTraceSpeed = 500;
constexpr float kLongestTrace = 0.5f;

bool isAnnounced(int buildingId)
{
    return buildingId != building::kFlowerBoard && buildingId != building::kMailbox && buildingId != kUnusedBuilding;
}

// Finds the lowest opening level above the given one, or null when none is left up to level 120.
// Only a strictly lower level replaces the find, so among equals the first in table order wins.
const BuildConfigData* nextToOpen(const BuildConfig::Rows& buildings, int level)
{
    const BuildConfigData* next = nullptr;
    for (const auto& [id, row] : buildings)
        if (isAnnounced(id) && row.AppearCondition > level && row.AppearCondition <= kHighestAnnouncedLevel &&
            (!next || row.AppearCondition < next->AppearCondition))
            next = &row;
    return next;
}

} // namespace

bool standsOnMap(int buildingId)
{
    using namespace building;
    return isAnnounced(buildingId) && buildingId != kForge && buildingId != kUnity && buildingId != kInvestiture;
}

Point siteOnLayer(const BuildConfigData& building)
{
    // A position of exactly (0, 0) counts as having no site.
    return building.position == Point{} ? building.spaceOffset : building.position;
}

std::vector<int> comingBuildings(const BuildConfig::Rows& buildings, int playerLevel, int merchantLevel)
{
    std::vector<int> coming;
    int level = playerLevel;
    // Each round moves the level up to the one just listed. For a player at 10, a merchant at 15
    // and rows at 12, 12 and 20, the list is the first 12, the merchant, then 20. The second 12 is
    // passed over, as the search goes on above 12.
    while (coming.size() < buildings.size()) {
        const BuildConfigData* next = nextToOpen(buildings, level);
        const bool merchantFirst = level < merchantLevel && (!next || merchantLevel < next->AppearCondition);
        if (!merchantFirst && !next)
            break;
        coming.push_back(merchantFirst ? building::kMerchant : next->BuildID);
        level = merchantFirst ? merchantLevel : next->AppearCondition;
    }
    return coming;
}

float traceSeconds(float distance)
{
    // A distance of 100 takes 0.2 seconds; from 250 on, the time stays at 0.5 and the map moves
    // faster instead.
    return std::min(distance / kTraceSpeed, kLongestTrace);
}

} // namespace wuxia
