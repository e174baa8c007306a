/*
 * Assembles ready-made sprite animations and looping actions from the engine's action primitives,
 * and jolts a node at random. The free functions keep nothing between calls, while Shake2d does:
 * its start records the position that update scatters around and stop restores.
 */
#include "toolkit/StockEffects.h"

#include "base/Random.h"
#include "engine/action/Actions.h"
#include "engine/action/Animate.h"
#include "engine/assets/Animation.h"

namespace wuxia {

Sprite* playOnce(std::string_view animationFile, std::function<void()> onEnd)
{
    auto* effect = create<Sprite>();
    effect->run(
        act::sequence(act::animate(animationFile), onEnd ? act::call(std::move(onEnd)) : Action(), act::removeSelf()));
    return effect;
}

Sprite* playLooped(std::string_view animationFile)
{
    auto* effect = create<Sprite>();
    effect->run(act::forever(act::animate(animationFile)));
    return effect;
}

void loopAnimation(Sprite* sprite, std::string_view animationFile)
{
    // Without this an earlier loop would go on running beside the new one.
    sprite->stopAllActions();
    sprite->setVisible(!animationFile.empty());
    if (!animationFile.empty())
        sprite->run(act::forever(act::animate(animationFile)));
}

Action act::bob(float seconds, Point offset)
{
    return forever(sequence(moveBy(seconds, offset), moveBy(seconds, -offset)));
}

Action act::pulse(float seconds, float firstScale, float secondScale)
{
    return forever(sequence(scaleTo(seconds, firstScale), scaleTo(seconds, secondScale)));
}

Action act::glimmer(float fadeOutSeconds, float fadeInSeconds)
{
    return forever(sequence(fadeOut(fadeOutSeconds), fadeIn(fadeInSeconds)));
}

Action act::swell()
{
    return sequence(scaleTo(0.2f, 1.3f), scaleTo(0.2f, 1));
}

Action utilEffectAction::runCircleAction()
{
    return act::sequence(act::scaleTo(0.4f, 0.98f), act::scaleTo(0.4f, 1.02f));
}

void Shake2d::start(Node& target)
{
    m_home = target.getPosition();
    // Zero lets the first update with any progress jolt at once.
    m_countdown = 0;
}

void Shake2d::update(Node& target, float progress)
{
    // Counting down by the progress, not the time, makes the jolts come faster towards the end.
    m_countdown -= progress;
    if (m_countdown > 0)
        return;
    const float x = utilRandom::randFloat(-m_strength, m_strength);
    const float y = utilRandom::randFloat(-m_strength, m_strength);
    // Each offset is added to m_home, not to the current position, so jolts never pile up into a
    // drift.
    target.setPosition(m_home + Point{x, y});
    // The wait is measured in summed progress: with progress near 0.03 a wait of 0.1 ends on the
    // fourth update, with progress at 0.5 on the next.
    m_countdown = utilRandom::randFloat(0.04f, 0.12f);
}

void Shake2d::stop(Node& target)
{
    target.setPosition(m_home);
}

} // namespace wuxia
