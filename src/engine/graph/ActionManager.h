#pragma once

#include "engine/Ref.h"

#include <memory>
#include <optional>
#include <vector>

namespace wuxia {

class Action;
class Node;

/// Steps the actions of nodes, in the order they were run; one run during a step waits for the next.
/// Use it through Node. A clock of one's own is a Scheduler whose per-step timer steps an ActionManager.
class ActionManager : public RefCounted {
public:
    ActionManager();
    ~ActionManager() override;

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    void step(float dt);
    /// Drops every action without touching its node.
    void clear();

private:
    friend class Node;
    struct Run;

    void add(Node& target, const Action& action, int tag);
    /// Without a tag, these mean all actions of the target.
    void stop(Node& target, std::optional<int> tag);
    int count(const Node& target, std::optional<int> tag) const;
    void forget(const Node& dyingTarget);
    void moveActions(Node& target, ActionManager& destination);
    void advance(Run& run, float dt);
    void sweep();

    std::vector<std::unique_ptr<Run>> m_runs;
    float m_timeScale = 1;
    int m_busy = 0;
};

/// The one that the director steps.
ActionManager& mainActionManager();

/// Whether the action now being stepped was stopped by one of its own callbacks.
bool isSteppedActionStopped();

} // namespace wuxia
