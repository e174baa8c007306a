#pragma once

#include "engine/graph/Action.h"
#include "engine/nodes/Sprite.h"

#include <functional>
#include <string_view>

namespace wuxia {

/// A sprite that plays an ".ani" file once, calls back and removes itself. A missing file still comes to an end.
Sprite* playOnce(std::string_view animationFile, std::function<void()> onEnd = {});
/// A sprite that plays an ".ani" file for ever.
Sprite* playLooped(std::string_view animationFile);
/// Lets a sprite play an ".ani" file for ever in place of whatever it ran. Without a file it stops and hides.
void loopAnimation(Sprite* sprite, std::string_view animationFile);

namespace act {
/// Endless to-and-fro actions; `seconds` is the time of one way.
Action bob(float seconds, Point offset);
Action pulse(float seconds, float firstScale, float secondScale = 1);
Action glimmer(float fadeOutSeconds, float fadeInSeconds);
/// Larger and back once, as a number does that has just changed.
Action swell();
} // namespace act

namespace utilEffectAction {
/// One breath: a little smaller, then a little larger.
Action runCircleAction();
} // namespace utilEffectAction

/// Jolts its target about its place by up to `strength` points on each axis, and puts it back at the end.
class Shake2d : public ActionBehavior {
public:
    Shake2d(float seconds, float strength) : ActionBehavior(seconds), m_strength(strength) {}

    void start(Node& target) override;
    void update(Node& target, float progress) override;
    void stop(Node& target) override;

private:
    float m_strength;
    Point m_home;
    float m_countdown = 0;
};

} // namespace wuxia
