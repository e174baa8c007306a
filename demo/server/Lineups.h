#pragma once

#include "demo/server/Session.h"
#include "protocol/messages/Formation.h"

namespace wuxia::demo {

/// Saves a line-up in its method. False, with nothing changed, unless the player holds that method and the line-up
/// puts the heroes of the player's troop, each once and no more than the level allows, on open positions.
[[nodiscard]] bool storeLineup(Session& session, const msg::Lineup& lineup, bool makeCurrent);

/// The heroes of the current line-up, each once, in the order of their positions: those who fight, and so those whom a
/// fight pays. Empty when the line-up holds nobody, and then no fight starts.
std::vector<int> fieldedHeroes(const Player& player);

} // namespace wuxia::demo
