#pragma once

#include "engine/scene/Layer.h"
#include "features/battle/result/GateResultRules.h"
#include "shell/Singleton.h"

namespace wuxia {

class MenuItem;
struct EventArgs;
struct Question;

/// The result of a won gate, over the battle. The rewards play in once the curtain has closed and the server's verdict
/// has come, whichever is later.
class CFightBalancePanel : public Layer, public Singleton<CFightBalancePanel> {
public:
    CFightBalancePanel();
    ~CFightBalancePanel() override;

    /// Forgets the last result, and notes the player's level so that a rise can be celebrated.
    void resetData();
    /// It counts as having come when kEventFightWinBalance is fired.
    void setResult(tagFightResData result) { m_visit.result = std::move(result); }

    void showWinerPanel();
    void hideWinerPanel();
    /// Also hides the panel: whoever finds it visible takes the player to be looking at a result.
    void removeWinLayer();

    /// Attacks the same gate again, or offers to buy what that takes. The purchase's reply calls this once more.
    void againCopy();
    bool hasNextGate() const { return isResultShown() && getNextGateID(m_visit.result.gate); }

private:
    bool isResultShown() const { return m_visit.replyArrived && m_visit.curtainClosed; }
    /// Adds a node to the win layer, placed from the middle of the screen.
    template <class T>
    T* put(T* node, Point offset, OptionalPoint anchor = {});

    void showMaskAction();
    void drawEmptyRows();
    void callbackMaskActionFin();
    bool onEventWinBalance(const EventArgs&);

    void showWinBalanceAction();
    void drawWinBg();
    void drawButtons();
    void drawWeiWangProgress();
    void setButtonEnabled(bool enabled);

    void callbackMagicActionFin();
    void showFlyItemAction();
    void callbackFlyItemActionFin();
    void showHeroAction();
    /// Names an item that has landed, and lets it sparkle.
    void presentItem(int itemId, Point place);
    /// Stamps the star of that index, and then those that follow.
    void showStarAction(int index);
    void showFirstStarAction();
    void showBoxAction();
    void showBoxItemAction(Node* boxCurtain);
    void playLevelupAction();

    void menu_OkItem();
    void menu_AgainItem();
    void showHeroLevelupPrompt() const;
    void showBuyThewPrompt();
    void showRestGatePrompt(int copyId);
    void ask(Question question);

    /// One result, from the fight's end to the player's leaving it. resetData() starts it afresh as a whole, so that
    /// nothing of the last result carries over.
    struct Visit {
        tagFightResData result;
        bool replyArrived = false;
        bool curtainClosed = false;
        int levelBefore = 0;
    };

    Visit m_visit;

    /// Holds all that is shown, and runs the actions, so that they end with it.
    Node* m_winLayer = nullptr;
    MenuItem* m_againButton = nullptr;
    MenuItem* m_onButton = nullptr;
};

} // namespace wuxia
