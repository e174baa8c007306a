#pragma once

namespace wuxia::demo {

class Session;

/// Sends the player's whole state, from the character record to the end mark.
void sendLoginStream(Session& session);

} // namespace wuxia::demo
