/*
 * Builds actions out of other actions: in a row, side by side, repeated, or along a curve. A
 * Composition turns progress into seconds for its seek(), which starts, moves and finishes the
 * members; stop() closes those still open. Where start() resets the counts of a run, it must come
 * before the first seek. Durations come from the prototypes of the actions, and reversed()
 * rebuilds the whole from reversed members.
 */
#include "engine/action/Actions.h"
#include "engine/graph/ActionManager.h"
#include "engine/graph/Scheduler.h"

#include <limits>
#include <numbers>
#include <ranges>

namespace wuxia::act {

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// An action inside another. It starts with its first seek, and again with the first after a stop.
class Member {
public:
    Member(Action action) : m_action(std::move(action)) {}
    // Copies the action alone, so that a copy begins unstarted and makes a state of its own.
    Member(const Member& other) : m_action(other.m_action) {}

    const Action& action() const { return m_action; }
    double duration() const { return m_action.prototype().duration(); }
    /// Once a callback has stopped the whole, nothing that takes time may go on.
    bool isCutOff() const { return duration() > 0 && isSteppedActionStopped(); }

    void seek(Node& target, double seconds)
    {
        // Made once and kept after a stop, so the rounds of a Repeat run on one and the same
        // state.
        if (!m_state)
            m_state = m_action.instantiate();
        if (!std::exchange(m_running, true))
            m_state->start(target);
        m_state->seek(target, seconds);
    }
    void stop(Node& target)
    {
        if (std::exchange(m_running, false))
            m_state->stop(target);
    }
    void finish(Node& target)
    {
        // The seek also starts a member that a long step would have jumped over, so that callbacks
        // and end states are not lost.
        seek(target, duration());
        stop(target);
    }

private:
    Action m_action;
    std::unique_ptr<ActionBehavior> m_state;
    bool m_running = false;
};

class Composition : public ActionBehavior {
public:
    Composition(double duration, const std::vector<Action>& actions)
        : ActionBehavior(duration), m_members(actions.begin(), actions.end())
    {}

    void update(Node& target, float progress) final { seek(target, progress * duration()); }
    void stop(Node& target) final
    {
        for (Member& member : m_members)
            member.stop(target);
    }

protected:
    std::vector<Member> m_members;
};

class Sequence : public Composition {
public:
    using Composition::Composition;

    void start(Node&) override
    {
        m_current = 0;
        m_currentStart = 0;
    }

    void seek(Node& target, double seconds) override
    {
        // A step may cross several members. With durations 1, 2 and 1, a seek to 3.2 finishes the
        // first two, moves m_currentStart to 3 and seeks the last to 0.2.
        for (; m_current < m_members.size(); ++m_current) {
            Member& member = m_members[m_current];
            if (member.isCutOff())
                return;
            // A timed last member stays open until stop(), so that an easing can overshoot its end and come back.
            if (m_current + 1 == m_members.size() && member.duration() > 0)
                return member.seek(target, seconds == duration() ? member.duration() : seconds - m_currentStart);
            if (member.duration() > 0 && !reaches(seconds, m_currentStart + member.duration()))
                return member.seek(target, seconds - m_currentStart);
            member.finish(target);
            m_currentStart += member.duration();
        }
    }

    Action reversed() const override
    {
        std::vector<Action> actions;
        for (const Member& member : m_members | std::views::reverse)
            actions.push_back(member.action().reversed());
        return sequence(std::move(actions));
    }

private:
    std::size_t m_current = 0;
    double m_currentStart = 0;
};

class Spawn : public Composition {
public:
    using Composition::Composition;

    void start(Node&) override { m_done.assign(m_members.size(), false); }

    void seek(Node& target, double seconds) override
    {
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            Member& member = m_members[i];
            if (m_done[i] || member.isCutOff())
                continue;
            // The longest members stay open until stop(), as in a sequence.
            const bool endsEarly = member.duration() < duration() && reaches(seconds, member.duration());
            m_done[i] = endsEarly || member.duration() == 0;
            if (m_done[i])
                member.finish(target);
            else
                member.seek(target, seconds);
        }
    }

    Action reversed() const override
    {
        // What ended early must begin late: in a spawn of 3 s, a member of 1 s is reversed behind
        // a delay of 2 s.
        std::vector<Action> actions;
        for (const Member& member : m_members)
            actions.push_back(
                sequence(delay(static_cast<float>(duration() - member.duration())), member.action().reversed()));
        return spawn(std::move(actions));
    }

private:
    std::vector<bool> m_done;
};

class Repeat : public Composition {
public:
    Repeat(const Action& action, double times)
        : Composition(times == kEndless ? kEndless : action.prototype().duration() * times, {action}), m_times(times)
    {}

    void start(Node&) override { m_roundsDone = 0; }

    void seek(Node& target, double seconds) override
    {
        Member& round = m_members.front();
        const double length = round.duration();
        // The rounds that should be over by now. With four rounds of 0.5 s, 1.2 s gives floor(2.4)
        // = 2, and the third round is then sought to 0.2 s. From the full duration on, all m_times
        // are due, whatever the rounding.
        double due = m_times;
        // Rounds that take no time would never let an endless repeat catch up, so one is played
        // per seek.
        if (duration() == kEndless && length == 0)
            due = m_roundsDone + 1;
        else if (seconds < duration())
            due = std::min(m_times, std::floor((seconds + kTimeTolerance) / length));

        m_roundsDone = std::max(m_roundsDone, due - kMostRoundsInAStep);
        for (; m_roundsDone < due && !isSteppedActionStopped(); ++m_roundsDone)
            round.finish(target);
        // The first round may be endless, and zero times infinity is not a number.
        const double roundStart = m_roundsDone > 0 ? m_roundsDone * length : 0;
        // The tolerance can end a round slightly early, which would make the time in the next one
        // negative.
        if (m_roundsDone < m_times && length > 0 && !isSteppedActionStopped())
            round.seek(target, std::max(0.0, seconds - roundStart));
    }

    Action reversed() const override { return Repeat(m_members.front().action().reversed(), m_times); }

private:
    /// Further rounds are skipped, so that no count of vanishingly short rounds can stall a frame.
    static constexpr double kMostRoundsInAStep = 10'000;

    double m_times;
    double m_roundsDone = 0;
};

class Ease : public Composition {
public:
    Ease(const Action& action, std::function<float(float)> curve)
        : Composition(action.prototype().duration(), {action}), m_curve(std::move(curve))
    {}

    void seek(Node& target, double seconds) override
    {
        // The curve is left out at both ends, so that the member begins and ends exactly even if
        // the curve misses 0 or 1, as elastic() can at 0. An endless duration has no fraction to
        // bend.
        const bool between = seconds > 0 && seconds < duration() && duration() != kEndless;
        m_members.front().seek(target,
                               between ? m_curve(static_cast<float>(seconds / duration())) * duration() : seconds);
    }

    Action reversed() const override;

private:
    std::function<float(float)> m_curve;
};

/// The curve that ends as `in` starts.
auto easingOut(auto in)
{
    return [in](float t) { return 1 - in(1 - t); };
}

auto easingInOut(auto in)
{
    // The halves meet in the middle if in(1) is 1. With a square as `in`, 0.25 gives 0.125 and
    // 0.75 gives 0.875.
    return [in](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Action Ease::reversed() const
{
    // At time t of the reversed run the forward one stood at curve(1 - t), which the reversed
    // member reaches at 1 - curve(1 - t).
    return Ease(m_members.front().action().reversed(), easingOut(m_curve));
}

auto power(float rate)
{
    return [rate](float t) { return std::pow(t, rate); };
}

/// The overshoot that swings a tenth of the way past the end.
constexpr float kBackOvershoot = 1.70158f;

auto back(float overshoot)
{
    // Dips below 0 first: halfway, an overshoot of 1.70158 gives about -0.088, so the eased action
    // is sought to a time before its start.
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

auto elastic(float period)
{
    return [period](float t) {
        // The swing doubles with every tenth of t and ends at 1; a period of 0.5 fits two swings
        // between 0 and 1.
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / period);
    };
}

} // namespace

Action sequence(std::vector<Action> actions)
{
    // One endless action makes the total endless, and an empty list takes no time.
    double total = 0;
    for (const Action& action : actions)
        total += action.prototype().duration();
    return Sequence(total, actions);
}

Action spawn(std::vector<Action> actions)
{
    double longest = 0;
    for (const Action& action : actions)
        longest = std::max(longest, action.prototype().duration());
    return Spawn(longest, actions);
}

Action repeat(Action action, std::uint32_t times)
{
    return Repeat(action, times);
}

Action forever(Action action)
{
    return Repeat(action, kEndless);
}

Action ease(Action action, std::function<float(float)> curve)
{
    return Ease(action, std::move(curve));
}

Action easeInOut(Action action, float rate)
{
    return Ease(action, easingInOut(power(rate)));
}

Action easeBackIn(Action action)
{
    return Ease(action, back(kBackOvershoot));
}

Action easeBackOut(Action action)
{
    return Ease(action, easingOut(back(kBackOvershoot)));
}

Action easeElasticInOut(Action action, float period)
{
    return Ease(action, easingInOut(elastic(period)));
}

} // namespace wuxia::act
