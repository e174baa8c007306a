#pragma once

#include "data/UserInfo.h"
#include "data/contests/MeleeFightInfo.h"

namespace wuxia {

namespace msg {
struct ArenaSide;
}

/// Takes one side of a fight as the server sends it into the side that the battle reads. False, and a failed check,
/// when the side's fight data cannot be trusted.
bool takeFightSide(const msg::ArenaSide& from, UserFightInfo& side);

/// How a recorded fight went to the battle.
enum class DetailStart {
    Started,
    /// The second participant, or the first, had nobody to fight: there is nothing to replay.
    SecondHasNobody,
    FirstHasNobody,
    /// The record could not be read.
    Broken
};

/// Reads a recorded fight, the whole answer that carried it, into the two sides and the replay of `type`, and makes
/// `type` the fight to come when both sides have someone to fight; the caller then starts it. The side of the player's
/// own id goes to the player's side.
DetailStart readRecordedFight(const SFightDetailData& detail, FightType type);

/// The text that tells of a replay without a battle.
const char* noCharacterText(DetailStart start);

} // namespace wuxia
