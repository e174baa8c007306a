#pragma once

#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace wuxia {

class Node;

inline constexpr float kFrameInterval = 1.f / 40;
/// Forgives the rounding in a sum of frame times, so that forty frames make a second.
inline constexpr double kTimeTolerance = 1e-5;

/// Whether a run of `seconds` has come to `moment`, within that tolerance.
constexpr bool reaches(double seconds, double moment)
{
    return seconds >= moment - kTimeTolerance;
}

/// Counts the time that an action or a timer has been running.
class RunningTime {
public:
    /// The first step counts for at most one frame: a long frame is mostly over when something starts within it.
    void advance(float dt)
    {
        m_seconds += m_started || dt < kFrameInterval ? dt : kFrameInterval;
        m_started = true;
    }
    bool hasReached(double seconds) const { return reaches(m_seconds, seconds); }
    double seconds() const { return m_seconds; }
    void setSeconds(double seconds) { m_seconds = seconds; }

private:
    double m_seconds = 0;
    bool m_started = false;
};

/// Whose timer it is. A node's timers wait while it is off stage or paused, and end with it (go through Node's own
/// functions); any other object must unschedule its timers before it dies.
struct TimerOwner {
    TimerOwner(const void* object) : key(object) {}
    TimerOwner(Node* node) : key(node), node(node) {}

    const void* key;
    Node* node = nullptr;
};

/// Timers, keyed by owner and name. Each fires at most once a step, in the order scheduled; one scheduled during a
/// step waits for the next. Callbacks may schedule and cancel freely.
class Scheduler : public RefCounted {
public:
    /// Gets the seconds since its last call.
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler() override;

    /// Every `interval` seconds (0: every step). Scheduling a name again keeps the time already waited.
    void schedule(TimerOwner owner, std::string_view name, float interval, Callback callback);
    /// Scheduling a name again starts its delay anew.
    void scheduleOnce(TimerOwner owner, std::string_view name, float delay, std::function<void()> callback);
    void unschedule(TimerOwner owner, std::string_view name);
    void unscheduleAll(TimerOwner owner);
    bool isScheduled(TimerOwner owner, std::string_view name) const;
    void moveTimers(TimerOwner owner, Scheduler& destination);
    void clear();

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    void step(float dt);

private:
    struct Timer;

    Timer* find(TimerOwner owner, std::string_view name) const;
    void add(TimerOwner owner, std::string_view name, float interval, bool repeats, Callback callback);
    void advance(Timer& timer, float dt);
    void sweep();

    std::vector<std::unique_ptr<Timer>> m_timers;
    float m_timeScale = 1;
    bool m_stepping = false;
};

/// The one that the director steps, after the main action manager.
Scheduler& mainScheduler();

} // namespace wuxia
