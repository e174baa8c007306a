#pragma once

#include "data/Outlets.h"
#include "shell/loading/SceneBase.h"

namespace wuxia {

/// The arena's layer for panels: the main panel, and the reminders of heroes that can grow.
class CPvpPanel : public Layer, public Singleton<CPvpPanel> {
public:
    CPvpPanel();

    /// Opens the main panel again, and tells of the heroes that can grow meanwhile.
    static void Reset();
};

/// All of the arena scene but the battle, which hides it.
class PvpSceneContainer : public Layer, public Singleton<PvpSceneContainer>, private StateObserver {
public:
    PvpSceneContainer();

    /// The player is back from a battle.
    void Reset();

private:
    void onFightDetailReady(eDetailType type, std::int64_t detailId) override;

    Subscription m_asObserver;
};

/// The arena: its ladder and the battle on which its fights and reports are played.
class ScenePvp : public SceneBase, public Singleton<ScenePvp> {
public:
    ScenePvp();

private:
    void onEnterAniFinish() override;
};

} // namespace wuxia
