#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

/// Leads from a screen into a battle of the user's fight type: closes the curtain, loads and hands the pictures to GL,
/// resets the scene's FightScene, opens the curtain, starts the fight or the gate's story, and removes itself.
class PerFightLoading : public Node {
public:
    /// Adds one to the running scene.
    static void start();

    PerFightLoading();

private:
    void initToFight();
    void changToFight();
    void startFight();

    Node* m_loading = nullptr;
};

/// Posted behind the closed curtain, for the screen that the battle takes the place of.
inline constexpr Notification<> kHideCampaignForFight{"CFBSceneContainer::hide"};
inline constexpr Notification<> kHideTowerForFight{"GameShilianLayer::hideShilianLayer"};
inline constexpr Notification<> kHideArenaForFight{"PvpSceneContainer::hide"};
inline constexpr Notification<> kHideBossPanelForFight{"CBossPlayPanel::HideBossPanel"};

} // namespace wuxia
