#pragma once

#include "data/rewards/TaskManager.h"
#include "engine/ui/MenuItem.h"

namespace wuxia {

class Label;
class Sprite;

enum class EM_TASK_BUTTON_STATUS { Blank = 1, Locked, New, Running, Finished };

/// Shows where one chain of tasks stands: the task's icon and name, and a mark that asks for attention.
class CTaskButton : public MenuItem {
public:
    explicit CTaskButton(Callback callback);

    static EM_TASK_BUTTON_STATUS getStutus(TaskStatus status, bool seen);

    int taskId() const { return m_taskId; }
    /// Follows that chain from now on.
    void setTaskIdOne(int chainId);
    void updateTaskButton() { setTaskIdOne(m_chainId); }

private:
    void initTaskButton();
    void setTaskId(int taskId);
    void setStatus(EM_TASK_BUTTON_STATUS status);

    int m_chainId = 0;
    int m_taskId = 0;
    Sprite* m_icon = nullptr;
    Sprite* m_grayIcon = nullptr;
    Label* m_name = nullptr;
    Sprite* m_newMark = nullptr;
    Sprite* m_finishedMark = nullptr;
    Sprite* m_runningMark = nullptr;
};

} // namespace wuxia
