#pragma once

#include "data/contests/MeleeFightInfo.h"

#include <cstdint>

namespace wuxia {

/// What the arena's screens share: another player's heroes, and the replay of a recorded arena fight.
class CGameAthletePanel {
public:
    /// Opens the hero screen on the player's heroes, asking the server for them first when they are not at hand.
    static void PvpDetail(int userId);
    /// The record of an arena report has come.
    static void goOnShowDetail(std::int64_t detailId);
    static void showFightDetail(const SFightDetailData& detail);
};

} // namespace wuxia
