#pragma once

#include "demo/server/Session.h"
#include "protocol/messages/Arena.h"

namespace wuxia::demo {

/// Computer fighters hold the arena ladder's places that no player has taken, and fight the melee's rounds. Their ids
/// run from 1 to this, below every player's; the higher the id, the weaker the fighter.
inline constexpr int kArenaComputers = 10;

/// A fighter of the arena, player or computer, as a fight's answer carries it.
msg::ArenaSide arenaSideOf(Session& session, int id);
/// The fight number that the boards show for a side: its heroes' levels, weighed by their qualities.
int fightPowerOf(const msg::ArenaSide& side);

/// A fight between two sides, fought by the server with the game's own fight rules.
struct ServerFight {
    bool leftWon = false;
    /// The record of a fight after its result and id, as the replays read it: both sides, then the fight.
    Body record;
};
ServerFight fightArenaSides(Session& session, const msg::ArenaSide& left, const msg::ArenaSide& right);

} // namespace wuxia::demo
