#pragma once

#include "shell/scene/SceneBase.h"

namespace wuxia {

/// Shows a still of the last scene while all but the common resources are freed. See TempSceneTo().
class SceneChangeTemp : public SceneBase {
public:
    static inline sceneState sm_nextScene = sceneState::None;

    SceneChangeTemp();

private:
    void LoadFinishCallBack();
};

} // namespace wuxia
