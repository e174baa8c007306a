#pragma once

#include <map>
#include <vector>

namespace wuxia {

enum class TaskStatus { Inactive, Running, Finished };

/// Where one chain of main tasks stands.
struct TaskInfo {
    int chainId = 0;
    int taskId = 0;
    bool seen = false;
    TaskStatus status = TaskStatus::Inactive;
};

class TaskManager {
public:
    /// Finds the chain or adds it.
    TaskInfo& CreateTaskInfo(int chainId);
    TaskInfo* GetTaskInfo(int chainId);
    void EraseTaskInfo(int chainId) { m_chains.erase(chainId); }
    const std::map<int, TaskInfo>& GetTaskInfos() const { return m_chains; }
    void Reset() { m_chains.clear(); }

    /// The first chain whose reward can be taken, 0 for none.
    int GetTaskToShow() const;
    /// The reward of some campaign task can be taken.
    bool IsShowFBTip() const;
    /// The ids of the chains that are running or finished.
    std::vector<int> GetActiveTask() const;

private:
    std::map<int, TaskInfo> m_chains;
};

struct DailyTaskInfo {
    int taskId = 0;
    int progress = 0;
    int value = 0;
};

enum class BoxState { Closed, Ready, Opened };

struct DailyTreasureBoxInfo {
    int boxId = 0;
    BoxState state = BoxState::Closed;
};

/// The day's tasks, the liveness that they earn and the treasure boxes that liveness opens.
class DailyTaskManager {
public:
    void loadActiveNum(int liveness) { m_liveness = liveness; }
    int getActiveNum() const { return m_liveness; }

    void loadDailyTaskInfo(const DailyTaskInfo& task) { m_tasks[task.taskId] = task; }
    DailyTaskInfo* getDailyTaskInfo(int taskId);
    const std::map<int, DailyTaskInfo>& getMapDailyTaskInfo() const { return m_tasks; }

    void loadTreasureBoxInfo(const DailyTreasureBoxInfo& box) { m_boxes[box.boxId] = box; }
    DailyTreasureBoxInfo* getDailyTreasureBoxInfo(int boxId);
    const std::map<int, DailyTreasureBoxInfo>& getMapTreasureBoxInfo() const { return m_boxes; }
    bool getIsCanOpenBox() const;
    /// Only a box that is ready opens.
    void openTreasureBox(int boxId);
    /// How many boxes the liveness reaches.
    int getCurrentMaxTreasureBoxId() const;
    /// The first of the three pages of four boxes that still has a box to open.
    int getCurrentPage() const;

    /// Keeps the liveness.
    void clearDailyTask();
    void reset() { *this = {}; }

private:
    std::map<int, DailyTaskInfo> m_tasks;
    std::map<int, DailyTreasureBoxInfo> m_boxes;
    int m_liveness = 0;
};

TaskManager& tasks();
DailyTaskManager& dailyTasks();

} // namespace wuxia
