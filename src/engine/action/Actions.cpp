/*
 * Builds the stock actions from two templates: Change blends from a value read at the start, and
 * MoveBy adds a displacement to wherever the node is. Each factory picks the reader, the lambda
 * that applies the progress and, where the way back is known beforehand, a function that builds
 * the reverse. start() has to run before update(), which works from the values stored there. A
 * reverse is built only when reversed() asks for it.
 */
#include "engine/action/Actions.h"

#include "base/Check.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace wuxia {

// After the failed check the result still lasts as long as the original, so a composition around
// it keeps its timing.
Action ActionBehavior::reversed() const
{
    failCheck("this action has no reverse");
    return act::delay(static_cast<float>(m_duration));
}

Action::Action() : Action(act::delay(0)) {}

namespace act {

namespace {

using Reverse = std::function<Action()>;

/// An action that reads one value at its start and then applies `(node, start value, progress)`.
template <class Read, class Apply>
class Change : public ActionBehavior {
public:
    Change(float seconds, Read read, Apply apply, Reverse reverse = {})
        : ActionBehavior(seconds), m_read(read), m_apply(std::move(apply)), m_reverse(std::move(reverse))
    {}

    void start(Node& target) override { m_start = std::invoke(m_read, target); }
    void update(Node& target, float progress) override { m_apply(target, m_start, progress); }
    // An action that ends at a given value has no reverse to pass, because its way back depends on
    // what start() will read; it falls through to the base class.
    Action reversed() const override { return m_reverse ? m_reverse() : ActionBehavior::reversed(); }

private:
    Read m_read;
    Apply m_apply;
    Reverse m_reverse;
    std::invoke_result_t<Read, Node&> m_start{};
};

/// An action that applies `(node, progress)`.
Action over(float seconds, auto apply, Reverse reverse = {})
{
    // NoValue stands in as the start value, so Change also serves actions that read nothing from
    // the node.
    return Change(
        seconds, [](Node&) { return NoValue{}; },
        [apply = std::move(apply)](Node& node, NoValue, float progress) { apply(node, progress); }, std::move(reverse));
}

Action instant(auto apply, Reverse reverse = {})
{
    return over(
        0, [apply = std::move(apply)](Node& node, float) { apply(node); }, std::move(reverse));
}

/// Moves a node by `path(progress)`, on top of whatever else moves it.
template <class Path>
class MoveBy : public ActionBehavior {
public:
    MoveBy(float seconds, Path path) : ActionBehavior(seconds), m_path(path) {}

    void start(Node& target) override { m_origin = m_last = target.getPosition(); }
    void update(Node& target, float progress) override
    {
        // The node's shift since the last update came from elsewhere, so the origin takes it over.
        // With origin 0, last 10 and the node now at 13, the origin becomes 3, and a path value of
        // 20 puts the node at 23.
        m_origin += target.getPosition() - m_last;
        m_last = m_origin + m_path(progress);
        target.setPosition(m_last);
    }
    Action reversed() const override
    {
        // The path is walked backwards and shifted to begin at 0: for an offset of 100, progress
        // 0.25 gives 75 - 100 = -25, and 1 gives -100. The std::function ends the chain of types;
        // a bare lambda here would make each reverse need a new MoveBy instantiation.
        return MoveBy<std::function<Point(float)>>(static_cast<float>(duration()),
                                                   [path = m_path](float t) { return path(1 - t) - path(1); });
    }

private:
    Path m_path;
    Point m_origin;
    Point m_last;
};

Point mix(Point from, Point to, float t)
{
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t)
{
    // The clamp matters for easing curves that overshoot: from 0 to 255 at 1.1 is 280.5, which
    // does not fit into the byte.
    return static_cast<std::uint8_t>(std::clamp(std::lerp(float(from), float(to), t), 0.f, 255.f));
}

Point hop(float height, int jumps, float t)
{
    // Each jump is a parabola with its top at phase 0.5. Two jumps at progress 0.25 give phase 0.5
    // and the full height; at progress 1 the phase is 0, so the node lands without a leftover.
    const float phase = std::fmod(t * jumps, 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

Point onCurve(Point start, Point control1, Point control2, Point end, float t)
{
    // The four weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

Point scaleOf(Node& node)
{
    return {node.getScaleX(), node.getScaleY()};
}

void scaleBetween(Node& node, Point from, Point to, float t)
{
    const Point scale = mix(from, to, t);
    node.setScale(scale.x, scale.y);
}

/// Calls a setter of T on the node, which ought to be one.
template <class T, class Value>
void setOn(Node& node, void (T::*setter)(Value), Value value)
{
    // On a node of another type the check fails and the setter is skipped.
    if (T* target = dynamic_cast<T*>(&node); check(target, "an action runs on the wrong kind of node"))
        (target->*setter)(value);
}

float percentageOf(Node& node)
{
    const auto* timer = dynamic_cast<ProgressTimer*>(&node);
    // 0 for any other node; the failed check is left to setOn(), which runs with each update.
    return timer ? timer->getPercentage() : 0;
}

} // namespace

Action delay(float seconds)
{
    return over(
        seconds, [](Node&, float) {}, [=] { return delay(seconds); });
}

Action call(std::function<void()> callback)
{
    // Copies of the lambdas share this one callback object, while a reverse wraps its own copy of
    // it.
    const auto shared = std::make_shared<std::function<void()>>(std::move(callback));
    return instant(
        [shared](Node&) {
            if (*shared)
                (*shared)();
        },
        [shared] { return call(*shared); });
}

Action call(Node* owner, std::function<void()> callback)
{
    // The captured Ref holds the owner for as long as the callback exists, so also while the
    // action still waits for its turn.
    return call([owner = Ref<Node>(owner), callback = std::move(callback)] {
        const KeepAlive keep(owner);
        if (callback)
            callback();
    });
}

Action after(float seconds, std::function<void()> callback)
{
    return sequence(delay(seconds), call(std::move(callback)));
}

Action show()
{
    // show and hide name each other as functions, called only on reversal, so the pair does not
    // recurse.
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); }, show);
}

Action removeSelf(bool cleanUp)
{
    // Removal cannot be undone, so the reverse removes as well.
    return instant([=](Node& node) { node.removeFromParent(cleanUp); }, [=] { return removeSelf(cleanUp); });
}

Action place(Point position)
{
    return instant([=](Node& node) { node.setPosition(position); }, [=] { return place(position); });
}

Action flipX(bool flipped)
{
    // The reverse sets the opposite flip, whatever the sprite had before.
    return instant([=](Node& node) { setOn(node, &Sprite::setFlipX, flipped); }, [=] { return flipX(!flipped); });
}

Action moveTo(float seconds, Point position)
{
    // Without height the hop is 0 throughout, which leaves the straight line.
    return jumpTo(seconds, position, 0);
}

Action moveBy(float seconds, Point offset)
{
    return jumpBy(seconds, offset, 0);
}

Action jumpTo(float seconds, Point position, float height, int jumps)
{
    return Change(seconds, &Node::getPosition, [=](Node& node, Point from, float t) {
        node.setPosition(mix(from, position, t) + hop(height, jumps, t));
    });
}

Action jumpBy(float seconds, Point offset, float height, int jumps)
{
    // The path has to be 0 at progress 0, since MoveBy adds it to the position found at the start.
    return MoveBy(seconds, [=](float t) { return offset * t + hop(height, jumps, t); });
}

Action bezierTo(float seconds, Point control1, Point control2, Point end)
{
    // The control points and the end are positions in the same space as the node's own, not
    // offsets from its start.
    return Change(seconds, &Node::getPosition, [=](Node& node, Point from, float t) {
        node.setPosition(onCurve(from, control1, control2, end, t));
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y)
{
    return Change(seconds, scaleOf, [=](Node& node, Point from, float t) { scaleBetween(node, from, {x, y}, t); });
}

Action rotateTo(float seconds, float degrees)
{
    return Change(seconds, &Node::getRotation, [=](Node& node, float from, float t) {
        // From 350 to 10 the turn is -340, which becomes +20. The node would end at 370, so the
        // last step sets the requested 10 itself.
        const float turn = std::fmod(degrees - from, 360.f);
        const float shortTurn = std::abs(turn) > 180 ? turn - std::copysign(360.f, turn) : turn;
        node.setRotation(t == 1 ? degrees : from + shortTurn * t);
    });
}

Action rotateBy(float seconds, float degrees)
{
    // Whole turns count here: 720 spins twice. Each update sets the angle from the start value, so
    // other rotation in the meantime is overwritten.
    return Change(
        seconds, &Node::getRotation, [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); },
        [=] { return rotateBy(seconds, -degrees); });
}

Action tumble(float seconds, float degrees, float axisDegrees)
{
    // Seen from the front, a turn in depth squeezes the picture across its axis.
    const Point across{std::cos(radians(axisDegrees)), -std::sin(radians(axisDegrees))};
    return over(seconds, [=](Node& node, float t) {
        // The matrix scales by the cosine along `across` and leaves the axis direction alone. With
        // an upright axis and a turn of 60 degrees, squeeze.x is -0.5 and the node shows at half
        // its width; beyond 90 degrees it is mirrored.
        const Point squeeze = across * (std::cos(radians(degrees * t)) - 1);
        node.setDistortion(
            {1 + squeeze.x * across.x, squeeze.y * across.x, squeeze.x * across.y, 1 + squeeze.y * across.y});
    });
}

Action fadeIn(float seconds)
{
    // Fixed ends, instead of the opacity found at the start, make fadeOut an exact reverse.
    return over(
        seconds, [](Node& node, float t) { node.setOpacity(mix(0, 255, t)); }, [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds)
{
    return over(
        seconds, [](Node& node, float t) { node.setOpacity(mix(255, 0, t)); }, [=] { return fadeIn(seconds); });
}

Action fadeTo(float seconds, std::uint8_t opacity)
{
    return Change(seconds, &Node::getOpacity,
                  [=](Node& node, std::uint8_t from, float t) { node.setOpacity(mix(from, opacity, t)); });
}

Action tintTo(float seconds, Color color)
{
    return Change(seconds, &Node::getColor, [=](Node& node, Color from, float t) {
        node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
    });
}

Action progressTo(float seconds, float percent)
{
    return Change(seconds, percentageOf, [=](Node& node, float from, float t) {
        // A full timer starts over, so that repeating the action sweeps again and again.
        setOn(node, &ProgressTimer::setPercentage, std::lerp(from == 100 && percent == 100 ? 0 : from, percent, t));
    });
}

Action progressFromTo(float seconds, float from, float to)
{
    return over(
        seconds, [=](Node& node, float t) { setOn(node, &ProgressTimer::setPercentage, std::lerp(from, to, t)); },
        [=] { return progressFromTo(seconds, to, from); });
}

Action tween(float seconds, float from, float to, std::function<void(float)> apply)
{
    // The node plays no part; from 0 to 80, progress 0.25 hands over 20. The reverse gives the
    // same function the values in the opposite direction.
    return over(
        seconds, [=](Node&, float t) { apply(std::lerp(from, to, t)); },
        [=] { return tween(seconds, to, from, apply); });
}

} // namespace act

} // namespace wuxia
