/*
 * Runs named callbacks on a clock that moves only when step is called. A step scales the frame
 * time, advances the timers that were present at its start and calls those whose wait is over.
 * Cancelling only marks a timer as finished; sweep erases marked timers once no step is running,
 * so callbacks can cancel without disturbing the walk. Lookups skip finished timers, which frees a
 * cancelled name at once.
 */
#include "engine/graph/Scheduler.h"

#include "base/Check.h"
#include "engine/graph/EraseFinished.h"
#include "engine/graph/Node.h"

namespace wuxia {

struct Scheduler::Timer {
    TimerOwner owner;
    std::string name;
    float interval;
    bool repeats;
    std::shared_ptr<const Callback> callback; ///< Shared, since it may replace itself while it runs.
    RunningTime waited;
    float sinceLastCall = 0;
    bool finished = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(TimerOwner owner, std::string_view name, float interval, Callback callback)
{
    Timer* timer = find(owner, name);
    if (!timer)
        return add(owner, name, interval, true, std::move(callback));
    timer->interval = interval;
    timer->repeats = true;
    timer->callback = std::make_shared<const Callback>(std::move(callback));
}

void Scheduler::scheduleOnce(TimerOwner owner, std::string_view name, float delay, std::function<void()> callback)
{
    // The old timer is retired rather than reset, so the new one joins the end of the list and,
    // during a step, waits for the next.
    if (Timer* timer = find(owner, name))
        timer->finished = true;
    add(owner, name, delay, false, [callback = std::move(callback)](float) { callback(); });
}

void Scheduler::add(TimerOwner owner, std::string_view name, float interval, bool repeats, Callback callback)
{
    m_timers.push_back(std::make_unique<Timer>(
        Timer{owner, std::string(name), interval, repeats, std::make_shared<const Callback>(std::move(callback))}));
}

void Scheduler::unschedule(TimerOwner owner, std::string_view name)
{
    if (Timer* timer = find(owner, name)) {
        timer->finished = true;
        sweep();
    }
}

void Scheduler::unscheduleAll(TimerOwner owner)
{
    for (const auto& timer : m_timers)
        timer->finished |= timer->owner.key == owner.key;
    sweep();
}

bool Scheduler::isScheduled(TimerOwner owner, std::string_view name) const
{
    return find(owner, name) != nullptr;
}

void Scheduler::moveTimers(TimerOwner owner, Scheduler& destination)
{
    // Copies keep the time waited: a timer 0.4 seconds into a 1-second interval has 0.6 left on
    // the destination's clock.
    for (const auto& timer : m_timers)
        if (timer->owner.key == owner.key && !timer->finished)
            destination.m_timers.push_back(std::make_unique<Timer>(*timer));
    unscheduleAll(owner);
}

void Scheduler::clear()
{
    for (const auto& timer : m_timers)
        timer->finished = true;
    sweep();
}

Scheduler::Timer* Scheduler::find(TimerOwner owner, std::string_view name) const
{
    for (const auto& timer : m_timers)
        if (timer->owner.key == owner.key && !timer->finished && timer->name == name)
            return timer.get();
    return nullptr;
}

void Scheduler::step(float dt)
{
    if (!check(!m_stepping, "a scheduler was stepped by one of its own timers"))
        return;
    const Ref<Scheduler> self = this;
    const float scaled = dt * m_timeScale;
    m_stepping = true;
    // The count is taken once, so timers added by callbacks lie beyond it. Indexing survives a
    // reallocation of the vector, and the timers themselves stay put on the heap.
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i)
        advance(*m_timers[i], scaled);
    m_stepping = false;
    sweep();
}

void Scheduler::advance(Timer& timer, float dt)
{
    Node* node = timer.owner.node;
    if (timer.finished || (node && (!node->isOnStage() || node->isPaused())))
        return;
    timer.waited.advance(dt);
    timer.sinceLastCall += dt;
    if (!timer.waited.hasReached(timer.interval))
        return;

    // What is left over counts towards the next call, so that a one-second timer does not drift.
    timer.waited.setSeconds(timer.interval > 0 ? std::fmod(timer.waited.seconds() - timer.interval, timer.interval)
                                               : 0);
    // Marked before the call, so a one-shot callback that schedules its own name again adds a new
    // timer instead of altering this spent one.
    timer.finished = !timer.repeats;
    const KeepAlive keep(node);
    const auto callback = timer.callback;
    (*callback)(std::exchange(timer.sinceLastCall, 0));
}

void Scheduler::sweep()
{
    if (!m_stepping)
        eraseFinished(m_timers);
}

Scheduler& mainScheduler()
{
    static const Ref<Scheduler> scheduler = makeRef<Scheduler>();
    return *scheduler;
}

} // namespace wuxia
