#pragma once

#include "shell/loading/SceneBase.h"

namespace wuxia {

class LoadingUiLayer;

/// The loading scene. See InitSceneTo().
class SceneInit : public SceneBase, public Singleton<SceneInit> {
public:
    /// Run once the loading has read the tables, which the first loading reads before all else.
    static inline std::function<void()> onTablesRead;

    /// Loads for the scene that sceneRequests() names.
    SceneInit();

    void update(float dt) override;

private:
    void onEnter() override;
    void LoadFinishCallBack();
    void NextScene();
    /// Until the login stream has ended, if this loading waits for it; for good once the link is lost.
    bool holds() const;

    LoadingUiLayer* m_loading;
    const sceneState m_target = targetOf(sceneRequests().sceneInitType);
    const bool m_waitsForLogin = sceneRequests().waitWhenFinish;
    bool m_linkLost = false;
};

/// Registers the loading and the transition scenes.
void registerLoadingScenes();

} // namespace wuxia
