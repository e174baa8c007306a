#pragma once

#include "protocol/messages/Records.h"

/// Sweeps, elite resets and chapter awards. Gates are numbered from 1 within their copy.
namespace wuxia::msg {

struct HeroGrowth {
    int heroId = 0;
    int level = 0;
    int exp = 0;
    bool levelledUp = false;

    void fields(auto& io) { io(heroId, level, exp, levelledUp); }
};

/// What winning a gate has changed, whether by a fight or by a sweep.
struct GateWin {
    int copyId = 0;
    int gateNumber = 0;
    int gateId = 0;
    int stars = 0;
    int stamina = 0;
    /// 1 once the copy is cleared.
    int copyState = 0;
    /// For the result panel of a fight: the goods id that flies in, and whether a treasure box opens.
    int shownItem = 0;
    int box = 0;
    std::int64_t copper = 0;
    std::int64_t stone = 0;
    std::int64_t lumber = 0;
    std::vector<HeroGrowth> heroes;
    std::vector<ItemGoods> items;
    int copperGained = 0;
    int prestigeGained = 0;
    int expGained = 0;

    void fields(auto& io)
    {
        io(copyId, as<std::int8_t>(gateNumber), gateId, as<std::int8_t>(stars), stamina, as<std::int8_t>(copyState));
        io(shownItem, copper, stone, lumber, box, counted<std::int8_t>(heroes), counted<std::int8_t>(items));
        io(copperGained, prestigeGained, expGained);
    }
};

/// A new day has begun for the elite copies.
using EliteCopiesRenewed = Empty<201, 1009>;

struct ResetEliteCopy {
    static constexpr MessageId kId{201, 1010};
    int copyId = 0;

    void fields(auto& io) { io(as<std::int16_t>(copyId)); }
};

struct ResetEliteCopyReply {
    static constexpr MessageId kId{201, 1011};
    std::int16_t result = kSuccess;
    int copyId = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, as<std::int16_t>(copyId), unused<std::int16_t>(), ingots); }
};

struct TakeChapterAward {
    static constexpr MessageId kId{201, 1012};
    /// The row of TwelfthConf.
    int chapter = 0;

    void fields(auto& io) { io(as<std::int16_t>(chapter)); }
};

struct TakeChapterAwardReply {
    static constexpr MessageId kId{201, 1013};
    std::int16_t result = kSuccess;
    int chapter = 0;
    std::int64_t ingots = 0;
    std::int64_t copper = 0;
    std::int64_t lumber = 0;
    std::int64_t stone = 0;
    std::vector<ItemGoods> items;

    void fields(auto& io)
    {
        resultThen(io, result, as<std::int16_t>(chapter), ingots, copper, lumber, stone, counted<std::int8_t>(items));
    }
};

struct SweepGate {
    static constexpr MessageId kId{201, 1014};
    int copyId = 0;
    int gateNumber = 0;

    void fields(auto& io) { io(copyId, as<std::int8_t>(gateNumber)); }
};

struct SweepGateReply {
    static constexpr MessageId kId{201, 1015};
    std::int16_t result = kSuccess;
    bool ok = true;
    GateWin win;

    void fields(auto& io) { resultThen(io, result, ok, win); }
};

} // namespace wuxia::msg
