#include "demo/server/DailyTasks.h"

#include "config/RewardTables.h"
#include "config/TaskTables.h"

namespace wuxia::demo {

void countDailyTask(Session& session, DailyTask task, int times)
{
    Player& player = session.player;
    const DailyTaskConfigData* row = session.table<DailyTaskConfig>().find(static_cast<int>(task));
    msg::DailyTaskRecord* today = find(player.dailyTasks, static_cast<int>(task));
    if (!row || !today || today->progress >= row->TaskNum)
        return;

    today->progress = std::min(today->progress + times, row->TaskNum);
    if (today->progress == row->TaskNum) {
        player.liveness += row->AddLiveness;
        for (auto& [id, box] : player.dailyBoxes) {
            const DailyRewardConfigData* reward = session.table<DailyRewardConfig>().find(id);
            if (box.state == msg::DailyBoxRecord::kClosed && reward && reward->NeedLiveness <= player.liveness)
                box.state = msg::DailyBoxRecord::kReady;
        }
        session.push(msg::DailyBoxList{valuesOf(player.dailyBoxes)});
    }
    session.push(msg::DailyTaskList{player.liveness, {*today}});
}

} // namespace wuxia::demo
