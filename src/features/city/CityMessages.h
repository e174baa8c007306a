#pragma once

#include "data/city/CityRecords.h"
#include "engine/Notification.h"

namespace wuxia {

/// What the city map hears: a building has been built or has started or ended work, with its id; the player has
/// been given a building.
inline constexpr Notification<int> kBuildingChanged{"BulidScene::UpdateBuildImage"};
inline constexpr Notification<BuildInfo> kBuildingGranted{"BulidScene::CreateBuildObject"};

/// Buildings have reached their new levels while the city is on screen: an offer to hurry them is moot.
inline constexpr Notification<> kBuildingWorkFinished{"BuyBuildCoolingDialog::removeFromParent"};
/// The server refused the price of ending a work at once; the clock has been put right. Told in the city only.
inline constexpr Notification<> kWrongFinishPrice{"BuildQuickUpgradePanel::wrongYuanbaoNum"};

/// The work on buildings and hill techniques, and the amounts that grow with time.
void registerCityMessages();

} // namespace wuxia
