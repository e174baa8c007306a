/*
 * Keeps task chains, and daily tasks with their treasure boxes, in maps by id and answers
 * questions about their progress. Lookups give a pointer to the entry, null for an unknown id, and
 * openTreasureBox changes its box through one. Box states are stored, while the number of boxes
 * reached is counted from the liveness at each call.
 */
#include "data/rewards/TaskManager.h"

#include "base/Check.h"
#include "config/RewardTables.h"
#include "config/TaskTables.h"
#include "data/Lookup.h"

namespace wuxia {
namespace {

constexpr std::array kCampaignTaskTypes{2, 3};
constexpr int kBoxesPerPage = 4;
constexpr int kBoxPages = 3;

bool isFinished(const TaskInfo& chain)
{
    return chain.status == TaskStatus::Finished;
}

} // namespace

TaskInfo& TaskManager::CreateTaskInfo(int chainId)
{
    // A chain that exists is returned unchanged; only a new id gets a fresh entry.
    return m_chains.try_emplace(chainId, TaskInfo{.chainId = chainId}).first->second;
}

TaskInfo* TaskManager::GetTaskInfo(int chainId)
{
    return findValue(m_chains, chainId);
}

int TaskManager::GetTaskToShow() const
{
    const TaskInfo* chain = findValueIf(m_chains, isFinished);
    return chain ? chain->chainId : 0;
}

bool TaskManager::IsShowFBTip() const
{
    return anyValue(m_chains, [](const TaskInfo& chain) {
        const auto* task = TaskConfig::instance()->GetTaskConfigData(chain.taskId);
        // The status is tested first, so a missing config row fails the check only for a finished
        // chain.
        return isFinished(chain) && check(task, "GetTaskConfigData failed") &&
               holds(kCampaignTaskTypes, task->Task_Type);
    });
}

std::vector<int> TaskManager::GetActiveTask() const
{
    return keysWhere(m_chains, [](const TaskInfo& chain) { return chain.status != TaskStatus::Inactive; });
}

DailyTaskInfo* DailyTaskManager::getDailyTaskInfo(int taskId)
{
    return findValue(m_tasks, taskId);
}

DailyTreasureBoxInfo* DailyTaskManager::getDailyTreasureBoxInfo(int boxId)
{
    return findValue(m_boxes, boxId);
}

bool DailyTaskManager::getIsCanOpenBox() const
{
    return anyValue(m_boxes, [](const DailyTreasureBoxInfo& box) { return box.state == BoxState::Ready; });
}

void DailyTaskManager::openTreasureBox(int boxId)
{
    if (auto* box = getDailyTreasureBoxInfo(boxId); box && box->state == BoxState::Ready)
        box->state = BoxState::Opened;
}

int DailyTaskManager::getCurrentMaxTreasureBoxId() const
{
    // This is a count, which equals the highest box id only while ids run from 1 in order of
    // rising NeedLiveness.
    return countValues(DailyRewardConfig::instance()->GetDailyRewardConfigDatas(),
                       [this](const DailyRewardConfigData& box) { return box.NeedLiveness <= m_liveness; });
}

int DailyTaskManager::getCurrentPage() const
{
    // Looks at boxes 1 to 8, the pages before the last, for the first one not opened. Box 4 gives
    // 3 / 4 + 1 = 1 and box 5 gives 4 / 4 + 1 = 2. A box not held counts as unopened, so an empty
    // map gives page 1.
    for (int boxId = 1; boxId <= (kBoxPages - 1) * kBoxesPerPage; ++boxId)
        if (const auto* box = findValue(m_boxes, boxId); !box || box->state != BoxState::Opened)
            return (boxId - 1) / kBoxesPerPage + 1;
    return kBoxPages;
}

void DailyTaskManager::clearDailyTask()
{
    m_tasks.clear();
    m_boxes.clear();
}

} // namespace wuxia
