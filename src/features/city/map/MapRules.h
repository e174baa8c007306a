#pragma once

#include "config/CityTables.h"

#include <vector>

namespace wuxia {

/// Some buildings exist only as records and panels.
bool standsOnMap(int buildingId);

/// From the centre of its layer. A building without a site of its own stands at its space offset.
Point siteOnLayer(const BuildConfigData& building);

/// What the map shows closed, by rising level: one building for each open level above the player's, and the merchant
/// in his place among them.
std::vector<int> comingBuildings(const BuildConfig::Rows& buildings, int playerLevel, int merchantLevel);

/// How long the map takes to scroll itself that far.
float traceSeconds(float distance);

} // namespace wuxia
