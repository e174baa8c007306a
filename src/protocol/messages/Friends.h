#pragma once

#include "protocol/Fields.h"

/// Friends, private messages and flowers.
namespace wuxia::msg {

/// Pushed for each friend at login, and for a new friend.
struct Friendship {
    static constexpr MessageId kId{237, 3};
    int playerId = 0;
    std::string nickname;
    std::int8_t sex = 0;
    int head = 0;
    int level = 0;
    bool online = false;
    std::int64_t lastTime = 0;
    int fightNum = 0;
    int vip = 0;
    int flowers = 0;
    /// From 0; -1 when not ranked.
    int flowerRank = -1;

    void fields(auto& io)
    {
        io(playerId, nickname, sex, head, level, online, lastTime, fightNum, vip, flowers);
        io(as<std::int16_t>(flowerRank));
    }
};

using FriendListFinish = Empty<237, 1>;

struct AddFriendById {
    static constexpr MessageId kId{237, 11};
    int playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct AddFriendByName {
    static constexpr MessageId kId{237, 13};
    std::string nickname;

    void fields(auto& io) { io(nickname); }
};

struct DeleteConversation {
    static constexpr MessageId kId{237, 25};
    int playerId = 0;

    void fields(auto& io) { io(playerId); }
};

} // namespace wuxia::msg
