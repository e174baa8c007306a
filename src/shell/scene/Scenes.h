#pragma once

#include "engine/Notification.h"
#include "engine/Ref.h"

#include <functional>
#include <optional>

namespace wuxia {

class Node;
class Scene;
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
    /// May give null. A scene of the game derives from SceneBase.
    std::function<Scene*()> make;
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
    SceneInitType sceneInitType = SceneInitType::Login;
    bool waitWhenFinish = false;
    /// Where the transition of TempSceneTo() leads.
    sceneState sm_nextScene = sceneState::None;
};

/// Written by InitSceneTo() and TempSceneTo().
SceneRequests& sceneRequests();
/// The scene that a loading of `type` leads to; `None`, and a failed check, for an unknown type.
sceneState targetOf(SceneInitType type);

/// The loading and the transition scenes register themselves like any other (registerLoadingScenes()).
void registerScene(sceneState state, SceneEntry entry);
/// Null for a state that nobody has registered.
const SceneEntry* findScene(sceneState state);
/// False, and a failed check, for a state that nobody has registered.
bool checkRegistered(sceneState state);
/// Those of the running scene; none when it is unregistered.
const ScenePriorities& currentScenePriorities();

template <std::derived_from<Scene> T>
Scene* makeScene()
{
    return create<T>();
}

/// Null, and a failed check, for a state that nobody has registered.
Scene* createScene(sceneState state);

sceneState GetCurSceneState();
/// Null where the scene has no such layer.
Node* GetCurScenePanel();
Node* GetCurSceneDialog();

/// Replaces the running scene without a curtain; also starts the first scene.
void goToLoginScene();

/// A switch through the loading or the transition scene has begun.
inline constexpr Notification<> kLeavingScene{"SceneBase::LeavingScene"};
/// A scene has been made and is about to replace the running one.
inline constexpr Notification<Scene*> kSceneCreated{"SceneBase::SceneCreated"};
/// True before a still is taken and false after it, for layers that must not be in it.
inline constexpr Notification<bool> kTakingScreenshot{"SceneBase::TakingScreenshot"};

} // namespace wuxia
