/*
 * Lays out the messages that run a guild and its stove, with one fields() per struct for both
 * reading and writing. GangInfo and DrugInfo are nested in several messages, so a change to their
 * fields() shifts the bytes of all of those. Templates over the sub id cover messages of equal
 * shape, and aliases name each use. Stove gives the full picture of the stove; StoveNotices,
 * PillsChanged, OtherBlast and StoveExp later bring changes to parts of it, which the receiver has
 * to merge.
 */
#pragma once

#include "protocol/Fields.h"

#include <array>
#include <string>
#include <vector>

/// Main id 254: the guild and its alchemy stove.
namespace wuxia::msg {

// Travels as one signed byte, from None as 0 to Member as 4, so the order of the names is part of
// the format. None sorts before Leader, so a comparison by number has to set it apart.
enum class GangOccupation : std::int8_t { None, Leader, ViceLeader, Elite, Member };

struct GangPersonInfo {
    int playerId = 0;
    std::string nickname;
    GangOccupation occupation = GangOccupation::None;
    int level = 0;
    /// The member's contribution.
    int banggong = 0;
    /// The place in the member list, from 1; the client works it out.
    int order = 0;

    // The member order is not passed to io, so it stays 0 after reading until the list has been
    // numbered.
    void fields(auto& io) { io(playerId, nickname, occupation, level, banggong); }
};

struct GangInfo {
    int gangId = 0;
    std::string name;
    int level = 0;
    int exp = 0;
    std::int64_t value = 0;
    int rank = 0;
    std::vector<GangPersonInfo> members;

    // The member list has no fixed length, so whatever a message puts after a GangInfo, such as
    // signedIn in MyGuild, is found only once every member has been read.
    void fields(auto& io) { io(gangId, name, level, exp, value, rank, counted<std::int32_t>(members)); }
};

struct GangJoinRequest {
    int playerId = 0;
    std::string nickname;
    int level = 0;
    int value = 0;
    std::int64_t time = 0;

    void fields(auto& io) { io(playerId, nickname, level, value, time); }
};

// The meaning of the count depends on the holder: stock in DrugInfo, the yield of a batch in a log
// line, the new stock in PillsChanged.
struct DrugCount {
    int drugId = 0;
    int count = 0;

    void fields(auto& io) { io(drugId, count); }
};

/// The stove's stock.
struct DrugInfo {
    /// Pills that the player may still take.
    int restPickCount = 0;
    int stoveExp = 0;
    std::vector<DrugCount> drugs;

    // Mixes a number of the player's own, restPickCount, with values of the whole stove, so one
    // copy does not suit every member.
    void fields(auto& io) { io(restPickCount, stoveExp, counted<std::int32_t>(drugs)); }
};

/// One line of the stove's log.
struct StoveNoticeStruct {
    // The number is the first byte of a log line: 1 for Produced, 2 for Firewood, 3 for DrugTaken.
    // A new kind belongs at the end, or the existing ones change their numbers.
    enum class Kind : std::int8_t { None, Produced, Firewood, DrugTaken };

    Kind kind = Kind::None;
    // Which of these members hold data depends on kind; the others keep their defaults in a fresh
    // object.
    int count = 0;
    int stoveExp = 0;
    std::vector<DrugCount> produced;
    std::string nickname;
    int value = 0;
    int drugId = 0;

    void fields(auto& io)
    {
        // Has to come first: when reading, the branches below test the value that has just
        // arrived. A Firewood line is thus 2, nickname, value. A kind that matches no branch takes
        // nothing more, and the next line of the list is read from right there.
        io(kind);
        if (kind == Kind::Produced)
            io(count, stoveExp, counted<std::int16_t>(produced));
        else if (kind == Kind::Firewood)
            io(nickname, value);
        else if (kind == Kind::DrugTaken)
            io(nickname, drugId);
    }
};

/// Result codes of the guild replies.
inline constexpr std::int16_t kNoGuild = 3001, kGuildDissolved = 3002, kPositionTaken = 3017;

using AskMyGuild = Empty<254, 1>;

struct MyGuild {
    static constexpr MessageId kId{254, 2};
    std::int16_t result = kSuccess;
    GangInfo info;
    bool signedIn = false;

    void fields(auto& io) { resultThen(io, result, info, signedIn); }
};

using AskStove = Empty<254, 3>;

/// Who works one of the stove's positions; only the id travels for a free one.
struct BlastPosition {
    int playerId = 0;
    int head = 0;
    std::int8_t sex = 0;
    std::string nickname;
    std::int64_t time = 0;

    void fields(auto& io)
    {
        // When reading, the id decides whether more follows. An id of 0 leaves the other members
        // untouched, so an object that is read into again keeps the former worker's name and time;
        // test playerId before using them.
        io(playerId);
        if (playerId != 0)
            io(head, sex, nickname, time);
    }
};

// The array in Stove is passed without a count wrapper, so this number is part of the format, and
// changing it moves the stock that follows.
inline constexpr int kStovePositions = 10;

/// Followed by the stove's log, for which the client asks at once.
struct Stove {
    static constexpr MessageId kId{254, 4};
    std::int16_t result = kSuccess;
    std::array<BlastPosition, kStovePositions> positions{};
    DrugInfo stock;

    // The positions vary in length: with three of them worked, three full entries and seven bare
    // ids come before the stock.
    void fields(auto& io) { resultThen(io, result, positions, stock); }
};

using AskStoveLog = Empty<254, 5>;
using StoveLogStart = ResultOnly<254, 6>;

// Has no result of its own; for the log that is in StoveLogStart. The sub id alone tells the whole
// log (7) from added lines (30).
template <std::uint16_t Sub>
struct StoveNoticeList {
    static constexpr MessageId kId{254, Sub};
    std::vector<StoveNoticeStruct> notices;

    void fields(auto& io) { io(counted<std::int32_t>(notices)); }
};

using StoveLog = StoveNoticeList<7>;
using StoveLogFinish = Empty<254, 8>;
/// New lines of the log, as they happen.
using StoveNotices = StoveNoticeList<30>;

using AskGuildList = Empty<254, 9>;

// Gives only the number of members; the members themselves come with GuildLook.
struct GuildListRow {
    int gangId = 0;
    std::string name;
    int level = 0;
    int memberCount = 0;
    int rank = 0;

    void fields(auto& io) { io(gangId, name, level, memberCount, rank); }
};

struct GuildList {
    static constexpr MessageId kId{254, 10};
    std::int16_t result = kSuccess;
    std::vector<GuildListRow> guilds;
    /// The guilds that the player has asked to join.
    std::vector<int> requested;

    // The requested guilds are a second list of ids, not a flag in each row, so they have to be
    // matched by gangId. The two counts are independent, and either may be 0.
    void fields(auto& io) { resultThen(io, result, counted<std::int32_t>(guilds), counted<std::int32_t>(requested)); }
};

/// A request that names one guild.
template <std::uint16_t Sub>
struct GuildRequest {
    static constexpr MessageId kId{254, Sub};
    int gangId = 0;

    void fields(auto& io) { io(gangId); }
};

/// A request that names one player.
template <std::uint16_t Sub>
struct MemberRequest {
    // Accepting, refusing, promoting, demoting and expelling all use this layout, so the sub id
    // alone says what is to be done. A wrong number in an alias still compiles and sends another
    // command.
    static constexpr MessageId kId{254, Sub};
    int playerId = 0;

    void fields(auto& io) { io(playerId); }
};

/// An answer that names one player.
template <std::uint16_t Sub>
struct MemberReply {
    static constexpr MessageId kId{254, Sub};
    std::int16_t result = kSuccess;
    int playerId = 0;

    void fields(auto& io) { resultThen(io, result, playerId); }
};

using LookAtGuild = GuildRequest<11>;

struct GuildLook {
    static constexpr MessageId kId{254, 12};
    std::int16_t result = kSuccess;
    GangInfo info;

    void fields(auto& io) { resultThen(io, result, info); }
};

struct FoundGuild {
    static constexpr MessageId kId{254, 13};
    std::string name;

    void fields(auto& io) { io(name); }
};

// Starts with the same data as MyGuild, so a founder's client can fill its guild view without
// sending AskMyGuild.
struct FoundGuildReply {
    static constexpr MessageId kId{254, 14};
    std::int16_t result = kSuccess;
    GangInfo info;
    bool signedIn = false;
    std::int64_t copper = 0;

    void fields(auto& io) { resultThen(io, result, info, signedIn, copper); }
};

using LeaveGuild = Empty<254, 15>;
using LeaveGuildReply = ResultOnly<254, 16>;

using AskToJoin = GuildRequest<17>;

struct AskToJoinReply {
    static constexpr MessageId kId{254, 18};
    std::int16_t result = kSuccess;
    int gangId = 0;

    void fields(auto& io) { resultThen(io, result, gangId); }
};

using AcceptMember = MemberRequest<19>;

// Brings no occupation and no contribution, so a GangPersonInfo made from it has to get those two
// in another way.
struct NewMember {
    static constexpr MessageId kId{254, 20};
    std::int16_t result = kSuccess;
    int playerId = 0;
    std::string nickname;
    int level = 0;

    void fields(auto& io) { resultThen(io, result, playerId, nickname, level); }
};

using RefuseMember = MemberRequest<21>;
using RefuseMemberReply = MemberReply<22>;

using TakePill = Empty<254, 23>;

// The request is empty, so it is this answer that tells which pill was taken.
struct TakePillReply {
    static constexpr MessageId kId{254, 24};
    std::int16_t result = kSuccess;
    int drugId = 0;
    int restPickCount = 0;

    void fields(auto& io) { resultThen(io, result, drugId, restPickCount); }
};

/// The stove's new counts of the pills named.
struct PillsChanged {
    static constexpr MessageId kId{254, 25};
    std::vector<DrugCount> drugs;

    // Pills that are not named keep their counts, so this list is merged into the stock and does
    // not replace it.
    void fields(auto& io) { io(counted<std::int32_t>(drugs)); }
};

/// A new batch: every position is free again.
struct StoveRefreshed {
    static constexpr MessageId kId{254, 26};
    DrugInfo stock;

    // Carries only the stock; the receiver has to clear its ten positions itself.
    void fields(auto& io) { io(stock); }
};

using TakeBlasterPosition = Empty<254, 27>;

/// On success the player's own position; when it was taken, who took it.
struct BlastReply {
    static constexpr MessageId kId{254, 28};
    std::int16_t result = kSuccess;
    int position = 0;
    std::int64_t time = 0;
    int stoveExp = 0;
    int banggong = 0;
    // Filled only when the result is kPositionTaken; on success the time is in the member above,
    // not in here.
    BlastPosition taker;

    void fields(auto& io)
    {
        io(result);
        // Two results have a body, each with its own layout after the shared position; with any
        // other result the message ends after the code.
        if (result == kSuccess)
            io(as<std::int8_t>(position), time, stoveExp, banggong);
        else if (result == kPositionTaken)
            io(as<std::int8_t>(position), taker.playerId, taker.head, taker.sex, taker.nickname, taker.time);
    }
};

/// Another member took a position.
struct OtherBlast {
    static constexpr MessageId kId{254, 29};
    int position = 0;
    BlastPosition taker;
    int stoveExp = 0;

    void fields(auto& io)
    {
        // The taker's members are listed singly and not through BlastPosition::fields(), so they
        // all travel whatever the id is. Passing taker as a whole would drop them for id 0.
        io(as<std::int8_t>(position), taker.playerId, taker.head, taker.sex, taker.nickname, taker.time, stoveExp);
    }
};

using AddFirewood = Empty<254, 31>;

struct AddFirewoodReply {
    static constexpr MessageId kId{254, 32};
    std::int16_t result = kSuccess;
    int stoveExp = 0;
    int banggong = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, stoveExp, banggong, ingots); }
};

struct StoveExp {
    static constexpr MessageId kId{254, 33};
    int stoveExp = 0;

    void fields(auto& io) { io(stoveExp); }
};

using AskJoinRequests = Empty<254, 34>;
using JoinRequestsStart = ResultOnly<254, 35>;

// Shared by the list that was asked for (36) and by later arrivals (38). The result of asking is
// in JoinRequestsStart.
template <std::uint16_t Sub>
struct JoinRequestList {
    static constexpr MessageId kId{254, Sub};
    std::vector<GangJoinRequest> requests;

    void fields(auto& io) { io(counted<std::int32_t>(requests)); }
};

using JoinRequests = JoinRequestList<36>;
using JoinRequestsFinish = Empty<254, 37>;
/// Requests that arrive while the player leads.
using NewJoinRequests = JoinRequestList<38>;

// Promote and Demote name only a player, so the new office is read from here and need not be
// worked out by the client.
template <std::uint16_t Sub>
struct OfficeReply {
    static constexpr MessageId kId{254, Sub};
    std::int16_t result = kSuccess;
    int playerId = 0;
    GangOccupation occupation = GangOccupation::None;

    void fields(auto& io) { resultThen(io, result, playerId, occupation); }
};

using Promote = MemberRequest<39>;
using PromoteReply = OfficeReply<40>;
using Demote = MemberRequest<41>;
using DemoteReply = OfficeReply<42>;

using GuildSignIn = Empty<254, 43>;

struct GuildSignInReply {
    static constexpr MessageId kId{254, 44};
    std::int16_t result = kSuccess;
    std::int64_t copper = 0;
    int banggong = 0;

    void fields(auto& io) { resultThen(io, result, copper, banggong); }
};

/// Members who have left or were expelled, perhaps the player.
struct MembersLeft {
    static constexpr MessageId kId{254, 45};
    std::vector<int> playerIds;

    void fields(auto& io) { io(counted<std::int32_t>(playerIds)); }
};

// Has no nickname: it updates a member already known by playerId.
struct MemberChange {
    int playerId = 0;
    GangOccupation occupation = GangOccupation::None;
    int level = 0;
    int banggong = 0;

    void fields(auto& io) { io(playerId, occupation, level, banggong); }
};

// Names no guild and leaves out its name and value, so those keep what an earlier GangInfo gave.
struct GuildChanged {
    static constexpr MessageId kId{254, 46};
    int level = 0;
    int exp = 0;
    int rank = 0;
    std::vector<MemberChange> members;

    void fields(auto& io) { io(level, exp, rank, counted<std::int32_t>(members)); }
};

using Expel = MemberRequest<47>;
using ExpelReply = MemberReply<48>;

} // namespace wuxia::msg
