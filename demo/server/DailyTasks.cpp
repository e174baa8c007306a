/*
 * Moves a player's daily tasks forward and tells the client of the new state. countDailyTask()
 * does the counting for any task; countSpentIngots() first turns a running sum of ingots into a
 * number of completions and passes on only the new ones. That sum is kept in the session's own
 * Spending state, next to the task record in the player.
 */
#include "demo/server/DailyTasks.h"

#include "config/RewardTables.h"
#include "config/TaskTables.h"
#include "demo/server/Rules.h"

#include <limits>

namespace wuxia::demo {
namespace {

/// The ingots spent on one day of the server's calendar.
struct Spending {
    static constexpr std::string_view kName = "spending";
    std::int64_t day = 0;
    std::int64_t ingots = 0;
};
WUXIA_SAVED(Spending, day, ingots)

} // namespace

void countDailyTask(Session& session, DailyTask task, int times)
{
    Player& player = session.player;
    const DailyTaskConfigData* row = session.table<DailyTaskConfig>().find(static_cast<int>(task));
    msg::DailyTaskRecord* today = find(player.dailyTasks, static_cast<int>(task));
    // A finished task stops here, which is why its liveness is added only once.
    if (!row || !today || today->progress >= row->TaskNum)
        return;

    today->progress = std::min(today->progress + times, row->TaskNum);
    if (today->progress == row->TaskNum) {
        player.liveness += row->AddLiveness;
        for (auto& [id, box] : player.dailyBoxes) {
            const DailyRewardConfigData* reward = session.table<DailyRewardConfig>().find(id);
            // Only closed boxes change, so one that is ready or in a later state is not set back.
            if (box.state == msg::DailyBoxRecord::kClosed && reward && reward->NeedLiveness <= player.liveness)
                box.state = msg::DailyBoxRecord::kReady;
        }
        session.push(msg::DailyBoxList{valuesOf(player.dailyBoxes)});
    }
    session.push(msg::DailyTaskList{player.liveness, {*today}});
}

void countSpentIngots(Session& session, std::int64_t ingots)
{
    const DailyTaskConfigData* row = session.table<DailyTaskConfig>().find(static_cast<int>(DailyTask::SpendIngots));
    Spending& spent = session.state<Spending>();
    // The first spending on another day starts the sum again from 0.
    if (const std::int64_t today = serverDay(session.now()); spent.day != today)
        spent = {.day = today};
    const std::int64_t before = spent.ingots;
    spent.ingots += ingots;
    msg::DailyTaskRecord* record = find(session.player.dailyTasks, static_cast<int>(DailyTask::SpendIngots));
    if (!row || !record)
        return;
    // The task's line shows the day's sum, which its value carries.
    record->value = static_cast<int>(std::min<std::int64_t>(spent.ingots, std::numeric_limits<int>::max()));
    // At least 1, because the sum is divided by it.
    const std::int64_t each = std::max(row->TaskParam, 1);
    // Completions are counted from the whole sum, so remainders carry over. With 100 ingots each
    // and a TaskNum of 3, going from 250 to 350 gives 3 - 2 = 1 new completion; going on to 900
    // gives 3 - 3 = 0.
    const auto times = [&](std::int64_t total) { return std::min<std::int64_t>(total / each, row->TaskNum); };
    if (const auto reached = times(spent.ingots) - times(before); reached > 0)
        countDailyTask(session, DailyTask::SpendIngots, static_cast<int>(reached));
    else
        session.push(msg::DailyTaskList{session.player.liveness, {*record}});
}

} // namespace wuxia::demo
