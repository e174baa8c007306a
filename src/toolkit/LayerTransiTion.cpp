/*
 * Builds the actions that bring a layer in or send it away; nothing moves until the caller runs
 * the returned action on a node. Positions and scales are absolute targets, while rotations are
 * relative to the node's current angle.
 */
#include "toolkit/LayerTransiTion.h"

#include "engine/action/Actions.h"
#include "engine/director/Director.h"

namespace wuxia {

void InstantScale::update(Node& target, float)
{
    // The progress is ignored, as the behaviour has no duration and one call completes it.
    target.setScale(m_scale.x, m_scale.y);
}

namespace LayerTransiTion {
namespace {

Action moveIn(float seconds, bool bounce, Point overshoot)
{
    if (!bounce)
        return act::moveTo(seconds, {});
    // The overshoot takes four fifths of the time and the return one fifth: 0.5 seconds become 0.4
    // and 0.1, so a bounce lasts no longer than a plain move.
    return act::sequence(act::moveTo(seconds * 4 / 5, overshoot), act::moveTo(seconds / 5, {}));
}

} // namespace

Action LayerScaleBackIn(float seconds)
{
    // The scale is set first, so the pop starts from half size whatever the node's scale was.
    return act::sequence(InstantScale({0.5, 0.5}), act::easeBackOut(act::scaleTo(seconds, 1)));
}

Action LayerScaleBackOut(float seconds)
{
    return act::easeBackIn(act::scaleTo(seconds, 0.5f));
}

Action LayerFadeIn(float seconds)
{
    return act::fadeTo(seconds, 255);
}

Action LayerFadeOut(float seconds)
{
    return act::fadeTo(seconds, 0);
}

Action LayerUpMoveIn(float seconds, bool bounce)
{
    return moveIn(seconds, bounce, {0, 50});
}

Action LayerDownMoveIn(float seconds, bool bounce)
{
    return moveIn(seconds, bounce, {0, -50});
}

Action LayerLeftMoveIn(float seconds, bool bounce)
{
    return moveIn(seconds, bounce, {-50, 0});
}

Action LayerRightMoveIn(float seconds, bool bounce)
{
    return moveIn(seconds, bounce, {50, 0});
}

Action LayerUpMoveOut(float seconds)
{
    // A full visible height clears the screen for a screen-sized layer that rests at (0, 0).
    return act::moveTo(seconds, {0, visibleSize().height});
}

Action LayerDownMoveOut(float seconds)
{
    return act::moveTo(seconds, {0, -visibleSize().height});
}

Action LayerLeftMoveOut(float seconds)
{
    return act::moveTo(seconds, {-visibleSize().width, 0});
}

Action LayerRightMoveyOut(float seconds)
{
    return act::moveTo(seconds, {visibleSize().width, 0});
}

Action LayerScaleIn(float seconds)
{
    return act::scaleTo(seconds, 1);
}

Action LayerScaleOut(float seconds)
{
    return act::scaleTo(seconds, 0);
}

Action LayerRotateIn(float seconds)
{
    return act::rotateBy(seconds, 1080);
}

Action LayerRotateOut(float seconds)
{
    return act::rotateBy(seconds, -1080);
}

Action LayerProgressIn(float seconds)
{
    return act::progressTo(seconds, 100);
}

Action LayerProgressOut(float seconds)
{
    // Starts from 100 explicitly, whatever the timer shows at that moment.
    return act::progressFromTo(seconds, 100, 0);
}

} // namespace LayerTransiTion
} // namespace wuxia
