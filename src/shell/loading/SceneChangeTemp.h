#pragma once

#include "shell/loading/SceneBase.h"

namespace wuxia {

/// Shows a still of the last scene while all but the common resources are freed. See TempSceneTo().
class SceneChangeTemp : public SceneBase {
public:
    /// Leads to the scene that sceneRequests() names.
    SceneChangeTemp();

private:
    void LoadFinishCallBack();

    const sceneState m_next = sceneRequests().sm_nextScene;
    Node* m_still;
};

} // namespace wuxia
