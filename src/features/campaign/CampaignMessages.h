#pragma once

#include "engine/Notification.h"
#include "features/campaign/sweep/RaidScroll.h"

namespace wuxia {

/// The elite attempts have been renewed: what the gate selection redraws while it is visible, in this order.
inline constexpr Notification<> kResetsChanged{"CFBXuanGuan::UpdateResetInfo"};
inline constexpr Notification<> kEliteAttemptsChanged{"CFBXuanGuan::UpdateGateItemByCream"};
inline constexpr Notification<> kSelectAfterReset{"CFBXuanGuan::SelectGateItemByReset"};

/// A round of a sweep, for the gate selection's sweep page while it is visible; then the page stops waiting for an
/// answer. The chapter sweep panel is not told, so it waits on after its first round until the player stops it.
inline constexpr Notification<sFBRaidInfo> kSweepRound{"CFBXuanGuan::AddToRaidScroll"};
inline constexpr Notification<bool> kSweepWaiting{"CFBXuanGuan::SetWaitForRespon"};

/// Gates or chapters have changed: the map redraws.
inline constexpr Notification<> kCampaignMapChanged{"CFBScene::UpdateFBMap"};

/// Sweeps, elite resets and chapter awards.
void registerCampaignMessages();

} // namespace wuxia
