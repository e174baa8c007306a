#pragma once

#include "protocol/Fields.h"

/// The world boss.
namespace wuxia::msg {

struct BossStatus {
    static constexpr MessageId kId{249, 1059};
    std::int16_t result = kSuccess;
    /// 0 not running, 1 announced, 2 attackable.
    int state = 0;
    std::int8_t infoValue = 0;

    void fields(auto& io)
    {
        io(result);
        if (result == kSuccess)
            io(as<std::int8_t>(state), infoValue);
    }
};

} // namespace wuxia::msg
