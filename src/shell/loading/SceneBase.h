#pragma once

#include "engine/scene/Scene.h"
#include "shell/Singleton.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"

namespace wuxia {

class Sprite;

/// Every scene of the game: it carries its state as its tag, owns a system layer and plays the curtains.
class SceneBase : public Scene, public SystemLayerScene {
public:
    explicit SceneBase(sceneState state);
    ~SceneBase() override;

    CGameSystem* systemLayer() const { return m_system; }

    /// With the effect, the callback runs behind the closed curtain before the next scene is made; without it, after.
    void ChangeScene(sceneState state, bool withEffect, std::function<void()> callback = {});

    /// Only the newest still is visible, and while it stands what it covers (the scene's map and main UI, which it
    /// shows as they were) is not drawn.
    void showScreenshot(bool byLoader, const std::vector<Node*>& covers);
    void hideScreenshot();
    /// Drops the loader's still if its panel did not open or had no use for it.
    void dropUnclaimedScreenshot();

protected:
    /// Around the opening of the entrance curtain, and the closing of the exit curtain.
    virtual void onEnterAniStart() {}
    virtual void onEnterAniFinish() {}
    virtual void onExitAniStart() {}
    virtual void onExitAniFinish() {}

    /// A sprite of the running scene as it stands, covering the visible area from `at`.
    static Sprite* takeStill(Point at = {});

private:
    void Enter(bool withEffect);
    void PlayEnter();
    void PlayExit();
    void SceneBaseOnExitAniFinish();
    void ReplaceScene();
    /// Uncovers what every still covers, then lets the newest cover its own.
    void coverWithNewestStill(bool newestCovers);

    CGameSystem* m_system;
    sceneState m_target = sceneState::None;
    std::function<void()> m_onCurtainClosed;
    struct Still {
        Node* sprite;
        /// What was on screen when it was taken and stays undrawn while it stands.
        std::vector<WeakRef<Node>> covers;
    };
    std::vector<Still> m_stills;
    /// Taken by loaders and not yet claimed by their panels; several loaders may run at once.
    int m_loaderStills = 0;
};

/// The running scene, if it is one of the game's.
SceneBase* currentScene();

/// A part of a scene's map or main UI that no still stands in for: stills leave it out, and it stays drawn over them,
/// as the city's top bar does, whose numbers change while windows stand over the city.
void drawOverStills(Node* node);

/// Goes through the loading scene, which with `waitWhenFinish` also waits for the end of the login stream.
/// The callback runs when the curtain has closed. A scene that nobody has registered is a failed check.
void InitSceneTo(SceneInitType type, bool waitWhenFinish = false, std::function<void()> onCurtainClosed = {});
/// Goes through a still of the present scene.
void TempSceneTo(sceneState state);
void ExitQunYingFightPlayback();

/// The empty layers into which a scene's panels and dialogs go.
class CGamePanel : public Layer, public Singleton<CGamePanel> {};
class CGameDialog : public Layer, public Singleton<CGameDialog> {};
class CFBDialog : public Layer, public Singleton<CFBDialog> {};
class CPvpDialog : public Layer, public Singleton<CPvpDialog> {};

} // namespace wuxia
