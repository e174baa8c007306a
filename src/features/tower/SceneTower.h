#pragma once

#include "shell/loading/SceneBase.h"

namespace wuxia {

/// The tower scene's layer for panels: the formation and what else opens in the tower goes into it.
class TowerPanel : public Layer, public Singleton<TowerPanel> {};

/// The trial tower: its screen, the battle on which its fights are fought and the board of a won fight.
class SceneTower : public SceneBase, public Singleton<SceneTower> {
public:
    SceneTower();

private:
    void onEnterAniStart() override;
};

} // namespace wuxia
