#pragma once

#include "engine/Notification.h"

namespace wuxia {

/// Buildings have reached their new levels while the city is on screen: an offer to hurry them is moot.
inline constexpr Notification<> kBuildingWorkFinished{"BuyBuildCoolingDialog::removeFromParent"};
/// The server refused the price of ending a work at once; the clock has been put right. Told in the city only.
inline constexpr Notification<> kWrongFinishPrice{"BuildQuickUpgradePanel::wrongYuanbaoNum"};

/// The work on buildings and hill techniques, and the amounts that grow with time.
void registerCityMessages();

} // namespace wuxia
