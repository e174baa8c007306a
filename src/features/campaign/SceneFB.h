#pragma once

#include "shell/loading/SceneBase.h"

namespace wuxia {

class CFBScene;

/// The campaign's layer for panels.
class CFBPanel : public Layer, public Singleton<CFBPanel> {
public:
    /// Closes gate selection and the formation screen.
    static void Reset();
};

/// A layer for dialogs over a battle. No scene has one.
class CFightDialog : public Layer, public Singleton<CFightDialog> {
public:
    CFightDialog() { setVisible(false); }
};

/// All of the campaign scene but the battle, which hides it.
class CFBSceneContainer : public Layer, public Singleton<CFBSceneContainer> {
public:
    CFBSceneContainer();

    /// The player is back from a battle.
    void Reset();

private:
    CFBScene* m_maps;
};

/// The campaign: its maps and panels, and the battle layer on which gates are fought.
class SceneFB : public SceneBase, public Singleton<SceneFB> {
public:
    SceneFB();

    bool allowsTaskEffect() const override { return m_container->isVisible(); }

private:
    void onEnter() override;
    void onExit() override;
    void onEnterAniFinish() override;

    CFBSceneContainer* m_container;
};

} // namespace wuxia
