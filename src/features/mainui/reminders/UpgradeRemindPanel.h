#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"

namespace wuxia {

struct UpgradeCard;

/// Shows the notices of UpgradeMsgManager one at a time: the player's in a dialog that drops from the top, the others
/// on a board that opens across the screen.
class UpgradeRemindPanel : public Layer, public Singleton<UpgradeRemindPanel> {
public:
    UpgradeRemindPanel();

    /// Starts showing after the delay, unless it has started already. The player's notices are dropped during a guide.
    void checkUpgradeMsgList(float delay);
    void checkUpgradeMsgList(std::function<void()> onOver, float delay);
    /// The other kinds wait for the city.
    void checkHeroUpgradeMsgList();
    /// Takes down what is showing; the notices not yet shown stay queued.
    void uncheckUpgradeMsgList();

    /// Called whenever the display stops.
    void setCheckOverCallback(std::function<void()> onOver) { m_onCheckOver = std::move(onOver); }

    bool onTouchBegan(const Touch& touch) override;

private:
    void startSchedule();
    void showUpgradeMsg();
    bool showPlayerNotice();

    void showDlg(const UpgradeCard& card);
    void setDlgTimeCount();
    void setDlgTouched() { setTouchEnabled(true); }
    void showDlgOver();

    /// Techniques have the same board.
    void showBuildingUpgradeBoard(const UpgradeCard& card);
    void showHeroUpgradeBoard(int heroId, int level);
    void showBoard(Node* content);
    void setBoardHeight(float height);
    void setBoardTimeCount();
    void showBoadrdOver();

    Node* m_dialog;
    /// The stencil that clips the board.
    Node* m_band;
    Node* m_board;
    Node* m_boardContent = nullptr;

    /// One showing of the notices, from its start to uncheckUpgradeMsgList(), which ends it as a whole.
    struct Visit {
        bool checking = false;
        /// A notice is on screen.
        bool busy = false;
        bool heroesOnly = false;
    };

    Visit m_visit;
    std::function<void()> m_onCheckOver;
};

} // namespace wuxia
