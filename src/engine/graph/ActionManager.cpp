/*
 * Steps timed behaviours on nodes from one list of runs: an added action becomes a run with its
 * own copy of the state, step() advances the runs, and sweep() deletes those marked finished.
 * Callbacks may add, stop or move runs at any moment, so while `m_busy` is above zero runs are
 * only marked and the list never shrinks. Runs do not own their node, which must call forget() as
 * it dies.
 */
#include "engine/graph/ActionManager.h"

#include "engine/graph/Action.h"
#include "engine/graph/EraseFinished.h"
#include "engine/graph/Node.h"
#include "engine/graph/Scheduler.h"

namespace wuxia {

struct ActionManager::Run {
    Node* target;
    int tag;
    std::shared_ptr<ActionBehavior> behavior; ///< Shared while a run moves to another manager.
    RunningTime time;
    bool started = false;
    bool finished = false;
    bool stepping = false;

    bool matches(const Node& node, std::optional<int> wanted) const
    {
        return target == &node && !finished && (!wanted || tag == *wanted);
    }
    void stopBehavior()
    {
        if (std::exchange(started, false))
            behavior->stop(*target);
    }
};

namespace {

// Belongs to the innermost run being stepped; advance() puts the outer one back when steps nest.
const bool* steppedRunFinished = nullptr;

} // namespace

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::add(Node& target, const Action& action, int tag)
{
    m_runs.push_back(std::make_unique<Run>(Run{&target, tag, action.instantiate()}));
}

void ActionManager::stop(Node& target, std::optional<int> tag)
{
    const Ref<Node> held = &target;
    ++m_busy;
    // By index, up to the count at the start: a stop callback may add runs, which can move the
    // vector's storage, and those are left alone.
    for (std::size_t i = 0, count = m_runs.size(); i < count; ++i) {
        Run& run = *m_runs[i];
        if (!run.matches(target, tag))
            continue;
        run.finished = true;
        // A run in the midst of its step is stopped by advance() once its callback has returned,
        // not under it.
        if (!run.stepping)
            run.stopBehavior();
    }
    --m_busy;
    sweep();
}

int ActionManager::count(const Node& target, std::optional<int> tag) const
{
    return static_cast<int>(std::ranges::count_if(m_runs, [&](const auto& run) { return run->matches(target, tag); }));
}

void ActionManager::forget(const Node& dyingTarget)
{
    for (const auto& run : m_runs)
        run->finished |= run->target == &dyingTarget;
    sweep();
}

void ActionManager::moveActions(Node& target, ActionManager& destination)
{
    for (const auto& run : m_runs) {
        if (!run->matches(target, std::nullopt))
            continue;
        // The new run shares the behaviour and its elapsed time, so an action 0.3 s in goes on
        // from there; the old one is marked unstarted so that it never calls stop() on it.
        destination.m_runs.push_back(
            std::make_unique<Run>(Run{&target, run->tag, run->behavior, run->time, run->started}));
        run->started = false;
        run->finished = true;
    }
    sweep();
}

void ActionManager::clear()
{
    for (const auto& run : m_runs)
        run->finished = true;
    sweep();
}

void ActionManager::step(float dt)
{
    const Ref<ActionManager> self = this;
    const float scaled = dt * m_timeScale;
    ++m_busy;
    for (std::size_t i = 0, count = m_runs.size(); i < count; ++i)
        advance(*m_runs[i], scaled);
    --m_busy;
    sweep();
}

void ActionManager::advance(Run& run, float dt)
{
    if (run.finished || run.stepping || !run.target->isOnStage() || run.target->isPaused())
        return;
    const KeepAlive keep(run.target);
    const bool* outer = std::exchange(steppedRunFinished, &run.finished);
    run.stepping = true;

    if (!std::exchange(run.started, true))
        run.behavior->start(*run.target);
    run.time.advance(dt);
    const bool done = run.time.hasReached(run.behavior->duration());
    // The last step seeks the exact end: 0.6 s into a 0.5 s action, the default seek() gets 0.5,
    // so progress is 1 and not 1.2.
    run.behavior->seek(*run.target, done ? run.behavior->duration() : run.time.seconds());
    run.finished |= done;
    if (run.finished)
        run.stopBehavior();

    run.stepping = false;
    steppedRunFinished = outer;
}

void ActionManager::sweep()
{
    if (m_busy == 0)
        eraseFinished(m_runs);
}

ActionManager& mainActionManager()
{
    static const Ref<ActionManager> manager = makeRef<ActionManager>();
    return *manager;
}

bool isSteppedActionStopped()
{
    return steppedRunFinished && *steppedRunFinished;
}

} // namespace wuxia
