#include "protocol/messages/Friends.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

template <class T>
Check pinned(const T& record, std::string_view bytes)
{
    return [=] { return test::isOnWire(record, bytes); };
}

const std::pair<std::string_view, Check> kBodies[] = {
    {"friend", pinned(Friendship{9, "bob", 1, 5, 30, true, 100, 2000, 2, 40, 0},
                      "09000000 0300 'bob' 01 05000000 1e000000 01 6400000000000000 d0070000 02000000 28000000 0000")},
    {"friend, not ranked",
     pinned(Friendship{9, "", 0, 0, 0, false, 0, 0, 0, 0, -1},
            "09000000 0000 00 00000000 00000000 00 0000000000000000 00000000 00000000 00000000 ffff")},
    {"friends finished", pinned(FriendListFinish{}, "")},
    {"flowers received", pinned(FlowersReceived{9, "bob", 3, 100}, "09000000 0300 'bob' 0300 6400000000000000")},
    {"private line",
     pinned(PrivateLine{kSuccess, 9, 77, 1, 100, "hi"}, "e803 09000000 4d000000 01 6400000000000000 0200 'hi'")},
    {"private line, muted", pinned(PrivateLine{112}, "7000")},
    {"friend request", pinned(FriendRequest{9, "bob", 100}, "09000000 0300 'bob' 6400000000000000")},
    {"friend online", pinned(FriendOnline{9, 100}, "09000000 6400000000000000")},
    {"friend offline", pinned(FriendOffline{9}, "09000000")},

    {"ask for recommendations", pinned(AskRecommendedPlayers{}, "")},
    {"recommendations", pinned(RecommendedPlayers{kSuccess, {{9, "bob", 5, 2, 2000, 30, 1}}},
                               "e803 01 | 09000000 0300 'bob' 05000000 02000000 d0070000 1e000000 01")},
    {"add by id", pinned(AddFriendById{9}, "09000000")},
    {"add by id reply", pinned(AddFriendByIdReply{}, "e803")},
    {"add by name", pinned(AddFriendByName{"bob"}, "0300 'bob'")},
    {"add by name, nobody of that name", pinned(AddFriendByNameReply{kNoPlayerNamed}, "2d05")},
    {"accept", pinned(AcceptFriend{9}, "09000000")},
    {"accept reply", pinned(AcceptFriendReply{kSuccess, 9}, "e803 09000000")},
    {"accept, their list full", pinned(AcceptFriendReply{kTheirFriendListFull}, "3205")},
    {"refuse", pinned(RefuseFriend{9}, "09000000")},
    {"delete", pinned(DeleteFriend{9}, "09000000")},
    {"delete reply", pinned(DeleteFriendReply{kSuccess, 9}, "e803 09000000")},
    {"taken off their list", pinned(FriendLeft{9}, "09000000")},
    {"delete a conversation", pinned(DeleteConversation{9}, "09000000")},
    {"private line sent", pinned(SendPrivateLine{9, "hi"}, "09000000 0200 'hi'")},

    {"give flowers", pinned(GiveFlowers{9, 3}, "09000000 0300")},
    {"give flowers reply",
     pinned(GiveFlowersReply{kSuccess, 200, {{4, 90}}}, "e803 c800000000000000 01 04 5a00000000000000")},
    {"give flowers, nobody", pinned(GiveFlowersReply{kNoSuchPlayer}, "2905")},
    {"ask for the day's board", pinned(AskDayFlowerBoard{}, "")},
    {"ask for the week's board", pinned(AskWeekFlowerBoard{}, "")},
    {"day's board", pinned(DayFlowerBoard{kSuccess, {{9, "bob", 5, 0, 40, 1}}, -1, 0},
                           "e803 0100 | 09000000 0300 'bob' 05000000 0000 28000000 01 | ffff 00000000")},
    {"week's board", pinned(WeekFlowerBoard{kSuccess, {}, 4, 12}, "e803 0000 0400 0c000000")},
    {"ask for the friends' flowers", pinned(AskFriendsFlowers{}, "")},
    {"friends' flowers",
     pinned(FriendsFlowers{kSuccess, {{9, 40, 0, 2000}}}, "e803 0100 | 09000000 28000000 0000 d0070000")},
};

TEST(FriendMessages, EveryBodyHasItsLayout)
{
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

} // namespace
} // namespace wuxia::msg
