/*
 * Modal behaviour for windows: the layer takes touches while shown, and its board is scaled in and
 * out under one action tag. Popping out switches the controls off and remembers them; the end of
 * that animation, or a new popIn, switches them on again.
 */
#include "toolkit/controls/ModalLayer.h"

#include "toolkit/LayerTransiTion.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr int kPopAction = 0x909;
constexpr int kDimZ = -2;

} // namespace

ModalLayer::ModalLayer(int touchPriority)
{
    setTouchPriority(touchPriority);
}

bool ModalLayer::onTouchBegan(const Touch&)
{
    return isShown();
}

void ModalLayer::popIn()
{
    // Popping in may interrupt popping out, whose closing step then never runs. Its clean-up is
    // therefore done here.
    wakeControls();
    m_poppingOut = false;
    board()->stopAction(kPopAction);
    board()->setScale(0.5f); // The action starts a frame later, and that frame must not show the full size.
    board()->run(LayerTransiTion::LayerScaleBackIn(), kPopAction);
}

void ModalLayer::popOut(std::function<void()> then)
{
    if (std::exchange(m_poppingOut, true))
        return;
    stillControls();
    board()->stopAction(kPopAction);
    board()->run(act::sequence(LayerTransiTion::LayerScaleBackOut(), act::call([this, then = std::move(then)] {
                                   // Before `then`, which may switch off what it wants to stay off.
                                   wakeControls();
                                   m_poppingOut = false;
                                   board()->setScale(1);
                                   // Comes last because it may remove this layer, as close() does.
                                   then();
                               })),
                 kPopAction);
}

void ModalLayer::stillControls()
{
    forEachInTree([this](Node& node) {
        // Only controls that were on are recorded, so those already off stay off afterwards.
        if (&node != this && node.isTouchEnabled()) {
            m_stilled.emplace_back(&node);
            node.setTouchEnabled(false);
        }
    });
}

void ModalLayer::wakeControls()
{
    // The references are weak because a control may be gone by now. Emptying the list keeps a
    // later call from waking the same controls again.
    for (const WeakRef<Node>& node : std::exchange(m_stilled, {}))
        if (node)
            node->setTouchEnabled(true);
}

Dialog::Dialog(int touchPriority, std::uint8_t dimOpacity)
    : ModalLayer(touchPriority), m_dim(add(dimmer(dimOpacity), {.z = kDimZ}))
{
    setTouchEnabled(true);
}

void Dialog::close()
{
    popOut([this] { removeFromParent(); });
}

} // namespace wuxia
