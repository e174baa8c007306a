/*
 * Loops a light on a child sprite stretched to the target's size, stopping the previous loop first
 * so that repeated calls do not stack.
 */
#include "toolkit/effects/ParticleRun.h"

#include "engine/action/Animate.h"
#include "toolkit/Layout.h"

namespace wuxia {

ParticleRun::ParticleRun() : m_effect(add(sprite()))
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void ParticleRun::runEffect(Size targetSize)
{
    constexpr float kPictureSize = 80;
    m_effect->stopAllActions();
    // A 160 by 40 target gives scales 2 and 0.5.
    m_effect->setScale(targetSize.width / kPictureSize, targetSize.height / kPictureSize);
    m_effect->run(act::forever(act::animate("texiao/ui/tx_mubiao_01/tx_mubiao_01.ani")));
}

} // namespace wuxia
