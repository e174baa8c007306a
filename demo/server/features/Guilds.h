#pragma once

#include "demo/server/Session.h"

namespace wuxia::demo {

/// The members of the player's guild, the player among them; the player alone without a guild.
std::vector<Session*> guildMates(Session& session);

} // namespace wuxia::demo
