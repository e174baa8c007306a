#pragma once

#include "demo/server/Session.h"

namespace wuxia::demo {

/// The rows of the demo's daily-task table.
enum class DailyTask {
    SpendIngots = 1001,
    WinGate,
    WinEliteGate,
    SendFlowers,
    Strengthen,
    MakeSpirits,
    Arena,
    HuntHearts,
    Tower,
    DrawAtInn,
    TakeSalary,
    BuyCopper,
    WorldChat,
    Poem,
    BuyStamina,
};

/// Counts a deed towards today's task. Finishing it earns liveness and readies the boxes that this reaches.
void countDailyTask(Session& session, DailyTask task, int times = 1);

/// Counts ingots spent today towards the task of spending, which asks for so many ingots each time.
void countSpentIngots(Session& session, std::int64_t ingots);

} // namespace wuxia::demo
