#pragma once

#include "engine/graph/Node.h"
#include "features/rewards/maintask/TaskRules.h"

namespace wuxia {

class Label;
class MenuItemScale;
class Sprite;

/// One active main task: its icon, name and rewards, its targets with their progress, and its go-to or claim button.
class TaskPanelNode : public Node {
public:
    static constexpr Size kSize{774, 100};

    TaskPanelNode(int chainId, int touchPriority);

    int chainId() const { return m_chainId; }
    MenuItemScale* traceButton() const { return m_trace; }
    MenuItemScale* claimButton() const { return m_claim; }
    /// The progress texts shown, in slot order; empty for a target that is met.
    std::vector<std::string> progressTexts() const;
    void update(float dt) override;

    /// The city map moves to the player's building.
    static void TraceBuild(int buildingId);
    /// The city map moves to an open building, which then opens; mode 1 opens it in its special mode.
    static void TraceOpenBuild(int buildingId, int mode);
    /// The city map moves to the campaign, which then opens at the gate.
    static void TraceCopy(int copyId, int gateId);

private:
    struct Progress {
        taskRules::Target target;
        Label* label;
        Sprite* tick;
    };

    void buildRewards(const std::vector<struct Rewards>& rewards);
    void updateTaskTarget();
    void createTargetLabel(const taskRules::Target& target);
    void createTargetTrace(const taskRules::Target& target, bool running);
    void UpdateTaskButton();
    void menu_TraceItem();
    void menu_AwardItem();

    int m_chainId;
    int m_taskId = 0;
    Node* m_running = nullptr;
    Node* m_complete = nullptr;
    MenuItemScale* m_trace = nullptr;
    MenuItemScale* m_claim = nullptr;
    std::vector<Progress> m_progress;
    std::vector<taskRules::Target> m_traces;
};

} // namespace wuxia
