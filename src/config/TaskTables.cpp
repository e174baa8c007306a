/*
 * Reads the rows of the main and daily task files, and finds the task that opens a given copy.
 * Lists inside a main task's cell are separated by colons.
 */
#include "config/TaskTables.h"

#include "config/RowReader.h"

namespace wuxia {

TaskConfigData TaskConfig::read(RowReader& row)
{
    // Des counts only when it holds exactly two numbers: 3:20 gives kind 3 and value 20, while one
    // number or three leave both at 0.
    const std::vector<int> des = row.integers("Des", ":");
    return {
        .TaskID = row.integer("TaskID"),
        .Task_Type = row.integer("Task_Type"),
        .Task_Name = row.text("Task_Name"),
        .Icon = row.text("Icon"),
        .Task_Desc = row.text("Task_Desc"),
        .Is_First = row.integer("Is_First"),
        .Is_Notice = row.integer("Is_Notice"),
        .Next_TaskID = row.integers("Next_TaskID", ":"),
        .Banner_Limit = row.integer("Banner_Limit"),
        .Copy_ID = row.integer("Copy_ID"),
        .Gate_ID = row.integer("Gate_ID"),
        .desKind = des.size() == 2 ? des[0] : 0,
        .desValue = des.size() == 2 ? des[1] : 0,
        .Reward = row.rewards("Reward"),
        .OpenCopy = row.integer("OpenCopy"),
    };
}

const TaskConfigData* TaskConfig::GetTaskConfigWithCopyId(int copyId) const
{
    // Returns the first match in key order, or null. A copyId of 0 matches a task whose OpenCopy
    // is 0.
    return findIf([&](const Row& task) { return task.OpenCopy == copyId; });
}

DailyTaskConfigData DailyTaskConfig::read(RowReader& row)
{
    return {
        .TaskID = row.integer("TaskID"),
        .TaskParam = row.integer("TaskParam"),
        .TaskNum = row.integer("TaskNum"),
        .TaskInfo = row.text("TaskInfo"),
        .DestID = row.integer("DestID"),
        .AddLiveness = row.integer("AddLiveness"),
    };
}

} // namespace wuxia
