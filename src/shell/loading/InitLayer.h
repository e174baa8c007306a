#pragma once

#include "engine/nodes/ColorLayer.h"

namespace wuxia {

/// The black curtain around a scene switch or a battle. It swallows every touch, calls back at the end of its fade and
/// then removes itself.
class InitLayer : public ColorLayer {
public:
    InitLayer();
    ~InitLayer() override;

    /// The still of the scene that the transition scene replaced, held until the next curtain finishes.
    static inline Ref<Node> sm_prevScreenShot;

    void showOpenEffect(std::function<void()> onOpen);
    void showCloseEffect(std::function<void()> onClosed);

private:
    void fade(const Action& fade, std::function<void()> callback);
    void finish();

    bool m_finished = false;
};

/// A curtain over the running scene.
namespace ChangeSceneEffect {
void showOpenDoorEffect(std::function<void()> onOpen);
void showCloseDoorEffect(std::function<void()> onClosed);
} // namespace ChangeSceneEffect

} // namespace wuxia
