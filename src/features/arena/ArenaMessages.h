#pragma once

#include "engine/Notification.h"
#include "protocol/messages/Arena.h"

#include <vector>

namespace wuxia {

// What the arena's replies tell its screens; each is named after the method that observes it. The board reads what
// they stored in user().arena.
inline constexpr Notification<> kUpdateEnemy{"PvpMainPanel::updateEnemy"};
/// A challenge or a replay that hid the board came to nothing: the board opens again.
inline constexpr Notification<> kShowPvpMainPanel{"PvpMainPanel::ShowPvpMainPanel"};
/// A challenge that waited for a purchase goes on: the board takes in the new counters (with 0 seconds passed), then
/// challenges the opponent again.
inline constexpr Notification<float> kUpdatePvpBoard{"PvpMainPanel::update"};
inline constexpr Notification<int> kPvpAttack{"PvpMainPanel::pvpAttack"};
/// The opponent had nobody to fight, so the win came without a battle.
inline constexpr Notification<> kShowPvpWin{"PvpMainPanel::showPvpWin"};
/// The new list of top players, for the list that is open.
inline constexpr Notification<std::vector<msg::ArenaPlayer>> kUpdateHeroList{"CHeroListPanel::UpdateHoerListPanel"};
/// Another player's heroes are in pvpHeroes(): the hero screen opens on them, at its page 5.
struct OtherPlayersHeroes {
    int userId = 0;
};
inline constexpr Notification<OtherPlayersHeroes> kShowOtherPlayersHeroes{"GameHeroPanel::createAndShowPanel"};
/// The score rewards' states are in: their window opens over the scene.
inline constexpr Notification<> kCreateCreditLayer{"CreditLayer::create"};
inline constexpr Notification<> kUpdateCreditButtons{"CreditCell::updateBtnState"};

void registerArenaMessages();

} // namespace wuxia
