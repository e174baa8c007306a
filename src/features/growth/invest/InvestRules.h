#pragma once

#include "base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace wuxia {

struct XuanRankConfigData;

/// What ranking a hero up to a rank level asks of the player.
struct RankUpState {
    int heroRank = 0;
    int playerLevel = 0;
    int scrollPieces = 0;
    int stonePieces = 0;
};

/// The error code that refuses ranking up to `level`, in the order of the checks; empty when it may go ahead.
/// Without the rank's row only the level is checked, and the server judges the rest.
std::optional<int> rankUpRefusal(int level, const RankUpState& state, const XuanRankConfigData* row);

/// The rank's name split for the success message: its first 6 bytes, " - ", the next 3, then the suffix. A cut that
/// would fall inside a character falls before it, so that a name of any script stays whole characters.
std::string rankUpTip(std::string_view name, std::string_view suffix);

/// The place of rank item `index` (0 to 29) on the rank path.
Point rankCirclePos(int index);

} // namespace wuxia
