#pragma once

#include "data/contests/ArenaBoard.h"
#include "shell/window/Panel.h"

#include <cstdint>

namespace wuxia {

struct ArenaState;
class DigitLabel;
class Label;
class MenuItemScale;
class ScrollView;

/// What both arena boards show beside the player: the rank, and the challenges left with the button that buys more,
/// or while cooling down the time until the next challenge.
struct ArenaBoardCounts {
    DigitLabel* rank = nullptr;
    Label* countTitle = nullptr;
    Label* count = nullptr;
    Label* timeTitle = nullptr;
    Label* time = nullptr;
    /// In the board's own menu.
    MenuItemScale* buy = nullptr;

    /// The labels on the board, the rank at that x.
    void build(Node& board, Point rankAt);
    /// Shows the arena's state; whether a challenge may start now.
    bool show(const ArenaState& arena) const;
};

/// One opponent on the arena's strip: who it is, and the buttons to look at its heroes and to challenge it.
class PvpEnemyNode : public Node {
public:
    static PvpEnemyNode* create(const PvpUserInfo& player);
    explicit PvpEnemyNode(const PvpUserInfo& player);

    int userId() const { return m_userId; }
    Node* challengeButton() const { return m_challenge; }

private:
    int m_userId;
    Node* m_challenge;
};

/// The arena's board: the player's rank and attempts, the cool-down after a challenge, the opponents to challenge,
/// and the way to the reports, the top players, the score rewards, the help and the shop.
class PvpMainPanel : public Panel<PvpMainPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Arena, RecordId::Arena, priority::kArena, false, 0};

    PvpMainPanel();

    /// Opens the board, if the arena is open, and asks for its state.
    static void ShowPvpMainPanel();
    /// Stops the board's clock and touches, for a fight, a replay or the exit; the board stays in view.
    void HidePvpMainPanel();

    void updateEnemy();
    void updateUserFight();
    /// Challenges, or leads to the purchase that the challenge needs first.
    void pvpAttack(int targetUserId);
    /// Sets the challenge of `target` going when the board allows one (true), and otherwise leads to the purchase of
    /// the cool-down or of an attempt, after which the challenge goes on. The older athlete board decides the same way.
    static bool readyToAttack(int target, bool canAttack);
    /// The purchase of one attempt: from the board's button, or for the challenge that waits.
    static void _menu_buyCount(bool fromButton);
    static void pvpDetail(int userId);
    void showPvpWin();
    /// A row of the current formation's heroes in their quality frames; the board does not show it.
    void updateHeroIcon();
    void update(float dt) override;

    /// For the gallery and the tests.
    const std::vector<PvpEnemyNode*>& enemies() const { return m_enemies; }
    MenuItemScale* buyButton() const { return m_counts.buy; }

private:
    static constexpr int kMenuPriority = kTraits.touchPriority - 1;
    /// The strip of cards, and the cards' own buttons.
    static constexpr int kStripPriority = priority::kArena - 5;
    static constexpr int kCardPriority = priority::kArena - 4;

    void buildBoard(Node* board);
    void buildButtons(Node* board);
    void open();
    void sendPvpAttackMsg(int target);
    /// The older athlete board, once opened, stands in for this one in the scene.
    static bool olderBoardInUse();
    static int _getPvpNumCostIngot();
    static void _finish_newbie_guide();
    static void _menu_buyCount_certain();
    void _menu_exit();

    Label* m_fightNum;
    ArenaBoardCounts m_counts;
    MenuItemScale* m_score;
    ScrollView* m_strip;
    Node* m_cards;
    std::vector<PvpEnemyNode*> m_enemies;
    Node* m_heroIcons = nullptr;
    bool m_canAttack = false;
};

} // namespace wuxia
