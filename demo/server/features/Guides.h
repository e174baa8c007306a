#pragma once

#include "demo/server/Session.h"

namespace wuxia::demo {

/// Whether the guide may stand before the player now, as far as the server knows the player: not passed yet, and
/// come due by the guide before it and by what opens what it teaches.
bool guideMayRun(const Session& session, int guideId);

} // namespace wuxia::demo
