/*
 * Turns task data and liveness into what the daily-task window shows: row order, bar fill, scroll
 * offset and go-to target. Box ids start at 1, and a reached value of 0 means no box yet. Apart
 * from isFinished, which reads the config table and serves taskOrder, the functions depend on
 * their arguments alone.
 */
#include "features/rewards/tasks/DailyTaskRules.h"

#include <algorithm>

namespace wuxia::dailyTaskRules {

bool isFinished(const DailyTaskInfo& task)
{
    const DailyTaskConfigData* row = DailyTaskConfig::instance()->GetDailyTaskConfigData(task.taskId);
    // A task without a config row counts as unfinished.
    return row && task.progress >= row->TaskNum;
}

std::vector<int> taskOrder(const std::map<int, DailyTaskInfo>& tasks)
{
    std::vector<int> open, done;
    for (const auto& [id, task] : tasks)
        (isFinished(task) ? done : open).push_back(id);
    open.insert(open.end(), done.begin(), done.end());
    return open;
}

float segmentFill(int liveness, int reached, const std::vector<int>& needs)
{
    const auto need = [&](int box) {
        return box >= 1 && box <= static_cast<int>(needs.size()) ? needs[static_cast<std::size_t>(box - 1)] : 0;
    };
    if (reached > kBoxes - 1)
        return 1;
    const int next = need(reached + 1);
    if (reached < 1)
        return next > 0 ? std::clamp(static_cast<float>(liveness) / static_cast<float>(next), 0.f, 1.f) : 0;
    // With needs of 20 and 50, a liveness of 35 gives 15 / 30, half a segment.
    const int span = next - need(reached);
    return span > 0 ? std::clamp(static_cast<float>(liveness - need(reached)) / static_cast<float>(span), 0.f, 1.f) : 1;
}

float boxColumnOffset(int reached, float viewHeight, float containerHeight)
{
    // Box 5 gives 80 - 4 * 128 = -432. The container must be at least as tall as the view, or the
    // clamp's bounds cross.
    return std::clamp(80 - static_cast<float>(reached - 1) * kBoxStep, viewHeight - containerHeight, 0.f);
}

Destination destinationOf(int destId, int taskId)
{
    using enum Destination::Kind;
    switch (destId) {
    case 1:
    case 5:
    case 6: return {};
    case 2: return {Building, 13, taskId != 1003};
    case 3: return {Friends};
    case 4:
    case 8:
    case 10: return {Heroes};
    case 7: return {Building, 7};
    case 9: return {Building, 17};
    case 11: return {Building, 9};
    case 12: return {Building, 14};
    case 13: return {Building, 4};
    case 14: return {Recharge};
    case 15: return {User};
    case 17: return {Market};
    case 18: return {Chat};
    case 19: return {Building, 13, false, true};
    case 20: return {Methods};
    case 21: return {Poem};
    case 22: return {Stamina};
    default: return {Invalid};
    }
}

} // namespace wuxia::dailyTaskRules
