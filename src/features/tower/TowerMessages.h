#pragma once

#include "base/Goods.h"
#include "engine/Notification.h"

namespace wuxia {

/// What the result board of a tower fight or a sweep round shows.
struct ShilianResult {
    int towerCopyId = 0;
    /// 1 to 3.
    int rating = 0;
    Rewards reward;

    bool operator==(const ShilianResult&) const = default;
};

// What the tower replies tell the tower screens; each is named after the method that observes it.
/// The fights of the shown floor, their chests and enemies, have changed.
inline constexpr Notification<> kTowerFightsChanged{"GameShilianLayer::showItem"};
inline constexpr Notification<> kTowerChestCellsChanged{"BaoxiangDetailCell::showItem"};
/// A fight begins: the gate window that asked for it goes 0.5 s later, while the battle loads.
inline constexpr Notification<> kTowerFightStarting{"GameShilianLayer::removeGateMessage"};
inline constexpr Notification<ShilianResult> kTowerResult{"ShilianResultLayer::setResult"};
inline constexpr Notification<> kVigourChanged{"GameShilianLayer::yuanqiBuyCallback"};
/// After a reset, the tower view goes back to floor 1 in this order: the hero stands there, the floor becomes the
/// current one, its fights are asked for when unknown, and the view scrolls to the start at once.
inline constexpr Notification<int> kTowerHeroModel{"GameShilianScrollView::updateHeroModel"};
inline constexpr Notification<int> kTowerCurrentFloor{"GameShilianScrollView::setCurrentFloor"};
inline constexpr Notification<int> kTowerFloorWanted{"GameShilianScrollView::sendUpdateData"};
inline constexpr Notification<> kTowerScrolledToStart{"GameShilianScrollView::scrollToStart"};
/// A sweep round of the selected fight has been paid for and stored: its chest flies in.
inline constexpr Notification<> kTowerSwept{"GameShilianLayer::shaodangAction"};

/// Floor info, attacks and their verdicts, vigour, the daily renewal, resets and sweeps.
void registerTowerMessages();

} // namespace wuxia
