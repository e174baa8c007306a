#pragma once

#include "protocol/messages/Campaign.h"
#include "protocol/messages/Spirits.h"

/// The server's answers at the two ends of a gate fight: to AttackGate, and to GateFightResult.
namespace wuxia::msg {

struct AttackGateReply {
    static constexpr MessageId kId{201, 1002};
    std::int16_t result = kSuccess;
    int stamina = 0;
    /// What the heroes take into the fight, and what stays at home.
    std::vector<HeroSpirits> heroes;
    std::vector<SpiritStock> stocks;

    void fields(auto& io)
    {
        resultThen(io, result, as<std::int16_t>(stamina), counted<std::int16_t>(heroes), counted<std::int16_t>(stocks));
    }
};

/// The server's check does not agree with the client's fight. Its verdict follows all the same.
inline constexpr std::int16_t kFightDisputed = 1001;

struct GateVerdict {
    static constexpr MessageId kId{201, 1008};
    std::int16_t result = kSuccess;
    bool won = false;
    GateWin win;

    bool hasBody() const { return result == kSuccess || result == kFightDisputed; }
    void fields(auto& io)
    {
        io(result);
        if (hasBody())
            io(won);
        if (won)
            io(win);
    }
};

} // namespace wuxia::msg
