#pragma once

#include "shell/loading/PerLoadData.h"
#include "shell/scene/Scenes.h"

namespace wuxia {

/// What stays loaded through every scene: the shared interface, the city's scenery, the campaign's and the battle's
/// atlases, and after the login also the formation's heroes, the player's icon and buildings.
PerLoadData KeepCommonRes();
/// What one scene needs besides: the preload list of its entry.
PerLoadData sceneResources(sceneState state);
/// Both, for the running scene.
PerLoadData GetCurScenePerLoadRes();

} // namespace wuxia
