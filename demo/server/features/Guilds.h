#pragma once

#include "demo/server/Session.h"

namespace wuxia::demo {

/// The members of the player's guild, the player among them; the player alone without a guild. None of them is counted
/// as changed: a caller that changes one says so with `Realm::changed`.
std::vector<Session*> guildMates(Session& session);

} // namespace wuxia::demo
