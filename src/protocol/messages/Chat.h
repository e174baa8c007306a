#pragma once

#include "protocol/Fields.h"

/// Chat lines and system notices.
namespace wuxia::msg {

/// One recent world line, sent during the login.
struct RecentChatLine {
    static constexpr MessageId kId{235, 5};
    std::int16_t result = kSuccess;
    int playerId = 0;
    std::string nickname;
    int head = 0;
    int level = 0;
    int channel = 0;
    std::int64_t time = 0;
    std::string content;
    std::int8_t sex = 0;
    int vip = 0;

    void fields(auto& io)
    {
        io(result);
        if (result == kSuccess)
            io(playerId, nickname, head, level, as<std::int8_t>(channel), time, content, sex, vip);
    }
};

using RecentChatFinish = Empty<235, 6>;

} // namespace wuxia::msg
