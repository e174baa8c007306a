/*
 * Keeps one table from scene states to what each feature registered, and answers questions about
 * the running scene through it. The running scene's tag is its state, so GetCurSceneState() reads
 * the tag and findScene() turns it into the entry that holds layers and priorities. A state must
 * be registered before createScene() can make its scene.
 */
#include "shell/scene/Scenes.h"

#include "base/Check.h"
#include "base/Service.h"
#include "data/Lookup.h"
#include "engine/director/Director.h"

#include <array>
#include <utility>

namespace wuxia {
namespace {

struct SceneRegistry : Service<SceneRegistry> {
    std::map<sceneState, SceneEntry> entries;
    SceneRequests requests;
};

// The argument picks which of the entry's function pointers is called. An unregistered scene and a
// pointer left out both give null.
Node* layerOfCurrentScene(Node* (*SceneEntry::*layer)())
{
    const SceneEntry* entry = findScene(GetCurSceneState());
    return entry && entry->*layer ? (entry->*layer)() : nullptr;
}

} // namespace

SceneRequests& sceneRequests()
{
    return SceneRegistry::instance()->requests;
}

sceneState targetOf(SceneInitType type)
{
    using enum sceneState;
    // In the order of SceneInitType, not of sceneState: RoleCreation is type 5 and so index 4,
    // before Tower, though its state comes after Tower's.
    constexpr std::array kTargets{Login, City, Campaign, Arena, RoleCreation, Tower, Boss, Melee};
    // Types start at 1. A 0 would wrap to the largest size_t, so the single upper bound catches it
    // too.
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

bool checkRegistered(sceneState state)
{
    return check(findScene(state), "no scene is registered for state %d", state);
}

const ScenePriorities& currentScenePriorities()
{
    static const ScenePriorities none;
    const SceneEntry* entry = findScene(GetCurSceneState());
    return entry ? entry->priorities : none;
}

Scene* createScene(sceneState state)
{
    Scene* scene = checkRegistered(state) ? findScene(state)->make() : nullptr;
    if (scene)
        notify(kSceneCreated, scene);
    return scene;
}

sceneState GetCurSceneState()
{
    const Scene* scene = runningScene();
    return scene ? static_cast<sceneState>(scene->getTag()) : sceneState::None;
}

Node* GetCurScenePanel()
{
    return layerOfCurrentScene(&SceneEntry::panelLayer);
}

Node* GetCurSceneDialog()
{
    return layerOfCurrentScene(&SceneEntry::dialogLayer);
}

void goToLoginScene()
{
    // Made before the old scene is touched, so that a failure leaves that scene running and
    // unpaused.
    Scene* login = createScene(sceneState::Login);
    if (!login)
        return;
    // In its last frame the old scene could still unload the login's pictures, or finish a switch of its own.
    if (Scene* leaving = runningScene())
        leaving->forEachInTree([](Node& node) { node.setPaused(true); });
    director().replaceScene(login);
}

} // namespace wuxia
