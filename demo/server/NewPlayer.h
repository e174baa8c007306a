#pragma once

#include <string_view>

namespace wuxia::demo {

class Session;

/// Level 1 with the tables' first hero placed in the first formation, a little money, and no role yet.
void startAsNewcomer(Session& session);

/// Whether a role name has the form that the server gives its veterans, which no player may choose.
bool isVeteranName(std::string_view name);

/// Moves a newcomer far into the game: a role, a high level, all guides passed, an equipped team, goods and money.
void promoteToVeteran(Session& session);

/// Makes a veteran into one of the world's own players, the index-th: a name of their own, whom nobody plays. They
/// accept every friend request at once and answer no line.
void makeResident(Session& session, int index);

} // namespace wuxia::demo
