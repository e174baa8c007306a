#pragma once

#include "protocol/messages/Arena.h"

#include <set>
#include <vector>

namespace wuxia {

/// An opponent of the board.
using PvpUserInfo = msg::ArenaPlayer;
/// A battle report.
using PvpPaperInfo = msg::ArenaReport;
/// One of a report's two players.
using PvpPaperUserInfo = msg::ReportPlayer;

/// What the arena's board shows, as the server's last answers left it. Only the arena scene's answers write it.
struct ArenaBoard {
    int attemptsBought = 0;
    int rank = 0;
    int bestRank = 0;
    bool flag = false;
    int value = 0;
    /// Server time of the last challenge, in full; 0 when no cool-down runs.
    std::int64_t coolDownStamp = 0;
    std::vector<PvpPaperInfo> reports;
    std::vector<PvpUserInfo> opponents;
    /// The opponent whose challenge waits for a purchase of attempts or of the cool-down; 0 for none.
    int pendingTarget = 0;
};

} // namespace wuxia
