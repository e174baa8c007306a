#pragma once

#include "config/RewardTables.h"
#include "config/TaskTables.h"
#include "data/rewards/TaskManager.h"

#include <vector>

/// The numbers behind the daily-task window.
namespace wuxia::dailyTaskRules {

inline constexpr int kBoxes = 12;
inline constexpr float kBoxStep = 128;
inline constexpr float kRowHeight = 105;

/// The unfinished tasks by id, then the finished ones by id.
std::vector<int> taskOrder(const std::map<int, DailyTaskInfo>& tasks);
bool isFinished(const DailyTaskInfo& task);

/// How full the segment of the liveness bar that is being filled stands, 0 to 1: M boxes are reached.
float segmentFill(int liveness, int reached, const std::vector<int>& needs);

/// The column's y offset that brings the last reached box into view.
float boxColumnOffset(int reached, float viewHeight, float containerHeight);

/// Where the go-to button of a task leads: the city building and its mode for the destinations that trace one.
struct Destination {
    enum class Kind { None, Building, Friends, Heroes, Recharge, User, Market, Chat, Methods, Poem, Stamina, Invalid };
    Kind kind = Kind::None;
    int building = 0;
    bool mode = false;
    /// A trace event to leave before the building opens.
    bool marksRecruit = false;

    bool operator==(const Destination&) const = default;
};
Destination destinationOf(int destId, int taskId);

} // namespace wuxia::dailyTaskRules
