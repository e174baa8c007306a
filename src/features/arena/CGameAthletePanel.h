#pragma once

#include "data/contests/ArenaBoard.h"
#include "data/contests/MeleeFightInfo.h"
#include "features/arena/PvpMainPanel.h"
#include "shell/window/Panel.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace wuxia {

class DigitLabel;
class Label;
class MenuItemScale;
class ScrollView;

/// One opponent on the older board's arc: head, name, level, rank and fight number. It lights up as it comes.
class CAthleteUserCell : public Node {
public:
    static constexpr Size kSize{150, 210};

    explicit CAthleteUserCell(const PvpUserInfo& player);

    int userId() const { return m_userId; }

private:
    int m_userId;
};

/// Tells a tap on the strip from a drag of it: a finger that lifts near where it landed has tapped the cell under
/// it. It claims no touch for itself, so the strip scrolls all the same.
class CAthleteUserControl : public Node {
public:
    CAthleteUserControl(Size size, int touchPriority, std::function<void(Point world)> onTap);
};

/// The opponents on an arc: a horizontal strip whose cells sink, shrink and fade the farther they stand from its
/// middle.
class CAthleteUserView : public Node {
public:
    static constexpr Size kSize{873, 300};

    CAthleteUserView(int touchPriority, std::function<void(int userId)> onChoose);

    void setPlayers(const std::vector<PvpUserInfo>& players);
    const std::vector<CAthleteUserCell*>& cells() const { return m_cells; }
    /// The cells that stand inside the strip's window now.
    std::vector<CAthleteUserCell*> visibleCells() const;
    void update(float dt) override;

private:
    float middleOffset(const CAthleteUserCell* cell) const;
    void chooseAt(Point world);

    ScrollView* m_strip;
    std::vector<CAthleteUserCell*> m_cells;
    std::function<void(int userId)> m_onChoose;
};

/// An earlier form of the arena's board, with the same requests and rules: its opponents stand on an arc and are
/// challenged by a touch, or one of them at random; a versus effect leads into the fight, and a strip of the latest
/// reports stands where the report window's button would. It also carries what the arena's screens share: another
/// player's heroes, and the replay of a recorded arena fight.
class CGameAthletePanel : public Panel<CGameAthletePanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Arena, RecordId::Arena, priority::kArena, false, 0};

    CGameAthletePanel();

    /// Opens the board, if the arena is open, and asks for its state.
    void ShowAthletePanel();
    void HideAthletePanel();

    void updateEnemy();
    void update(float dt) override;
    void pvpAttack(int targetUserId);
    /// Challenges one of the opponents in view, picked at random.
    void RandPvpAttack();
    void showPvpWin();

    CAthleteUserView* userView() const { return m_view; }
    MenuItemScale* randomButton() const { return m_random; }
    MenuItemScale* buyButton() const { return m_counts.buy; }

    /// Opens the hero screen on the player's heroes, asking the server for them first when they are not at hand.
    static void PvpDetail(int userId);
    /// The record of an arena report has come.
    static void goOnShowDetail(std::int64_t detailId);
    static void showFightDetail(const SFightDetailData& detail);

private:
    static constexpr int kMenuPriority = kTraits.touchPriority - 1;
    static constexpr int kStripPriority = kTraits.touchPriority - 5;
    static constexpr int kTapPriority = kTraits.touchPriority - 6;

    void buildBoard(Node* board);
    void updateReports();
    /// The two halves of the versus mark meet, then the request goes.
    void showVersus(int target);
    void sendPvpAttackMsg(int target);

    Label* m_fightNum;
    ArenaBoardCounts m_counts;
    MenuItemScale* m_random;
    CAthleteUserView* m_view;
    Node* m_reports;
    Node* m_versus = nullptr;
    bool m_canAttack = false;
};

} // namespace wuxia
