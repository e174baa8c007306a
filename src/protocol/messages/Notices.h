#pragma once

#include "protocol/Fields.h"

/// The server's announcements: a numbered template, and the values for its placeholders.
namespace wuxia::msg {

struct NoticeItem {
    static constexpr int kPlayer = 1, kHeart = 2, kItem = 3, kHero = 5, kCopper = 6, kReward = 7;
    int type = kPlayer;
    /// The kind of a reward.
    int itemType = 0;
    int id = 0;
    /// A player has a name, and everything else a count.
    std::string name;
    int count = 1;

    void fields(auto& io)
    {
        io(as<std::int16_t>(type), as<std::int8_t>(itemType), id);
        if (type == kPlayer)
            io(name);
        else
            io(count);
    }
};

struct RollingNotice {
    static constexpr MessageId kId{236, 1};
    int textId = 0;
    /// How often it runs across the screen.
    int runs = 1;
    std::int64_t time = 0;
    std::vector<NoticeItem> items;

    void fields(auto& io) { io(textId, as<std::int8_t>(runs), time, counted<std::int8_t>(items)); }
};

} // namespace wuxia::msg
