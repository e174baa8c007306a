/*
 * Shows the frames of an animation on a sprite as progress goes from 0 to 1. start() finds the
 * sprite and remembers its picture if that is to come back, update() turns progress into a frame,
 * and stop() puts the picture back. Without a sprite or frames, the target stays as it is while
 * the time passes.
 */
#include "engine/action/Animate.h"

#include "base/Check.h"
#include "engine/assets/AnimationCache.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace wuxia {
namespace {

/// Not zero, so that repeating a missing animation for ever stays cheap.
constexpr float kMissingDuration = 0.1f;

bool hasFrames(const AnimationPtr& animation)
{
    return animation && !animation->frames.empty();
}

class Animate : public ActionBehavior {
public:
    // The base is initialised before m_animation, so the duration is read before the pointer is
    // moved away.
    explicit Animate(AnimationPtr animation)
        : ActionBehavior(hasFrames(animation) ? double{animation->loopDuration()} * animation->loops
                                              : kMissingDuration),
          m_animation(std::move(animation))
    {}

    void start(Node& target) override
    {
        m_sprite = hasFrames(m_animation) ? dynamic_cast<Sprite*>(&target) : nullptr;
        check(m_sprite || !hasFrames(m_animation), "only a sprite can play an animation");
        if (m_sprite && m_animation->restoresOriginalFrame)
            m_original = m_sprite->getPicture();
        m_shown = nullptr;
    }

    void update(Node&, float progress) override
    {
        if (!m_sprite)
            return;
        const Animation::Frame& frame = frameAt(progress);
        if (std::exchange(m_shown, &frame) != &frame)
            m_sprite->setPicture(frame.picture);
    }

    void stop(Node& target) override
    {
        // Asked again, since a dying sprite stops its actions when only its Node is left.
        if (m_sprite && m_animation->restoresOriginalFrame)
            if (auto* sprite = dynamic_cast<Sprite*>(&target))
                sprite->setPicture(std::exchange(m_original, {}));
    }

    Action reversed() const override
    {
        // Copied because the shared animation is const; a null one becomes empty and so keeps the
        // short duration.
        Animation backward = m_animation ? *m_animation : Animation{};
        std::ranges::reverse(backward.frames);
        return Animate(std::make_shared<Animation>(std::move(backward)));
    }

private:
    const Animation::Frame& frameAt(float progress) const
    {
        // With delays of 0.1 and 0.3 and two loops, progress 0.75 gives fmod(1.5, 1) = 0.5 of a
        // loop, or 0.2 s, which is past the first frame and inside the second. Progress 1 would
        // wrap round to the first frame, so it takes the last one below.
        if (progress < 1) {
            float time = std::fmod(progress * m_animation->loops, 1.f) * m_animation->loopDuration();
            for (const Animation::Frame& frame : m_animation->frames)
                if ((time -= frame.delay) < 0)
                    return frame;
        }
        return m_animation->frames.back();
    }

    AnimationPtr m_animation;
    Sprite* m_sprite = nullptr;
    Picture m_original;
    const Animation::Frame* m_shown = nullptr;
};

} // namespace

Action act::animate(AnimationPtr animation)
{
    return Animate(std::move(animation));
}

Action act::animate(std::string_view file)
{
    return animate(AnimationCache::instance()->load(file));
}

} // namespace wuxia
