#pragma once

#include "protocol/Fields.h"

/// Main id 245: the arena.
namespace wuxia::msg {

struct GetArenaFightDetail {
    static constexpr MessageId kId{245, 1058};
    std::int64_t reportId = 0;

    void fields(auto& io) { io(reportId); }
};

} // namespace wuxia::msg
