#pragma once

#include "shell/loading/SceneBase.h"

namespace wuxia {

/// The melee scene's layer for panels, which is empty until the melee panel opens over a replay's end.
class QunyingPanelContainer : public Layer, public Singleton<QunyingPanelContainer> {};

/// Where a melee match is replayed: the battle starts as soon as the curtain has opened.
class SceneQunYing : public SceneBase, public Singleton<SceneQunYing> {
public:
    SceneQunYing();

private:
    void onEnterAniStart() override;
    void onEnterAniFinish() override;
};

} // namespace wuxia
