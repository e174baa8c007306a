#pragma once

#include "shell/loading/PerLoadData.h"
#include "shell/scene/Scenes.h"

#include <string_view>

namespace wuxia {

/// A bool of the settings file: the city will open with a story.
inline constexpr std::string_view kCityStorySetting = "SceneCityPushStoryRes";

/// What stays loaded through every scene; after the login also the player's heroes and buildings.
PerLoadData KeepCommonRes();
/// What one scene needs besides.
PerLoadData sceneResources(sceneState state);
/// Both, for the running scene.
PerLoadData GetCurScenePerLoadRes();

} // namespace wuxia
