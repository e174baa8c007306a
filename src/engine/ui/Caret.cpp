/*
 * Blinks by looping show and hide actions, which are stopped and replaced whenever blinking is
 * switched.
 */
#include "engine/ui/Caret.h"

#include "engine/action/Actions.h"

namespace wuxia {
namespace {

constexpr float kWidth = 2;
constexpr float kBlinkSeconds = 0.5f;

} // namespace

Caret::Caret(float height) : ColorLayer(kWhite, 255, Size{kWidth, height})
{
    setVisible(false);
}

void Caret::setBlinking(bool on)
{
    // A repeated call must not restart the cycle, or the bar would stay lit.
    if (on == m_blinking)
        return;
    m_blinking = on;
    stopAllActions();
    setVisible(on);
    if (on)
        run(act::forever(
            act::sequence(act::show(), act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds))));
}

} // namespace wuxia
