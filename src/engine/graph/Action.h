#pragma once

#include <concepts>
#include <memory>

namespace wuxia {

class Action;
class Node;

/// What an action does. To define one, derive from this in a copyable class and convert it to an Action:
/// every run works on a copy of its own.
class ActionBehavior {
public:
    /// A duration of zero or less makes an instant action: one update, with progress 1.
    explicit ActionBehavior(double duration) : m_duration(duration > 0 ? duration : 0) {}
    virtual ~ActionBehavior() = default;

    double duration() const { return m_duration; }

    /// Called before the first update, and again for each round of a repeat.
    virtual void start(Node& /*target*/) {}
    /// Progress runs from 0 to exactly 1; an easing may take it beyond either end on the way.
    virtual void update(Node& target, float progress) = 0;
    /// Called after the last update, and when a started action is stopped early.
    virtual void stop(Node& /*target*/) {}
    /// By default an action has no reverse: that is logged, and a delay stands in.
    virtual Action reversed() const;

    /// update() by seconds since the start; actions made of other actions override this instead.
    virtual void seek(Node& target, double seconds)
    {
        update(target, m_duration > 0 ? static_cast<float>(seconds / m_duration) : 1);
    }

private:
    double m_duration;
};

/// A description of change over time. A cheap value: copy it, keep it, run it on any number of nodes.
class Action {
public:
    /// Does nothing and takes no time.
    Action();

    template <std::derived_from<ActionBehavior> Behavior>
    Action(Behavior behavior)
        : m_prototype(std::make_shared<Behavior>(std::move(behavior))),
          m_copy([](const ActionBehavior& prototype) -> std::unique_ptr<ActionBehavior> {
              return std::make_unique<Behavior>(static_cast<const Behavior&>(prototype));
          })
    {}

    /// Seconds; infinite for act::forever.
    float duration() const { return static_cast<float>(m_prototype->duration()); }
    Action reversed() const { return m_prototype->reversed(); }

    /// The state for one run.
    std::unique_ptr<ActionBehavior> instantiate() const { return m_copy(*m_prototype); }
    const ActionBehavior& prototype() const { return *m_prototype; }

private:
    std::shared_ptr<const ActionBehavior> m_prototype;
    std::unique_ptr<ActionBehavior> (*m_copy)(const ActionBehavior&);
};

} // namespace wuxia
