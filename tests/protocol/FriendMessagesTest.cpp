/*
 * Holds a table of friend, private line and flower messages, each with the id it must be sent
 * under and the bytes of its body. A row is turned into a deferred check when the table is built,
 * and the single test runs the checks one after another. The id is compared before the body, so a
 * row fails on a wrong number even if its layout is right. Adding a message to the tests takes one
 * more row.
 */
#include "protocol/messages/Friends.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

/// The id as the protocol names it, and the bytes of the body.
template <class T>
Check pinned(MessageId id, const T& record, std::string_view bytes)
{
    // The closure runs long after this call, so it copies the record. It copies only the view of
    // the bytes, not the characters, so callers must pass text that lives as long as the program,
    // as string literals do.
    return [=]() -> testing::AssertionResult {
        // The id belongs to the type, not to the record, so two rows of one type must name the
        // same id.
        if (T::kId != id)
            return testing::AssertionFailure() << "sent as " << T::kId.main << "/" << T::kId.sub;
        return test::isOnWire(record, bytes);
    };
}

// Refusals end after the two-byte code: kNoPlayerNamed is 2d05, that is 0x052d or 1325. Replies
// built with {} still write e803, so success is their default. The width of a list count differs
// by message: recommendations and the flowers reply use one byte (01), the boards use two (0100).
// A rank of -1 is written as ffff, which keeps it apart from rank 0, written as 0000. Sub-ids do
// not pair up by order: accept is 15 and its reply 30.
const std::pair<std::string_view, Check> kBodies[] = {
    {"friend", pinned({237, 3}, Friendship{9, "bob", 1, 5, 30, true, 100, 2000, 2, 40, 0},
                      "09000000 0300 'bob' 01 05000000 1e000000 01 6400000000000000 d0070000 02000000 28000000 0000")},
    {"friend, not ranked",
     pinned({237, 3}, Friendship{9, "", 0, 0, 0, false, 0, 0, 0, 0, -1},
            "09000000 0000 00 00000000 00000000 00 0000000000000000 00000000 00000000 00000000 ffff")},
    {"friends finished", pinned({237, 1}, FriendListFinish{}, "")},
    {"flowers received",
     pinned({237, 2}, FlowersReceived{9, "bob", 3, 100}, "09000000 0300 'bob' 0300 6400000000000000")},
    {"private line", pinned({237, 4}, PrivateLine{kSuccess, 9, 77, 1, 100, "hi"},
                            "e803 09000000 4d000000 01 6400000000000000 0200 'hi'")},
    {"private line, muted", pinned({237, 4}, PrivateLine{112}, "7000")},
    {"friend request", pinned({237, 5}, FriendRequest{9, "bob", 100}, "09000000 0300 'bob' 6400000000000000")},
    {"friend online", pinned({237, 6}, FriendOnline{9, 100}, "09000000 6400000000000000")},
    {"friend offline", pinned({237, 7}, FriendOffline{9}, "09000000")},

    {"ask for recommendations", pinned({237, 9}, AskRecommendedPlayers{}, "")},
    {"recommendations", pinned({237, 10}, RecommendedPlayers{kSuccess, {{9, "bob", 5, 2, 2000, 30, 1}}},
                               "e803 01 | 09000000 0300 'bob' 05000000 02000000 d0070000 1e000000 01")},
    {"add by id", pinned({237, 11}, AddFriendById{9}, "09000000")},
    {"add by id reply", pinned({237, 12}, AddFriendByIdReply{}, "e803")},
    {"add by name", pinned({237, 13}, AddFriendByName{"bob"}, "0300 'bob'")},
    {"add by name reply", pinned({237, 14}, AddFriendByNameReply{}, "e803")},
    {"add by name, nobody of that name", pinned({237, 14}, AddFriendByNameReply{kNoPlayerNamed}, "2d05")},
    {"accept", pinned({237, 15}, AcceptFriend{9}, "09000000")},
    {"accept reply", pinned({237, 30}, AcceptFriendReply{kSuccess, 9}, "e803 09000000")},
    {"accept, their list full", pinned({237, 30}, AcceptFriendReply{kTheirFriendListFull}, "3205")},
    {"refuse", pinned({237, 16}, RefuseFriend{9}, "09000000")},
    {"delete", pinned({237, 17}, DeleteFriend{9}, "09000000")},
    {"delete reply", pinned({237, 26}, DeleteFriendReply{kSuccess, 9}, "e803 09000000")},
    {"taken off their list", pinned({237, 27}, FriendLeft{9}, "09000000")},
    {"delete a conversation", pinned({237, 25}, DeleteConversation{9}, "09000000")},
    {"private line sent", pinned({237, 24}, SendPrivateLine{9, "hi"}, "09000000 0200 'hi'")},

    {"give flowers", pinned({237, 18}, GiveFlowers{9, 3}, "09000000 0300")},
    {"give flowers reply",
     pinned({237, 19}, GiveFlowersReply{kSuccess, 200, {{4, 90}}}, "e803 c800000000000000 01 04 5a00000000000000")},
    {"give flowers, nobody", pinned({237, 19}, GiveFlowersReply{kNoSuchPlayer}, "2905")},
    {"ask for the day's board", pinned({237, 20}, AskDayFlowerBoard{}, "")},
    {"ask for the week's board", pinned({237, 22}, AskWeekFlowerBoard{}, "")},
    {"day's board", pinned({237, 21}, DayFlowerBoard{kSuccess, {{9, "bob", 5, 0, 40, 1}}, -1, 0},
                           "e803 0100 | 09000000 0300 'bob' 05000000 0000 28000000 01 | ffff 00000000")},
    {"week's board", pinned({237, 23}, WeekFlowerBoard{kSuccess, {}, 4, 12}, "e803 0000 0400 0c000000")},
    {"ask for the friends' flowers", pinned({237, 28}, AskFriendsFlowers{}, "")},
    {"friends' flowers",
     pinned({237, 29}, FriendsFlowers{kSuccess, {{9, 40, 0, 2000}}}, "e803 0100 | 09000000 28000000 0000 d0070000")},
};

TEST(FriendMessages, EveryBodyHasItsLayout)
{
    // A failed row prints its name and the loop goes on, so one run reports all the broken
    // layouts.
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

} // namespace
} // namespace wuxia::msg
