/*
 * Runs the full-screen loading for the scene that InitSceneTo() asked for, then moves on to it.
 * When the loading ends, holds() decides: either the next scene follows at once, or update() asks
 * again each frame until the login has finished or the link is found to be down.
 */
#include "shell/loading/SceneInit.h"

#include "base/Check.h"
#include "data/GameData.h"
#include "shell/loading/LoadingUiLayer.h"
#include "shell/loading/PreloadLists.h"
#include "shell/loading/SceneChangeTemp.h"
#include "shell/net/Network.h"
#include "shell/system/CGameSystem.h"

namespace wuxia {

void registerLoadingScenes()
{
    registerScene(sceneState::Loading, {makeScene<SceneInit>});
    registerScene(sceneState::Transition, {makeScene<SceneChangeTemp>});
}

SceneInit::SceneInit()
    : SceneBase(sceneState::Loading),
      m_loading(add(create<LoadingUiLayer>(LoadingUiLayer::Look::FullScreen), {.z = 1, .tag = 1}))
{
    keep(network().disconnected.add([this] { m_linkLost = true; }));
}

bool SceneInit::holds() const
{
    // A lost link holds even a loading that does not wait for the login, as nothing here resets
    // m_linkLost.
    return m_linkLost || (m_waitsForLogin && !gameData().GetLoginFinish());
}

void SceneInit::onEnter()
{
    if (onTablesRead)
        m_loading->AfterTables(std::exchange(onTablesRead, nullptr));
    // Both read tables, which the first loading reads first.
    m_loading->SetPlan(
        [target = m_target] { return LoadingUiLayer::Plan{.keep = KeepCommonRes(), .load = sceneResources(target)}; });
    m_loading->StartLoading([this] { LoadFinishCallBack(); });
}

void SceneInit::LoadFinishCallBack()
{
    if (holds())
        scheduleUpdate();
    else
        NextScene();
}

void SceneInit::update(float)
{
    if (!holds()) {
        // Stopped first, so that no further frame can ask for the same change again.
        unscheduleUpdate();
        NextScene();
    } else if (!network().getNetConnected()) {
        // The link ended quietly, or before this scene was up: what it waits for will never come.
        unscheduleUpdate();
        systemLayer()->ShowReloginDlg();
    }
}

void SceneInit::NextScene()
{
    ChangeScene(m_target, false);
}

} // namespace wuxia
