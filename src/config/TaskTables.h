/*
 * Holds the row types of two task tables and the classes that look rows up by TaskID. Each class
 * names the XML file behind it and builds one row from a RowReader, while the keyed base does the
 * search and hands back a pointer for the caller to test before use.
 */
#pragma once

#include "base/Goods.h"
#include "config/Table.h"

namespace wuxia {

struct TaskConfigData {
    int TaskID = 0;
    int Task_Type = 0;
    std::string Task_Name;
    std::string Icon;
    std::string Task_Desc;
    int Is_First = 0;
    int Is_Notice = 0;
    std::vector<int> Next_TaskID;
    int buildingId = 0;    ///< No column fills it.
    int buildingLevel = 0; ///< No column fills it.
    int Banner_Limit = 0;
    int Copy_ID = 0;
    int Gate_ID = 0;
    int desKind = 0;  ///< The first number of Des.
    int desValue = 0; ///< The second.
    std::vector<Rewards> Reward;
    // Above 0 it is the copy that AddCopyOpenWithTask marks as opened; at 0 the task opens none.
    int OpenCopy = 0;
};

class TaskConfig : public KeyedTable<TaskConfig, TaskConfigData, &TaskConfigData::TaskID> {
public:
    static constexpr std::string_view kPath = "config/TaskConfig.xml";
    static Row read(RowReader& row);

    const Row* GetTaskConfigData(int id) const { return find(id); }
    /// The task that opens a copy, or null.
    const Row* GetTaskConfigWithCopyId(int copyId) const;
};

struct DailyTaskConfigData {
    int TaskID = 0;
    int TaskParam = 0;
    int TaskNum = 0;
    std::string TaskInfo;
    int DestID = 0;
    int AddLiveness = 0;
};

class DailyTaskConfig : public KeyedTable<DailyTaskConfig, DailyTaskConfigData, &DailyTaskConfigData::TaskID> {
public:
    static constexpr std::string_view kPath = "config/DailyTaskConfig.xml";
    static Row read(RowReader& row);

    const Row* GetDailyTaskConfigData(int id) const { return find(id); }
};

} // namespace wuxia
