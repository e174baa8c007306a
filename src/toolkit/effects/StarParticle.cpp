/*
 * Draws a trail under a finger: a touch creates a ribbon and endless sparks, moves drag both
 * along, and its end swaps them for one burst. The parts are found by tag and not kept as
 * pointers, so a part that is absent is simply skipped.
 */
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

namespace {

constexpr int kSparksTag = 10;
constexpr int kRibbonTag = 11;

} // namespace

bool StarParticle::onTouchBegan(const Touch& touch)
{
    // Clears what an earlier touch may have left, as a second pair would share the same tags.
    removeTrail();
    const Point at = toLocal(touch.location);
    add(create<MotionStreak>(1.f, 0.f, 60.f, kWhite, m_streakFile), {.at = at, .z = 0, .tag = kRibbonTag});
    if (ParticleSystem* sparks = utilZelo::createParticleSystemQuad(m_particleFile))
        add(sparks, {.at = at, .z = 1, .tag = kSparksTag})->setDuration(ParticleSettings::kEndless);
    return true;
}

void StarParticle::onTouchMoved(const Touch& touch)
{
    for (const int tag : {kSparksTag, kRibbonTag})
        if (Node* part = findChild<Node>(tag))
            part->setPosition(toLocal(touch.location));
}

void StarParticle::onTouchEnded(const Touch& touch)
{
    removeTrail();
    // The burst carries neither trail tag, so the next touch's removeTrail leaves it to play out
    // and remove itself.
    if (ParticleSystem* burst = utilZelo::createParticleSystemQuad(m_particleFile))
        add(burst, {.at = toLocal(touch.location)})->setRemovesWhenFinished(true);
}

void StarParticle::removeTrail()
{
    for (const int tag : {kSparksTag, kRibbonTag})
        removeChildByTag(tag);
}

} // namespace wuxia
