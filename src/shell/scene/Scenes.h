#pragma once

#include "engine/Notification.h"
#include "engine/Ref.h"

#include <functional>
#include <optional>

namespace wuxia {

class CGameSystem;
class Node;
class SceneBase;
struct PerLoadData;

/// The running scene's tag. `Transition` is only ever a target: that scene runs as `None`.
enum class sceneState {
    None = -1,
    Loading = 1,
    Login,
    City,
    Campaign,
    Arena,
    Tower,
    RoleCreation,
    Boss,
    Melee,
    Transition
};

/// Where the loading scene leads.
enum class SceneInitType { Login = 1, City, Campaign, Arena, RoleCreation, Tower, Boss, Melee };

/// A scene's layers, by z.
namespace layer {
inline constexpr int kMap = 0;
inline constexpr int kMainUi = 2;
inline constexpr int kPanels = 4;
inline constexpr int kDialogs = 6;
inline constexpr int kGuide = 8;
inline constexpr int kReminders = 10;
inline constexpr int kLoading = 12;
inline constexpr int kSystem = 14;
} // namespace layer

/// Touch priorities of windows that open over more than one scene, at the height that each scene gives them.
/// A scene leaves out what it does not show.
struct ScenePriorities {
    std::optional<int> formation;
    std::optional<int> facePicker;
    /// The face picker of the chat with a friend.
    std::optional<int> friendFacePicker;
    /// The chat panel; its tabs, menus and head items are one below it, its views two.
    std::optional<int> chat;
};

/// What a feature tells the shell about its scene.
struct SceneEntry {
    /// May give null.
    std::function<SceneBase*()> make;
    /// As a rule findSingleton<SomeLayer>; left out when the scene has none.
    Node* (*panelLayer)() = nullptr;
    Node* (*dialogLayer)() = nullptr;
    /// What the loading before the scene prepares besides what every scene keeps (see PreloadLists.h).
    void (*preload)(PerLoadData&) = nullptr;
    ScenePriorities priorities;
};

/// What the scene switches ask of the loading and the transition scenes, which read it when they are made.
struct SceneRequests {
    /// Where the loading of InitSceneTo() leads, and whether it then waits for the end of the login stream.
    SceneInitType loadingTo = SceneInitType::Login;
    bool waitsForLogin = false;
    /// Where the transition of TempSceneTo() leads.
    sceneState transitionTo = sceneState::None;
};

const SceneRequests& sceneRequests();
/// The scene that a loading of `type` leads to; `None`, and a failed check, for an unknown type.
sceneState targetOf(SceneInitType type);

/// The loading and the transition scenes register themselves like any other (registerLoadingScenes()).
void registerScene(sceneState state, SceneEntry entry);
/// Null for a state that nobody has registered.
const SceneEntry* findScene(sceneState state);
/// Those of the running scene; none when it is unregistered.
const ScenePriorities& currentScenePriorities();

template <class T>
SceneBase* makeScene()
{
    return create<T>();
}

/// Null, and a failed check, for a state that nobody has registered.
SceneBase* createScene(sceneState state);

sceneState GetCurSceneState();
SceneBase* currentScene();
/// Null, and a failed check, when no scene is running.
CGameSystem* GetGameSystemPtr();
/// Null where the scene has no such layer.
Node* GetCurScenePanel();
Node* GetCurSceneDialog();

/// Goes through the loading scene, which with `waitWhenFinish` also waits for the end of the login stream.
/// The callback runs when the curtain has closed. A scene that nobody has registered is a failed check.
void InitSceneTo(SceneInitType type, bool waitWhenFinish = false, std::function<void()> onCurtainClosed = {});
/// Goes through a still of the present scene.
void TempSceneTo(sceneState state);
/// Replaces the running scene without a curtain; also starts the first scene.
void goToLoginScene();
void ExitQunYingFightPlayback();
void ExitGameDlg();

/// A panel that hides the scene below it stands on a still of that scene. When the panel loader takes the still
/// (`byLoader`), the panel's own call that follows takes no second one.
void sceneShowScreenshot(bool byLoader);
void sceneHideScreenshot();

/// A switch through the loading or the transition scene has begun.
inline constexpr Notification<> kLeavingScene{"SceneBase::LeavingScene"};
/// A scene has been made and is about to replace the running one.
inline constexpr Notification<SceneBase*> kSceneCreated{"SceneBase::SceneCreated"};
/// True before a still is taken and false after it, for layers that must not be in it.
inline constexpr Notification<bool> kTakingScreenshot{"SceneBase::TakingScreenshot"};

} // namespace wuxia
