#pragma once

#include "protocol/Fields.h"

/// Paying ingots to end a cool-down at once. Each request names the price that the player was shown; the replies
/// belong to their families.
namespace wuxia::msg {

struct ClearSpiritCoolDown {
    static constexpr MessageId kId{230, 1040};
    int spiritId = 0;
    int ingots = 0;

    void fields(auto& io) { io(as<std::int16_t>(spiritId), ingots); }
};

struct ClearMethodCoolDown {
    static constexpr MessageId kId{211, 1016};
    int methodId = 0;
    int ingots = 0;

    void fields(auto& io) { io(as<std::int16_t>(methodId), ingots); }
};

struct ClearArenaCoolDown {
    static constexpr MessageId kId{245, 1056};
    int ingots = 0;

    void fields(auto& io) { io(ingots); }
};

} // namespace wuxia::msg
