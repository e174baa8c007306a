/*
 * Holds a table of guild messages, covering the guild itself, its stove, join requests and member
 * ranks, each with the bytes its body must have. A few sample records are shared between rows, and
 * a helper builds the stove's positions. Each row becomes a deferred check that the one test at
 * the end runs and reports by name. Only bodies are compared; message ids play no part in these
 * checks.
 */
#include "protocol/messages/Guild.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

template <class T>
Check pinned(const T& record, std::string_view bytes)
{
    // Capturing by value copies the record, since the temporaries in the table are gone when the
    // check runs. The bytes are held as a view, so they must come from string literals or other
    // text that outlives the table.
    return [=] { return test::isOnWire(record, bytes); };
}

// In "my guild" this becomes 5, the name with a two-byte length, 2, 30, then 400 in eight bytes
// (0x190, so 9001 and six zero bytes), then 1. The member list has a four-byte count, and a
// member's occupation takes one byte, 01 for Leader.
const GangInfo kGuild{5, "ab", 2, 30, 400, 1, {{9, "bob", GangOccupation::Leader, 20, 7}}};
// The pill list has a four-byte count, and kind 4101 is 0x1005, written 05100000.
const DrugInfo kStock{3, 120, {{4101, 2}}};
// Used for both the full list of join requests and the new ones, which share one layout.
const GangJoinRequest kAsking{9, "bob", 20, 1500, 100};

// Puts the given position at index 1 and leaves the others empty, so the row shows an empty
// position both before and after a taken one.
std::array<BlastPosition, kStovePositions> stoveWith(const BlastPosition& second)
{
    // The braces give each position its default values, which the expected bytes for empty
    // positions rely on.
    std::array<BlastPosition, kStovePositions> positions{};
    positions[1] = second;
    return positions;
}

// Some bodies change shape with their content. An empty stove position is four zero bytes, while a
// taken one goes on with level, flag, name and time. A stove log line writes only what its kind
// uses: Firewood is 02, name and amount, and DrugTaken is 03, name and pill; the pill list of a
// Produced line has a two-byte count, not four. A BlastReply carries the player's own numbers on
// success, the occupant on kPositionTaken, and nothing after code 1001. A guild founded with only
// id and name still writes zeros for the rest and an empty member count.
const std::pair<std::string_view, Check> kBodies[] = {
    {"my guild",
     pinned(MyGuild{kSuccess, kGuild, true}, "e803 | 05000000 0200 'ab' 02000000 1e000000 9001000000000000 01000000"
                                             "| 01000000 09000000 0300 'bob' 01 14000000 07000000 | 01")},
    {"no guild", pinned(MyGuild{kNoGuild}, "b90b")},
    {"ask for my guild", pinned(AskMyGuild{}, "")},
    {"stove, one position taken", pinned(Stove{kSuccess, stoveWith({9, 2, 1, "bob", 100}), kStock},
                                         "e803 | 00000000 | 09000000 02000000 01 0300 'bob' 6400000000000000"
                                         "| 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000"
                                         "| 03000000 78000000 01000000 05100000 02000000")},
    {"ask for the stove", pinned(AskStove{}, "")},
    {"ask for the stove's log", pinned(AskStoveLog{}, "")},
    {"stove's log begins", pinned(StoveLogStart{}, "e803")},
    {"stove's log",
     pinned(
         StoveLog{{{StoveNoticeStruct::Kind::Produced, 2, 120, {{4101, 2}}},
                   {StoveNoticeStruct::Kind::Firewood, 0, 0, {}, "bob", 10},
                   {StoveNoticeStruct::Kind::DrugTaken, 0, 0, {}, "bob", 0, 4101}}},
         "03000000 | 01 02000000 78000000 0100 05100000 02000000 | 02 0300 'bob' 0a000000 | 03 0300 'bob' 05100000")},
    {"stove's log ends", pinned(StoveLogFinish{}, "")},
    {"new log lines", pinned(StoveNotices{{{StoveNoticeStruct::Kind::Firewood, 0, 0, {}, "bob", 10}}},
                             "01000000 02 0300 'bob' 0a000000")},

    {"guild list", pinned(GuildList{kSuccess, {{5, "ab", 2, 12, 1}}, {5}},
                          "e803 01000000 | 05000000 0200 'ab' 02000000 0c000000 01000000 | 01000000 05000000")},
    {"ask for the guild list", pinned(AskGuildList{}, "")},
    {"look at a guild", pinned(LookAtGuild{5}, "05000000")},
    {"the guild looked at",
     pinned(
         GuildLook{
             kSuccess,
             {7, "cd", 1, 4, 0, 3, {{2, "ann", GangOccupation::Elite, 9, 0}, {3, "bo", GangOccupation::Member, 8, 1}}}},
         "e803 | 07000000 0200 'cd' 01000000 04000000 0000000000000000 03000000 | 02000000"
         "| 02000000 0300 'ann' 03 09000000 00000000 | 03000000 0200 'bo' 04 08000000 01000000")},
    {"a dissolved guild", pinned(GuildLook{kGuildDissolved}, "ba0b")},
    {"found a guild", pinned(FoundGuild{"ab"}, "0200 'ab'")},
    {"founded",
     pinned(FoundGuildReply{kSuccess, {5, "ab"}, false, 900},
            "e803 | 05000000 0200 'ab' 00000000 00000000 0000000000000000 00000000 00000000 | 00 | 8403000000000000")},
    {"leave", pinned(LeaveGuild{}, "")},
    {"left", pinned(LeaveGuildReply{}, "e803")},
    {"ask to join", pinned(AskToJoin{5}, "05000000")},
    {"asked to join", pinned(AskToJoinReply{kSuccess, 5}, "e803 05000000")},
    {"asked to join a dissolved guild", pinned(AskToJoinReply{kGuildDissolved}, "ba0b")},
    {"accept a member", pinned(AcceptMember{9}, "09000000")},
    {"new member", pinned(NewMember{kSuccess, 9, "bob", 20}, "e803 09000000 0300 'bob' 14000000")},
    {"refuse a member", pinned(RefuseMember{9}, "09000000")},
    {"refused", pinned(RefuseMemberReply{kSuccess, 9}, "e803 09000000")},

    {"take a pill", pinned(TakePill{}, "")},
    {"pill taken", pinned(TakePillReply{kSuccess, 4101, 2}, "e803 05100000 02000000")},
    {"pills changed", pinned(PillsChanged{{{4101, 1}}}, "01000000 05100000 01000000")},
    {"stove refreshed", pinned(StoveRefreshed{kStock}, "03000000 78000000 01000000 05100000 02000000")},
    {"take a position", pinned(TakeBlasterPosition{}, "")},
    {"position taken by the player",
     pinned(BlastReply{kSuccess, 4, 100, 130, 8}, "e803 04 6400000000000000 82000000 08000000")},
    {"position taken by another", pinned(BlastReply{kPositionTaken, 4, 0, 0, 0, {9, 2, 1, "bob", 100}},
                                         "c90b 04 09000000 02000000 01 0300 'bob' 6400000000000000")},
    {"position refused", pinned(BlastReply{1001}, "e903")},
    {"another member's position",
     pinned(OtherBlast{4, {9, 2, 1, "bob", 100}, 130}, "04 09000000 02000000 01 0300 'bob' 6400000000000000 82000000")},
    {"add firewood", pinned(AddFirewood{}, "")},
    {"firewood added", pinned(AddFirewoodReply{kSuccess, 140, 9, 80}, "e803 8c000000 09000000 5000000000000000")},
    {"stove experience", pinned(StoveExp{140}, "8c000000")},

    {"ask for join requests", pinned(AskJoinRequests{}, "")},
    {"join requests begin", pinned(JoinRequestsStart{}, "e803")},
    {"join requests",
     pinned(JoinRequests{{kAsking}}, "01000000 | 09000000 0300 'bob' 14000000 dc050000 6400000000000000")},
    {"join requests end", pinned(JoinRequestsFinish{}, "")},
    {"new join requests",
     pinned(NewJoinRequests{{kAsking}}, "01000000 | 09000000 0300 'bob' 14000000 dc050000 6400000000000000")},
    {"promote", pinned(Promote{9}, "09000000")},
    {"promoted", pinned(PromoteReply{kSuccess, 9, GangOccupation::ViceLeader}, "e803 09000000 02")},
    {"demote", pinned(Demote{9}, "09000000")},
    {"demoted", pinned(DemoteReply{kSuccess, 9, GangOccupation::Member}, "e803 09000000 04")},
    {"sign in", pinned(GuildSignIn{}, "")},
    {"signed in", pinned(GuildSignInReply{kSuccess, 900, 12}, "e803 8403000000000000 0c000000")},
    {"members left", pinned(MembersLeft{{9, 10}}, "02000000 09000000 0a000000")},
    {"guild changed", pinned(GuildChanged{3, 50, 2, {{9, GangOccupation::Elite, 21, 8}}},
                             "03000000 32000000 02000000 | 01000000 09000000 03 15000000 08000000")},
    {"expel", pinned(Expel{9}, "09000000")},
    {"expelled", pinned(ExpelReply{kSuccess, 9}, "e803 09000000")},
};

TEST(GuildMessages, EveryBodyHasItsLayout)
{
    // The name is the only thing that tells the rows apart in a failure, so keep it unique.
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

} // namespace
} // namespace wuxia::msg
