#pragma once

#include "protocol/Fields.h"

/// Task chains, daily tasks and their boxes.
namespace wuxia::msg {

struct DailyTaskRecord {
    int id = 0;
    int progress = 0;
    int value = 0;

    void fields(auto& io) { io(id, as<std::int16_t>(progress), value); }
};

struct DailyTaskList {
    static constexpr MessageId kId{238, 2};
    int liveness = 0;
    std::vector<DailyTaskRecord> tasks;

    void fields(auto& io) { io(liveness, counted<std::int16_t>(tasks)); }
};

struct DailyBoxRecord {
    int id = 0;
    /// 0 closed, 1 can be opened, 2 opened.
    int state = 0;

    void fields(auto& io) { io(id, as<std::int8_t>(state)); }
};

struct DailyBoxList {
    static constexpr MessageId kId{238, 3};
    std::vector<DailyBoxRecord> boxes;

    void fields(auto& io) { io(counted<std::int16_t>(boxes)); }
};

} // namespace wuxia::msg
