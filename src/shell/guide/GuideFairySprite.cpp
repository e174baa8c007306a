/*
 * Runs a sprite through two phases, a flight and a stop, each with its own looping animation.
 * moveTo stores the parameters and starts the flight, and arrive reads them again when it ends, so
 * they are kept in m_params.
 */
#include "shell/guide/GuideFairySprite.h"

#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/assets/Animation.h"

#include <limits>

namespace wuxia {
namespace {

constexpr std::string_view kFlying = "texiao/ui/zisexianzi_1_tx/zisexianzi_1_tx.ani";
constexpr std::string_view kWaving = "texiao/ui/zisexianzi_2_tx/zisexianzi_2_tx.ani";
constexpr std::string_view kHovering = "texiao/ui/zisexianzi_3_tx/zisexianzi_3_tx.ani";

} // namespace

void GuideFairySprite::moveTo(FairySpriteParams params)
{
    m_params = std::move(params);
    stopAllActions();
    setFlipX(!m_params.facesRightMoving);
    // Without a flight time she is put at the target and arrives at once; the starting point and
    // the growing are skipped.
    if (m_params.duration < std::numeric_limits<float>::epsilon()) {
        setPosition(m_params.to);
        return arrive();
    }

    setPosition(m_params.from);
    Action flight = act::moveTo(m_params.duration, m_params.to);
    if (m_params.grow) {
        setScale(0.2f);
        flight = act::spawn(flight, act::scaleTo(m_params.duration, 1));
    }
    run(act::forever(act::animate(kFlying)));
    // Runs beside the looping animation, which has no end of its own; arrive stops that loop.
    run(act::sequence(flight, act::call([this] { arrive(); })));
}

void GuideFairySprite::arrive()
{
    stopAllActions();
    if (m_params.onArrival)
        m_params.onArrival();
    run(act::forever(act::animate(m_params.secondStopAnimation ? kWaving : kHovering)));
    setFlipX(!m_params.facesRightStopped);
    // The default stay sets no timer, so she remains until something else removes her. Any shorter
    // stay, 0 included, ends in her removal.
    if (m_params.stay < FairySpriteParams::kForever)
        run(act::sequence(act::delay(m_params.stay), act::removeSelf()));
}

} // namespace wuxia
