#pragma once

#include "base/Service.h"
#include "engine/Notification.h"

/// The ways from a result screen back to the screen that started the battle.
namespace wuxia {

struct GateChoice {
    int copyId = 0;
    int gateId = 0;

    bool operator==(const GateChoice&) const = default;
};

inline constexpr Notification<> kBackToCampaign{"CFBSceneContainer::Reset"};
/// Follows kBackToCampaign.
inline constexpr Notification<GateChoice> kShowGateSelection{"CFBXuanGuan::showPanelPerUiLoading"};
inline constexpr Notification<> kBackToArena{"PvpSceneContainer::Reset"};
/// The tower shows itself again, with the enemies' blood and its items brought up to date.
inline constexpr Notification<> kBackToTower{"GameShilianLayer::showShilianLayer"};
inline constexpr Notification<> kBackToBoss{"CBossPlayPanel::ShowBossPanel"};
/// The boss has gone meanwhile, and the city comes next.
inline constexpr Notification<> kLeaveBoss{"CBossPlayPanel::SendExitBossMsg"};

/// What the result screens ask of later features. Any may stay empty.
struct BattleHooks : Service<BattleHooks> {
    std::function<bool()> IsAutoAttackBoss;
};

/// Hides the battle screen, brings the other back, and changes to the map's music.
void leaveBattle(Notification<> back);

} // namespace wuxia
