/*
 * Keeps the task chains and the daily tasks in step with the server. Chain messages update
 * TaskManager, and then either the visible task panel or the main bar's task row is told. Daily
 * messages load the tasks and boxes, and an opened box or a claimed task also pays out its
 * currencies and items. Payouts are applied whether or not a window is there to show them.
 */
#include "features/rewards/TaskMessages.h"

#include "base/Check.h"
#include "base/Log.h"
#include "config/RewardTables.h"
#include "data/GameData.h"
#include "data/goods/Currency.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "data/rewards/TaskManager.h"
#include "protocol/messages/Tasks.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {
namespace {

// Pushed chain updates settle under this rule, so they do not release the input hold of a request
// that is still waiting.
const ReplyRule kUnasked{.unlock = Unlock::Never};

void addToBag(const std::vector<msg::ItemGoods>& items)
{
    for (const msg::ItemGoods& item : items)
        pack().CreatePackItemInfo(item.uid, item.itemId, item.count, item.position);
}

// Shared by new and changed chains, so both take the same path. A task whose status is above
// Inactive is also reported to GameData; an inactive one is only stored.
void setTask(TaskInfo& chain, int taskId, int status)
{
    chain.taskId = taskId;
    chain.status = TaskStatus{status};
    if (chain.status > TaskStatus::Inactive)
        gameData().AddCopyOpenWithTask(taskId);
}

/// Without the panel, the row with the task button unfolds.
void refreshTaskPanel()
{
    if (windows().isVisible(EWindowShowId::Tasks))
        notify(kTasksChanged);
    else
        notify(kUnfoldTaskRow, true);
}

void OnSUB_S_CLEAR(const msg::DailyTasksCleared&)
{
    dailyTasks().clearDailyTask();
}

void OnSUB_S_TASK(const msg::DailyTaskList& list)
{
    dailyTasks().loadActiveNum(list.liveness);
    for (const msg::DailyTaskRecord& task : list.tasks)
        dailyTasks().loadDailyTaskInfo({task.id, task.progress, task.value});
}

void OnSUB_S_REWARD(const msg::DailyBoxList& list)
{
    for (const msg::DailyBoxRecord& box : list.boxes)
        dailyTasks().loadTreasureBoxInfo({box.id, BoxState{box.state}});
}

void OnSUB_S_TAKE_REWARD(const msg::OpenDailyBoxReply& reply)
{
    // Input is released even when the box is refused. A full bag stops here, before the box is
    // marked open or anything is added.
    if (!settle(reply, __func__, {.soft = {{msg::kBagFull}}, .unlock = Unlock::Always}))
        return;
    dailyTasks().openTreasureBox(reply.boxId);
    // A box's currencies have always been set without a line in the change log.
    for (const msg::ValueGoods& value : reply.goods.values)
        setPureNumTypeCount(PureNumType{value.type}, value.amount);
    addToBag(reply.goods.items);
    for (const msg::XinfaGoods& heart : reply.goods.hearts)
        hearts().gainXinfa(heart.uid, heart.xinfaId, heart.position);

    const auto* row = DailyRewardConfig::instance()->GetDailyRewardConfigData(reply.boxId);
    // By now the box is open and its contents are credited. These conditions only decide whether
    // they are also displayed, which needs a table row, the city scene and an existing daily-task
    // window.
    if (!row || GetCurSceneState() != sceneState::City || !windows().findWindow(EWindowShowId::DailyTasks))
        return;
    // What is displayed comes from the config table, while what was credited came from the reply.
    // The list is copied, so the filter below does not touch the table.
    OpenedDailyBox box{reply.boxId, row->RewardList};
    // Leaves only currencies and items: a list of currency, heart, item becomes currency, item.
    std::erase_if(box.contents, [](const Rewards& reward) {
        return reward.kind != GoodsKind::Value && reward.kind != GoodsKind::Item;
    });
    notify(kDailyBoxOpened, box);
    // The filter may have removed everything, and front() on an empty vector is undefined.
    if (!box.contents.empty())
        debugLog("reward:%d", box.contents.front().count);
}

void OnSUB_S_REP_TASK_START(const msg::TasksStarted& started)
{
    if (!settle(started, __func__, kUnasked))
        return;
    for (const msg::TaskRecord& task : started.tasks) {
        // A started task may belong to a chain not known yet, so this creates the entry, whereas
        // the status handler below only looks it up.
        TaskInfo& chain = tasks().CreateTaskInfo(task.chainId);
        chain.seen = task.seen;
        setTask(chain, task.taskId, task.status);
    }
    refreshTaskPanel();
}

void OnSUB_S_REP_TASK_STATUS(const msg::TasksChanged& changed)
{
    if (!settle(changed, __func__, kUnasked))
        return;
    for (const msg::TaskChange& change : changed.changes) {
        TaskInfo* chain = tasks().GetTaskInfo(change.chainId);
        // A change for an unknown chain is skipped and the rest of the list is still applied.
        if (!chain)
            continue;
        setTask(*chain, change.taskId, change.status);
        // Tested for each change, so two chains finishing in one message call this twice. Without
        // a game system the status is stored all the same.
        if (CGameSystem* system = GetGameSystemPtr(); system && chain->status == TaskStatus::Finished)
            system->ShowTaskComplete();
    }
    // One refresh after the loop covers all changes, so the panel never redraws from a
    // half-applied list.
    refreshTaskPanel();
}

void OnSUB_S_REP_TASK_REWARD(const msg::ClaimTaskReply& reply)
{
    if (!settle(reply, __func__))
        return;
    const TaskInfo* chain = tasks().GetTaskInfo(reply.chainId);
    // The id is copied out before EraseTaskInfo() removes the entry, after which the chain pointer
    // must not be used. An unknown chain gives 0, and the rewards are still paid.
    const int taskId = check(chain, "OnSUB_S_REP_TASK_REWARD failed") ? chain->taskId : 0;
    tasks().EraseTaskInfo(reply.chainId);
    for (const msg::ValueGoods& value : reply.values)
        updateWithRewardNum(PureNumType{value.type}, value.amount);
    addToBag(reply.items);

    if (!windows().isVisible(EWindowShowId::Tasks))
        return;
    // The removal is announced before the claimed id, and both follow the payout. An id of 0 means
    // the chain was not found, so there is no claimed task to name.
    notify(kTaskRemoved);
    if (taskId != 0)
        notify(kTaskClaimed, taskId);
}

void OnSUB_S_REP_TASK_SEE(const msg::TaskSeen& seen)
{
    if (!settle(seen, __func__, kUnasked))
        return;
    // The check reports an unknown chain and also guards the assignment.
    if (TaskInfo* chain = tasks().GetTaskInfo(seen.chainId); check(chain, "GetTaskInfo failed"))
        chain->seen = true;
}

} // namespace

void registerTaskMessages()
{
    onMessage(OnSUB_S_CLEAR);
    onMessage(OnSUB_S_TASK);
    onMessage(OnSUB_S_REWARD);
    onMessage(OnSUB_S_TAKE_REWARD);
    onMessage(OnSUB_S_REP_TASK_START);
    onMessage(OnSUB_S_REP_TASK_STATUS);
    onMessage(OnSUB_S_REP_TASK_REWARD);
    onMessage(OnSUB_S_REP_TASK_SEE);
}

} // namespace wuxia
