#pragma once

#include "engine/graph/Node.h"

namespace wuxia {

class Label;

/// A tip that says what a task is waiting for.
class CTaskPanel : public Node {
public:
    explicit CTaskPanel(int taskId);

    /// Grows out of its top-right corner, and removes itself after a while.
    void showTaskPanel(Point corner);

private:
    Label* getTaskLimitLabel(int row);
    void callback_showTask() { removeFromParent(); }
};

/// A tip with the day's hours of the world boss.
class CBossTipPanel : public Node {
public:
    CBossTipPanel();

    /// Grows out of its top-right corner.
    void showBossTipPanel(Point corner);
};

} // namespace wuxia
