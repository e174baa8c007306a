#include "shell/loading/InitLayer.h"

#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr float kFadeSeconds = 0.2f;
// Transparent and small until its fade starts; the fade spreads it over the whole window.
constexpr Size kIdleSize{200, 200};

} // namespace

InitLayer::InitLayer() : ColorLayer(kBlack, 0, kIdleSize)
{
    setZ(layer::kLoading);
    listenToTouches({.priority = priority::kLoading, .began = [](const Touch&) { return true; }});
}

InitLayer::~InitLayer()
{
    // A curtain that dies with its scene before its fade ends lets the still go as well: the still's picture lives
    // in the renderer of the director it was taken in, which must not go first.
    if (!m_finished)
        sm_prevScreenShot = nullptr;
}

void InitLayer::showOpenEffect(std::function<void()> onOpen)
{
    setOpacity(255);
    setContentSize(visibleSize());
    fade(act::fadeOut(kFadeSeconds), std::move(onOpen));
}

void InitLayer::showCloseEffect(std::function<void()> onClosed)
{
    setContentSize(visibleSize());
    fade(act::fadeIn(kFadeSeconds), std::move(onClosed));
}

void InitLayer::fade(const Action& fade, std::function<void()> callback)
{
    run(act::sequence(fade, callback ? act::call(std::move(callback)) : Action(), act::call([this] { finish(); })));
}

void InitLayer::finish()
{
    m_finished = true;
    removeFromParent();
    sm_prevScreenShot = nullptr;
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
