#include "shell/scene/Scenes.h"

#include "base/Check.h"
#include "base/Service.h"
#include "data/Lookup.h"
#include "data/TraceEventData.h"
#include "engine/Director.h"
#include "shell/scene/SceneBase.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/WindowsShowManager.h"

#include <array>
#include <utility>

namespace wuxia {
namespace {

struct SceneRegistry : Service<SceneRegistry> {
    std::map<sceneState, SceneEntry> entries;
    SceneRequests requests;
};

bool isRegistered(sceneState state)
{
    return check(findScene(state), "no scene is registered for state %d", state);
}

Node* layerOfCurrentScene(Node* (*SceneEntry::*layer)())
{
    const SceneEntry* entry = findScene(GetCurSceneState());
    return entry && entry->*layer ? (entry->*layer)() : nullptr;
}

} // namespace

const SceneRequests& sceneRequests()
{
    return SceneRegistry::instance()->requests;
}

sceneState targetOf(SceneInitType type)
{
    using enum sceneState;
    constexpr std::array kTargets{Login, City, Campaign, Arena, RoleCreation, Tower, Boss, Melee};
    const auto index = static_cast<std::size_t>(type) - 1;
    return check(index < kTargets.size(), "sceneInitType invalide") ? kTargets[index] : None;
}

void registerScene(sceneState state, SceneEntry entry)
{
    SceneRegistry::instance()->entries[state] = std::move(entry);
}

const SceneEntry* findScene(sceneState state)
{
    return findValue(std::as_const(SceneRegistry::instance()->entries), state);
}

const ScenePriorities& currentScenePriorities()
{
    static const ScenePriorities none;
    const SceneEntry* entry = findScene(GetCurSceneState());
    return entry ? entry->priorities : none;
}

SceneBase* createScene(sceneState state)
{
    SceneBase* scene = isRegistered(state) ? findScene(state)->make() : nullptr;
    if (scene)
        notify(kSceneCreated, scene);
    return scene;
}

sceneState GetCurSceneState()
{
    const Scene* scene = runningScene();
    return scene ? static_cast<sceneState>(scene->getTag()) : sceneState::None;
}

SceneBase* currentScene()
{
    return dynamic_cast<SceneBase*>(runningScene());
}

CGameSystem* GetGameSystemPtr()
{
    const SceneBase* scene = currentScene();
    return check(scene, "GetGameSystemPtr failed") ? scene->systemLayer() : nullptr;
}

Node* GetCurScenePanel()
{
    return layerOfCurrentScene(&SceneEntry::panelLayer);
}

Node* GetCurSceneDialog()
{
    return layerOfCurrentScene(&SceneEntry::dialogLayer);
}

void InitSceneTo(SceneInitType type, bool waitWhenFinish, std::function<void()> onCurtainClosed)
{
    SceneBase* scene = currentScene();
    if (!scene || !isRegistered(targetOf(type)))
        return;
    SceneRequests& requests = SceneRegistry::instance()->requests;
    requests.loadingTo = type;
    requests.waitsForLogin = waitWhenFinish;
    scene->ChangeScene(sceneState::Loading, true, std::move(onCurtainClosed));
    notify(kLeavingScene);
}

void TempSceneTo(sceneState state)
{
    SceneBase* scene = currentScene();
    if (!scene || !isRegistered(state))
        return;
    SceneRegistry::instance()->requests.transitionTo = state;
    scene->ChangeScene(sceneState::Transition, false);
    notify(kLeavingScene);
}

void goToLoginScene()
{
    SceneBase* login = createScene(sceneState::Login);
    if (!login)
        return;
    // In its last frame the old scene could still unload the login's pictures, or finish a switch of its own.
    if (Scene* leaving = runningScene())
        leaving->forEachInTree([](Node& node) { node.setPaused(true); });
    director().replaceScene(login);
}

void ExitQunYingFightPlayback()
{
    traceEvents().registerEvent(eTraceEventType::Entrances);
    InitSceneTo(SceneInitType::City);
}

void ExitGameDlg()
{
    if (auto* system = GetGameSystemPtr())
        system->ShowExitGameDlg();
}

void sceneShowScreenshot(bool byLoader)
{
    if (SceneBase* scene = currentScene()) {
        windows().hideMask();
        scene->showScreenshot(byLoader);
        windows().reShowMask();
    }
}

void sceneHideScreenshot()
{
    if (SceneBase* scene = currentScene())
        scene->hideScreenshot();
}

} // namespace wuxia
