/*
 * Moves the player along chains of tasks, pays for them, and hands out the daily boxes. The
 * player's tasks hold one record per chain, for its current task, whose status is worked out
 * afresh from the player's state rather than counted by events. reviewTasks starts chains and
 * raises statuses at login and after requests; claimTask pays a finished task and starts its
 * successor under the same chain number. A new day resets the daily tasks and boxes.
 */
#include "protocol/messages/Tasks.h"

#include "config/CampaignTables.h"
#include "config/GoodsTables.h"
#include "config/RewardTables.h"
#include "config/TaskTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Rules.h"

namespace wuxia::demo {
namespace {

using msg::TaskRecord;

/// A chain is known by its first task, and keeps its number when its last task has been claimed.
struct TaskChains {
    static constexpr std::string_view kName = "tasks";
    // Holds the ids of first tasks, not chain numbers. claimTask erases a chain's record, so
    // without this set reviewTasks would start a fully claimed chain again.
    std::set<int> begun;
};
WUXIA_SAVED(TaskChains, begun)

/// The kinds of a task's Des column that the demo's tasks use.
enum Condition {
    kSpiritLevel = 3,
    kEquipmentLevel = 8,
    kHeroLevel = 10,
    kHeartLevel = 12,
    // Takes 13, and kHeroesPlaced 14; an entry put in between would shift them away from the
    // column's values.
    kMethodLevel,
    kHeroesPlaced
};

int highest(const auto& records, auto measure)
{
    int best = 0;
    for (const auto& [id, record] : records)
        best = std::max<int>(best, std::invoke(measure, record));
    return best;
}

int standing(const Session& session, int condition)
{
    const Player& player = session.player;
    switch (condition) {
    case kSpiritLevel: return highest(player.spirits, &msg::SpiritRecord::level);
    case kHeroLevel: return highest(player.heroes, &msg::HeroRecord::level);
    case kHeartLevel: return highest(player.hearts, &msg::HeartRecord::level);
    case kMethodLevel: return highest(player.methods, &msg::MethodRecord::level);
    case kEquipmentLevel:
        // Measures the count field of bag entries that have an equipment row; other items give 0,
        // whatever their count.
        return highest(player.bag, [&](const msg::BagRecord& entry) {
            return session.table<EquipConfig>().find(entry.itemId) ? entry.count : 0;
        });
    case kHeroesPlaced:
        // The fullest method decides, not the sum: methods with 3 and 5 filled positions give 5.
        return highest(player.methods, [](const msg::MethodRecord& method) {
            return static_cast<int>(std::ranges::count_if(method.positions, [](int id) { return id != 0; }));
        });
    // A kind not listed above stands at 0, so its task can finish only if it asks for 0 or less.
    default: return 0;
    }
}

bool hasWonGate(const Session& session, int copyId, int gateId)
{
    const CopyConfigData* copy = session.table<CopyConfig>().find(copyId);
    const msg::CopyRecord* progress = find(session.player.copies, copyId);
    // Gates count as won in their listed order: with 2 cleared, indexes 0 and 1 are won and index
    // 2 is not.
    return copy && progress && std::ranges::find(copy->gates, gateId) - copy->gates.begin() < progress->gatesCleared;
}

int statusOf(const Session& session, const TaskConfigData& task)
{
    if (session.player.user.level < task.Banner_Limit)
        return TaskRecord::kInactive;
    const bool done = (task.Copy_ID == 0 || hasWonGate(session, task.Copy_ID, task.Gate_ID)) &&
                      standing(session, task.desKind) >= task.desValue;
    return done ? TaskRecord::kFinished : TaskRecord::kRunning;
}

const TaskConfigData* successorOf(const Session& session, int taskId)
{
    const TaskConfigData* task = session.table<TaskConfig>().find(taskId);
    return task && !task->Next_TaskID.empty() ? session.table<TaskConfig>().find(task->Next_TaskID.front()) : nullptr;
}

void setStatus(Session& session, TaskRecord& chain, const TaskConfigData& task, int status)
{
    chain.taskId = task.TaskID;
    chain.status = status;
    // A task opens its copy as soon as the player has the level for it, even before it is
    // finished; an inactive one does not.
    if (status != TaskRecord::kInactive && task.OpenCopy != 0)
        session.player.openedCopies.insert(task.OpenCopy);
}

void startTask(Session& session, int chainId, const TaskConfigData& task)
{
    TaskRecord& chain = session.player.tasks[chainId] = {.chainId = chainId};
    setStatus(session, chain, task, statusOf(session, task));
    session.push(msg::TasksStarted{.tasks = {chain}});
}

/// Begins the chains that the player's level has reached, and reports the tasks that have moved on.
void reviewTasks(Session& session)
{
    const auto& table = session.table<TaskConfig>();
    for (int chainId = 0; const auto& [id, task] : table.rows()) {
        if (!task.Is_First)
            continue;
        // Counts chains that have not begun too, so a chain's number depends on the table's order
        // alone and not on the player's level.
        ++chainId;
        // The level is tested first, since insert would otherwise mark a chain as begun that never
        // started.
        if (task.Banner_Limit <= session.player.user.level && session.state<TaskChains>().begun.insert(id).second)
            startTask(session, chainId, task);
    }

    msg::TasksChanged changed;
    for (auto& [chainId, chain] : session.player.tasks) {
        const TaskConfigData* task = table.find(chain.taskId);
        // Statuses only rise here: a finished task stays finished when the player's standing
        // drops, for example when heroes leave their positions. A task without a row keeps its
        // status, so the null pointer is not followed.
        if (const int status = task ? statusOf(session, *task) : chain.status; status > chain.status) {
            setStatus(session, chain, *task, status);
            changed.changes.push_back({chainId, chain.taskId, status});
        }
    }
    if (!changed.changes.empty())
        session.push(changed);
}

/// A veteran has claimed all finished tasks but the latest of each chain.
void giveFirstTasks(Session& session)
{
    reviewTasks(session);
    if (!session.player.veteran)
        return;
    // Steps on while the next task is finished too: with tasks 1 and 2 finished and 3 running, the
    // chain stops at 2, ready to claim. The tasks passed over open their copies but pay nothing.
    for (auto& [chainId, chain] : session.player.tasks)
        for (const TaskConfigData* next = successorOf(session, chain.taskId);
             next && statusOf(session, *next) == TaskRecord::kFinished; next = successorOf(session, chain.taskId))
            setStatus(session, chain, *next, TaskRecord::kFinished);
}

void claimTask(Session& session, const msg::ClaimTask& request)
{
    const TaskRecord* chain = find(session.player.tasks, request.chainId);
    const TaskConfigData* task = chain ? session.table<TaskConfig>().find(chain->taskId) : nullptr;
    if (!task || chain->status != TaskRecord::kFinished)
        return session.refuse<msg::ClaimTaskReply>(kNotAllowed);

    // The erase leaves chain dangling, so the rest uses the request's number and task, which
    // points into the table.
    session.player.tasks.erase(request.chainId);
    const msg::GoodsList goods = grant(session, goodsOf(task->Reward));
    session.send(msg::ClaimTaskReply{.chainId = request.chainId, .values = goods.values, .items = goods.items});
    if (const TaskConfigData* next = successorOf(session, task->TaskID))
        startTask(session, request.chainId, *next);
}

void openDailyBox(Session& session, const msg::OpenDailyBox& request)
{
    msg::DailyBoxRecord* box = find(session.player.dailyBoxes, request.boxId);
    const DailyRewardConfigData* row = session.table<DailyRewardConfig>().find(request.boxId);
    if (!box || !row || box->state != msg::DailyBoxRecord::kReady)
        return session.refuse<msg::OpenDailyBoxReply>(kNotAllowed);
    const std::vector<SGoods> goods = goodsOf(row->RewardList);
    // Room is checked before the box is marked as opened, so a refusal leaves it ready for another
    // try.
    if (const std::int16_t room = roomFor(session, goods); room != msg::kSuccess)
        return session.refuse<msg::OpenDailyBoxReply>(room);

    box->state = msg::DailyBoxRecord::kOpened;
    session.send(msg::OpenDailyBoxReply{.boxId = box->id, .goods = grant(session, goods)});
}

void renewDailyTasks(Session& session)
{
    Player& player = session.player;
    player.liveness = 0;
    // A fresh record under the same id drops all of yesterday's progress but keeps the entry in
    // the list.
    for (auto& [id, task] : player.dailyTasks)
        task = {.id = id};
    for (auto& [id, box] : player.dailyBoxes)
        box = {.id = id};
    session.push(msg::DailyTasksCleared{});
    session.push(msg::DailyTaskList{player.liveness, valuesOf(player.dailyTasks)});
    session.push(msg::DailyBoxList{valuesOf(player.dailyBoxes)});
}

} // namespace

void serveTasks(Handlers& handlers)
{
    handlers.on<msg::ClaimTask>(Opens::fromStart("the tasks' panel"), claimTask);
    handlers.on<msg::OpenDailyBox>(Opens::atLevel<msg::OpenDailyBoxReply>(&Levels::Daily), openDailyBox);
    handlers.newPlayer.add(giveFirstTasks);
    handlers.beforeLoginStream.add(reviewTasks);
    handlers.afterRequest.add(reviewTasks);
    handlers.newDay.add(renewDailyTasks);
}

} // namespace wuxia::demo
