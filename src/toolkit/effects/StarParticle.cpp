#include "toolkit/effects/StarParticle.h"

#include "engine/nodes/MotionStreak.h"
#include "engine/nodes/ParticleSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/resources/utilZelo.h"

namespace wuxia {

StarParticle::StarParticle()
{
    setSwallowsTouches(false);
}

bool StarParticle::onTouchBegan(const Touch& touch)
{
    removeTrail();
    m_trail = add(group());
    m_trail->add(create<MotionStreak>(1.f, 0.f, 60.f, kWhite, m_streakFile), {.z = 0, .tag = 11});
    if (ParticleSystem* sparks = utilZelo::createParticleSystemQuad(m_particleFile))
        m_trail->add(sparks, {.z = 1, .tag = 10})->setDuration(ParticleSettings::kEndless);
    onTouchMoved(touch);
    return true;
}

void StarParticle::onTouchMoved(const Touch& touch)
{
    if (m_trail)
        for (Node* part : m_trail->getChildren())
            part->setPosition(toLocal(touch.location));
}

void StarParticle::onTouchEnded(const Touch& touch)
{
    removeTrail();
    if (ParticleSystem* burst = utilZelo::createParticleSystemQuad(m_particleFile))
        add(burst, {.at = toLocal(touch.location)})->setRemovesWhenFinished(true);
}

void StarParticle::removeTrail()
{
    if (m_trail)
        removeChild(std::exchange(m_trail, nullptr));
}

} // namespace wuxia
