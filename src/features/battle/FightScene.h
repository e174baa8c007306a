#pragma once

#include "engine/scene/Layer.h"
#include "shell/Singleton.h"

namespace wuxia {

class BossTalk;
class CFightBalancePanel;
class FightBalancePanel2;
class FightRoundControl;
class FightSceneLayer;
class FightSideInfoLayer;
class FightStroyLayer;

/// The battle screen. Every scene that fights holds one, hidden until a battle starts. PerFightLoading starts most:
///
///     screen->setVisible(true);
///     screen->Reset();
///     screen->field().FightLogic();
class FightScene : public Layer, public Singleton<FightScene> {
public:
    /// Of the headers and controls, and of the story stage and the result screens above them.
    static constexpr int kHudZ = 2;
    static constexpr int kResultZ = 4;

    enum class AfterIris { Fight, VictoryStory };

    FightScene();

    /// Prepares a battle of the user's fight type.
    void Reset();
    /// Opens an iris on the screen, and goes on.
    void RunChangeAction(AfterIris next);
    /// Takes the anger bar and the speed control away.
    void removeControls();

    FightSceneLayer& field() const { return *m_field; }
    FightStroyLayer& storyStage() const { return *m_storyStage; }
    CFightBalancePanel& winPanel() const { return *m_winPanel; }
    /// From the first Reset on.
    FightBalancePanel2& resultBoard() const { return *m_resultBoard; }
    BossTalk& bossTalk() const { return *m_bossTalk; }
    FightRoundControl& roundCounter() const { return *m_roundCounter; }
    FightSideInfoLayer* getMyInfoNode() const { return m_ownHeader; }
    FightSideInfoLayer* getEnemyInfoNode() const { return m_enemyHeader; }

private:
    void resetResultScreens();

    FightSceneLayer* m_field;
    FightStroyLayer* m_storyStage;
    CFightBalancePanel* m_winPanel;
    FightBalancePanel2* m_resultBoard = nullptr;
    BossTalk* m_bossTalk;
    FightRoundControl* m_roundCounter;
    FightSideInfoLayer* m_ownHeader;
    FightSideInfoLayer* m_enemyHeader;
    Node* m_angerBar = nullptr;
    Node* m_waveCounter = nullptr;
    Node* m_speedControl = nullptr;
};

} // namespace wuxia
