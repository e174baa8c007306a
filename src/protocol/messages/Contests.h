#pragma once

#include "protocol/Fields.h"

/// The melee and poem contests.
namespace wuxia::msg {

/// For each of the day's three activities, whether a substitute fights in the player's place.
struct SubstituteFlags {
    static constexpr MessageId kId{255, 1064};
    std::int16_t result = kSuccess;
    std::array<bool, 3> engaged{};

    void fields(auto& io)
    {
        io(result);
        if (result == kSuccess)
            io(engaged);
    }
};

using RegisterForMelee = Empty<255, 1054>;
using GetMeleeInfo = Empty<255, 1056>;

struct GetMeleeFightDetail {
    static constexpr MessageId kId{255, 1059};
    std::int64_t detailId = 0;

    void fields(auto& io) { io(detailId); }
};

} // namespace wuxia::msg
