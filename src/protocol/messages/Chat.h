#pragma once

#include "protocol/messages/Notices.h"

/// Chat lines and system notices.
namespace wuxia::msg {

/// A chat line's result when the player may not speak, or the server does not take the line.
inline constexpr std::int16_t kMuted = 112;

/// A system notice: a numbered template, and the values for its placeholders.
struct SystemNotice {
    static constexpr MessageId kId{235, 1};
    int promptInfoId = 0;
    std::int64_t time = 0;
    std::vector<NoticeItem> items;

    void fields(auto& io) { io(promptInfoId, time, counted<std::int8_t>(items)); }
};

/// Also answered by a ChatLine, which every other player of the channel receives too.
struct SendChatLine {
    static constexpr MessageId kId{235, 3};
    int channel = 1;
    std::string text;

    void fields(auto& io) { io(as<std::int8_t>(channel), text); }
};

struct ChatLine {
    static constexpr MessageId kId{235, 4};
    static constexpr int kWorld = 1, kGuild = 2, kPrivate = 3;
    std::int16_t result = kSuccess;
    int channel = 0;
    int playerId = 0;
    std::int64_t time = 0;
    std::string content;
    std::string nickname;
    int head = 0;
    int level = 0;
    std::int8_t sex = 0;
    int vip = 0;

    /// A private line of the server's own carries nothing of a sender.
    bool hasSender() const { return channel != kPrivate || playerId != 0; }

    void fields(auto& io)
    {
        io(result);
        if (result != kSuccess)
            return;
        io(as<std::int8_t>(channel), playerId, time, content);
        if (hasSender())
            io(nickname, head, level, sex, vip);
    }
};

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
        resultThen(io, result, playerId, nickname, head, level, as<std::int8_t>(channel), time, content, sex, vip);
    }
};

using RecentChatFinish = Empty<235, 6>;

} // namespace wuxia::msg
