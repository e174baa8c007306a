#pragma once

#include "protocol/messages/Records.h"

/// The newbie guide and the stories.
namespace wuxia::msg {

struct FinishGuide {
    static constexpr MessageId kId{246, 1050};
    int guideId = 0;

    void fields(auto& io) { io(guideId); }
};

/// Carries the player's totals and whatever the guide has put into the bag.
struct FinishGuideReply {
    static constexpr MessageId kId{246, 1051};
    static constexpr std::int16_t kFinishedBefore = 1302;

    std::int16_t result = kSuccess;
    std::int64_t copper = 0;
    std::int64_t ingots = 0;
    std::int64_t lumber = 0;
    std::int64_t stone = 0;
    int stamina = 0;
    std::vector<ItemGoods> items;

    void fields(auto& io)
    {
        resultThen(io, result, copper, ingots, lumber, stone, stamina, counted<std::int8_t>(items));
    }
};

/// A part of the opening story (copy 0) or of a copy's story has been told.
struct SetStoryProgress {
    static constexpr MessageId kId{247, 1};
    int copyId = 0;
    /// How many of its two parts are over.
    int stage = 0;

    void fields(auto& io) { io(copyId, as<std::int8_t>(stage)); }
};
using SetStoryProgressReply = ResultOnly<247, 2>;

struct SetGateStoryProgress {
    static constexpr MessageId kId{247, 3};
    int copyId = 0;
    /// The gate's place in its copy, from 1.
    int gateNumber = 0;
    int stage = 0;

    void fields(auto& io) { io(copyId, gateNumber, as<std::int8_t>(stage)); }
};
using SetGateStoryProgressReply = ResultOnly<247, 4>;

/// Tells how far a new player has come through the opening. It has no reply.
struct StoryMark {
    static constexpr MessageId kId{270, 1050};
    static constexpr int kAnimationOver = 4, kVideoOver = 5;
    int mark = 0;

    void fields(auto& io) { io(mark); }
};

} // namespace wuxia::msg
