#include "shell/loading/SceneInit.h"

#include "base/Check.h"
#include "shell/loading/LoadingUiLayer.h"
#include "shell/loading/PreloadLists.h"
#include "shell/net/Network.h"
#include "shell/system/CGameSystem.h"

namespace wuxia {

sceneState SceneInit::targetOf(SceneInitType type)
{
    using enum sceneState;
    constexpr std::array kTargets{Login, City, Campaign, Arena, RoleCreation, Tower, Boss, Melee};
    const auto index = static_cast<std::size_t>(type) - 1;
    return check(index < kTargets.size(), "sceneInitType invalide") ? kTargets[index] : None;
}

SceneInit::SceneInit()
    : SceneBase(sceneState::Loading), m_loading(add(create<LoadingUiLayer>(LoadingUiLayer::Look::FullScreen), {.z = 1}))
{}

void SceneInit::onEnter()
{
    if (onTablesRead)
        m_loading->AfterTables(std::exchange(onTablesRead, nullptr));
    // Both read tables, which the first loading reads first.
    m_loading->SetPlan([target = targetOf(sceneInitType)] {
        return LoadingUiLayer::Plan{.keep = KeepCommonRes(), .load = sceneResources(target)};
    });
    m_loading->StartLoading([this] { LoadFinishCallBack(); });
}

void SceneInit::LoadFinishCallBack()
{
    if (waitWhenFinish)
        scheduleUpdate();
    else
        NextScene();
}

void SceneInit::update(float)
{
    if (!waitWhenFinish) {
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
    // The next scene is made in a frame of its own, and shown in the one after it.
    const sceneState target = targetOf(sceneInitType);
    PrepareScene(target);
    scheduleOnce("show next scene", 0, [this, target] { ChangeScene(target, false); });
}

} // namespace wuxia
