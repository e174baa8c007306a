#pragma once

#include "shell/loading/PerLoadData.h"
#include "shell/scene/Scenes.h"

namespace wuxia {

/// Adds a feature's part to what stays loaded through every scene. The parts run at each loading, in the order of
/// their registration, after what the shell itself keeps.
void registerKeptResources(void (*push)(PerLoadData&));

/// What stays loaded through every scene; after the login also the player's icon.
PerLoadData KeepCommonRes();
/// What one scene needs besides: the preload list of its entry.
PerLoadData sceneResources(sceneState state);
/// Both, for the running scene.
PerLoadData GetCurScenePerLoadRes();

} // namespace wuxia
