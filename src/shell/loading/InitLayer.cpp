#include "shell/loading/InitLayer.h"

#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr float kFadeSeconds = 0.2f;

} // namespace

InitLayer::InitLayer()
{
    setZ(layer::kLoading);
    listenToTouches({.priority = priority::kLoading, .began = [](const Touch&) { return true; }});
}

void InitLayer::showOpenEffect(std::function<void()> onOpen)
{
    setOpacity(255);
    fade(act::fadeOut(kFadeSeconds), std::move(onOpen));
}

void InitLayer::showCloseEffect(std::function<void()> onClosed)
{
    fade(act::fadeIn(kFadeSeconds), std::move(onClosed));
}

void InitLayer::fade(const Action& fade, std::function<void()> callback)
{
    run(act::sequence(fade, callback ? act::call(std::move(callback)) : Action(), act::removeSelf()));
}

void ChangeSceneEffect::showOpenDoorEffect(std::function<void()> onOpen)
{
    runningScene()->add(create<InitLayer>())->showOpenEffect(std::move(onOpen));
}

void ChangeSceneEffect::showCloseDoorEffect(std::function<void()> onClosed)
{
    runningScene()->add(create<InitLayer>())->showCloseEffect(std::move(onClosed));
}

} // namespace wuxia
