/*
 * Holds a picture of the last scene on screen while a loading pass with just the common files
 * runs, then changes to the scene stored by TempSceneTo().
 */
#include "shell/loading/SceneChangeTemp.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/nodes/Sprite.h"
#include "shell/loading/InitLayer.h"
#include "shell/loading/LoadingUiLayer.h"
#include "shell/loading/PreloadLists.h"

namespace wuxia {

// The constructor runs before the director replaces the old scene, so the capture still shows that
// one.
SceneChangeTemp::SceneChangeTemp() : SceneBase(sceneState::None), m_still(add(takeStill({0, 0.5f})))
{
    auto* loading = add(create<LoadingUiLayer>(LoadingUiLayer::Look::Ring), {.z = 0});
    loading->SetKeepData(KeepCommonRes());
    loading->StartLoading([this] { LoadFinishCallBack(); });
}

void SceneChangeTemp::LoadFinishCallBack()
{
    // The next scene's entrance curtain lets it go.
    InitLayer::sm_prevScreenShot = m_still;
    const SteadyTime start = steadyTime();
    ChangeScene(m_next, false);
    debugLog("scene create time: %f", std::chrono::duration<double>(steadyTime() - start).count());
}

} // namespace wuxia
