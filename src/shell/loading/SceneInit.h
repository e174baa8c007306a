#pragma once

#include "shell/scene/SceneBase.h"

namespace wuxia {

class LoadingUiLayer;

/// The loading scene. See InitSceneTo().
class SceneInit : public SceneBase, public Singleton<SceneInit> {
public:
    static inline SceneInitType sceneInitType = SceneInitType::Login;
    /// Holds the scene when loading is done: until the login stream has ended, or for good once the link is lost.
    static inline bool waitWhenFinish = false;
    /// Run once the loading has read the tables, which the first loading reads before all else.
    static inline std::function<void()> onTablesRead;

    /// `None`, and a failed check, for an unknown type.
    static sceneState targetOf(SceneInitType type);

    SceneInit();

    void update(float dt) override;

private:
    void onEnter() override;
    void LoadFinishCallBack();
    void NextScene();

    LoadingUiLayer* m_loading;
};

} // namespace wuxia
