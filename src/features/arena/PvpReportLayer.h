#pragma once

#include "data/contests/ArenaBoard.h"
#include "shell/Singleton.h"
#include "toolkit/controls/ModalLayer.h"

namespace wuxia {

/// One fight of the report list: the opponent, the outcome, the change of rank and when; a replay, and after a
/// defeat a revenge.
class PvpReportItem : public Node {
public:
    explicit PvpReportItem(const PvpPaperInfo& report);

    std::int64_t reportId() const { return m_reportId; }

private:
    void _menu_replay();
    void _menu_revenge();

    /// In full: a larger id must still ask for its own record.
    std::int64_t m_reportId;
    int m_opponentId;
};

/// The player's recent arena fights, as the board's last answer brought them; the newest on top.
class PvpReportLayer : public Dialog, public Singleton<PvpReportLayer> {
public:
    /// On the game system layer.
    static void show();

    PvpReportLayer();

    void _menu_exit();
};

} // namespace wuxia
