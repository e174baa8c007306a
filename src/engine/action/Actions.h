#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/graph/Action.h"

#include <cstdint>
#include <functional>
#include <vector>

/// The stock of actions; times are seconds. An action reads its start value when its turn comes and lands exactly on
/// its end value. The "by" actions, fades, easings and compositions of those can be reversed.
///
///     node->run(act::sequence(act::delay(0.2f), act::easeBackOut(act::scaleTo(0.3f, 1)), act::removeSelf()));
namespace wuxia::act {

/// One after the other. When a member stops the sequence or removes its node, the instant members that directly
/// follow still run.
Action sequence(std::vector<Action> actions);
template <class... More>
Action sequence(Action first, Action second, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(second), std::move(more)...});
}

/// All at once, for as long as the longest.
Action spawn(std::vector<Action> actions);
template <class... More>
Action spawn(Action first, Action second, More... more)
{
    return spawn(std::vector<Action>{std::move(first), std::move(second), std::move(more)...});
}

Action repeat(Action action, std::uint32_t times);
/// An instant action repeats once a step.
Action forever(Action action);
Action delay(float seconds);

Action call(std::function<void()> callback);
/// For a callback into a node that is neither the running one nor its ancestor: keeps that node alive.
Action call(Node* owner, std::function<void()> callback);
/// A delay and then a call.
Action after(float seconds, std::function<void()> callback);

Action show();
Action hide();
Action removeSelf(bool cleanUp = true);
Action place(Point position);
/// For sprites.
Action flipX(bool flipped);

/// The "by" moves add up with whatever else moves the node meanwhile.
Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action jumpTo(float seconds, Point position, float height, int jumps = 1);
Action jumpBy(float seconds, Point offset, float height, int jumps = 1);
/// A cubic curve from where the node stands.
Action bezierTo(float seconds, Point control1, Point control2, Point end);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
/// Degrees, clockwise. rotateTo takes the short way.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
/// Turns the node in depth about an axis through its anchor that leans `axisDegrees` from the vertical.
Action tumble(float seconds, float degrees, float axisDegrees);

/// fadeIn starts from 0 and fadeOut from 255, whatever the opacity.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, std::uint8_t opacity);
Action tintTo(float seconds, Color color);

/// For progress timers; percentages.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float from, float to);
/// Hands each value on the way to `apply`.
Action tween(float seconds, float from, float to, std::function<void(float)> apply);

/// Runs the action along a curve that maps 0 to 0 and 1 to 1.
Action ease(Action action, std::function<float(float)> curve);
Action easeInOut(Action action, float rate);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeElasticInOut(Action action, float period = 0.3f);

} // namespace wuxia::act
