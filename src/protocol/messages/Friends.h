/*
 * Lays out the messages with main id 237: the friend list, friend requests, private lines, and
 * flowers with their boards. A struct's fields() hands its members to io in wire order and serves
 * reading as well as writing, so moving an argument changes the format in both directions. Answers
 * that carry data pass their result and then the data to resultThen, bare answers are aliases of
 * ResultOnly, and messages without content are aliases of Empty. Rows such as RecommendedPlayer
 * have no kId because they travel inside another message.
 */
#pragma once

#include "protocol/messages/Records.h"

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

    // The two calls make one continuous body, with the rank right after the flower count. The rank
    // travels in a signed 16-bit type, which is what lets -1 through.
    void fields(auto& io)
    {
        io(playerId, nickname, sex, head, level, online, lastTime, fightNum, vip, flowers);
        io(as<std::int16_t>(flowerRank));
    }
};

using FriendListFinish = Empty<237, 1>;

/// Result codes of the friend replies.
inline constexpr std::int16_t kNoSuchPlayer = 1321, kNoPlayerNamed = 1325, kTheirFriendListFull = 1330;

/// Another player gave the player flowers.
struct FlowersReceived {
    static constexpr MessageId kId{237, 2};
    int playerId = 0;
    std::string nickname;
    int flowerId = 0;
    std::int64_t time = 0;

    // The flower id is an int in memory but 16 bits on the wire, as in GiveFlowers, so ids above
    // 32767 do not fit.
    void fields(auto& io) { io(playerId, nickname, as<std::int16_t>(flowerId), time); }
};

/// A private line, the friend's or the player's own, which is how a private line is answered.
struct PrivateLine {
    static constexpr MessageId kId{237, 4};
    std::int16_t result = kSuccess;
    int playerId = 0;
    int chatMsgId = 0;
    /// 1: the player wrote it.
    std::int8_t sender = 0;
    std::int64_t time = 0;
    std::string content;

    // A line pushed from a friend carries a result too, since pushes and answers share this one
    // layout.
    void fields(auto& io) { resultThen(io, result, playerId, chatMsgId, sender, time, content); }
};

// The id is what AcceptFriend or RefuseFriend sends back to settle the request.
struct FriendRequest {
    static constexpr MessageId kId{237, 5};
    int playerId = 0;
    std::string nickname;
    std::int64_t time = 0;

    void fields(auto& io) { io(playerId, nickname, time); }
};

struct FriendOnline {
    static constexpr MessageId kId{237, 6};
    int playerId = 0;
    std::int64_t time = 0;

    void fields(auto& io) { io(playerId, time); }
};

struct FriendOffline {
    static constexpr MessageId kId{237, 7};
    int playerId = 0;

    void fields(auto& io) { io(playerId); }
};

using AskRecommendedPlayers = Empty<237, 9>;

// The order differs from Friendship: vip and fightNum come before level, and sex is last. The two
// layouts cannot stand in for each other.
struct RecommendedPlayer {
    int playerId = 0;
    std::string nickname;
    int head = 0;
    int vip = 0;
    int fightNum = 0;
    int level = 0;
    std::int8_t sex = 0;

    void fields(auto& io) { io(playerId, nickname, head, vip, fightNum, level, sex); }
};

struct RecommendedPlayers {
    static constexpr MessageId kId{237, 10};
    std::int16_t result = kSuccess;
    std::vector<RecommendedPlayer> players;

    // The count is a signed byte, so one message lists at most 127 players.
    void fields(auto& io) { resultThen(io, result, counted<std::int8_t>(players)); }
};

// The reply is a bare result without the id, so the client has to remember whom it asked for.
struct AddFriendById {
    static constexpr MessageId kId{237, 11};
    int playerId = 0;

    void fields(auto& io) { io(playerId); }
};

using AddFriendByIdReply = ResultOnly<237, 12>;

struct AddFriendByName {
    static constexpr MessageId kId{237, 13};
    std::string nickname;

    void fields(auto& io) { io(nickname); }
};

using AddFriendByNameReply = ResultOnly<237, 14>;

// Answered by AcceptFriendReply under sub id 30, not under the next number, which is RefuseFriend.
struct AcceptFriend {
    static constexpr MessageId kId{237, 15};
    int playerId = 0;

    void fields(auto& io) { io(playerId); }
};

/// Turns a friend request down; nothing answers it.
struct RefuseFriend {
    static constexpr MessageId kId{237, 16};
    int playerId = 0;

    void fields(auto& io) { io(playerId); }
};

// Answered by DeleteFriendReply under sub id 26; the next number, 18, is GiveFlowers.
struct DeleteFriend {
    static constexpr MessageId kId{237, 17};
    int playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct GiveFlowers {
    static constexpr MessageId kId{237, 18};
    int playerId = 0;
    int flowerId = 0;

    void fields(auto& io) { io(playerId, as<std::int16_t>(flowerId)); }
};

struct GiveFlowersReply {
    static constexpr MessageId kId{237, 19};
    std::int16_t result = kSuccess;
    /// No new gift before this time.
    std::int64_t lockTime = 0;
    std::vector<ValueGoods> totals;

    void fields(auto& io) { resultThen(io, result, lockTime, counted<std::int8_t>(totals)); }
};

using AskDayFlowerBoard = Empty<237, 20>;
using AskWeekFlowerBoard = Empty<237, 22>;

/// Ranks here are from 0, and -1 for none.
struct FlowerBoardRow {
    int playerId = 0;
    std::string nickname;
    int head = 0;
    int rank = -1;
    int flowers = 0;
    std::int8_t sex = 0;

    // Counting from 0 means that the tenth player travels as 9.
    void fields(auto& io) { io(playerId, nickname, head, as<std::int16_t>(rank), flowers, sex); }
};

// Sub is the only difference between the boards: FlowerBoard<21> gets kId {237, 21} and
// FlowerBoard<23> gets {237, 23}. They are distinct types, so code can tell day from week by type
// alone.
template <std::uint16_t Sub>
struct FlowerBoard {
    static constexpr MessageId kId{237, Sub};
    std::int16_t result = kSuccess;
    std::vector<FlowerBoardRow> rows;
    // Kept apart from the rows, so a player without a place, at -1, still learns their own flower
    // count.
    int ownRank = -1;
    int ownFlowers = 0;

    void fields(auto& io)
    {
        resultThen(io, result, counted<std::int16_t>(rows), as<std::int16_t>(ownRank), ownFlowers);
    }
};

using DayFlowerBoard = FlowerBoard<21>;
using WeekFlowerBoard = FlowerBoard<23>;

// Holds neither a time nor a message id; both come back in the PrivateLine that answers it.
struct SendPrivateLine {
    static constexpr MessageId kId{237, 24};
    int playerId = 0;
    std::string text;

    void fields(auto& io) { io(playerId, text); }
};

struct DeleteConversation {
    static constexpr MessageId kId{237, 25};
    int playerId = 0;

    void fields(auto& io) { io(playerId); }
};

struct DeleteFriendReply {
    static constexpr MessageId kId{237, 26};
    std::int16_t result = kSuccess;
    int playerId = 0;

    void fields(auto& io) { resultThen(io, result, playerId); }
};

/// The other player took the player off their list.
struct FriendLeft {
    static constexpr MessageId kId{237, 27};
    int playerId = 0;

    void fields(auto& io) { io(playerId); }
};

using AskFriendsFlowers = Empty<237, 28>;

// A short row without a nickname, to be matched by playerId with a Friendship already received.
struct FriendFlowers {
    int playerId = 0;
    int flowers = 0;
    /// From 0; -1 when not ranked.
    int flowerRank = -1;
    int fightNum = 0;

    void fields(auto& io) { io(playerId, flowers, as<std::int16_t>(flowerRank), fightNum); }
};

struct FriendsFlowers {
    static constexpr MessageId kId{237, 29};
    std::int16_t result = kSuccess;
    std::vector<FriendFlowers> friends;

    // The count has 16 bits here but 8 in RecommendedPlayers. The width belongs to each message
    // and must match on both ends.
    void fields(auto& io) { resultThen(io, result, counted<std::int16_t>(friends)); }
};

// Names only the player; the details of the new friend come in a Friendship.
struct AcceptFriendReply {
    static constexpr MessageId kId{237, 30};
    std::int16_t result = kSuccess;
    int playerId = 0;

    void fields(auto& io) { resultThen(io, result, playerId); }
};

} // namespace wuxia::msg
