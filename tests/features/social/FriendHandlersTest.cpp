/*
 * Drives the friend, private chat and flower handlers with server messages and checks the stored
 * lists, the notifications, the input lock and the requests sent in return. The fixture acts as
 * the request sender itself, so an outgoing request ends up in a vector instead of on a network.
 * Notifications whose order matters are written to a second vector, and the others are only
 * counted. The later fixture reuses this setup to check the notifications of the older tabs.
 */
#include "data/GameData.h"
#include "data/Outlets.h"
#include "data/UserFile.h"
#include "data/UserInfo.h"
#include "data/social/FriendManager.h"
#include "features/social/FriendMessages.h"
#include "protocol/messages/Friends.h"
#include "tests/features/social/SocialFixture.h"

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FriendHandlers : public SocialFixture, private RequestSender {
protected:
    FriendHandlers()
    {
        registerFriendMessages();
        gameData().Reset();
        UserFile::prepare();
        heard(kUpdateFriendScroll);
        heard(kShowFlowerEffect);
        heard(kWorldFlowerBoardChanged);
        heard(kFriendFlowerBoardChanged);
        // The deleted friend's id and the names of the two notifications below share one list, so
        // a test can check the order across different kinds of notification.
        m_watching.push_back(observe(kFriendDeleted, [this](int id) { told.push_back(std::to_string(id)); }));
        for (const auto notification : {kSortFriends, kConversationFriendDeleted})
            m_watching.push_back(observe(notification, [this, notification] { told.emplace_back(notification.name); }));
    }

    // Lists the givers in the order of the message map. The expectation 9, 8, 7 further down shows
    // that this follows arrival, not the player's id.
    static std::vector<int> flowerGivers()
    {
        std::vector<int> givers;
        for (const auto& [id, message] : friends().getMapFlowerMsgInfo())
            givers.push_back(message.playerId);
        return givers;
    }

    std::vector<MessageId> sent;
    std::vector<std::string> told;

private:
    // Only the id of the request is recorded; its body is ignored, so these tests say nothing
    // about the contents of what is sent.
    void sendRequest(MessageId id, BodyView) override { sent.push_back(id); }

    // The handles stand after the vectors on purpose: members are destroyed in reverse order, so
    // both handles go before the vectors that the callbacks write to.
    Subscription m_sender = installRequestSender(*this);
    std::vector<Subscription> m_watching;
};

TEST_F(FriendHandlers, AFriendsRankIsKeptFromOneAndAFriendHeldAlreadyStaysAsHeWas)
{
    // Ranks arrive counted from 0, with -1 for no rank, and are kept one higher, so 0 means
    // unranked. The ids 10, 9 and 14 differ, which makes each message a new friend.
    for (const auto& [wire, kept] : {std::pair{0, 1}, {-1, 0}, {4, 5}}) {
        receive(msg::Friendship{.playerId = 10 + wire, .nickname = "bob", .flowerRank = wire});
        EXPECT_EQ(friends().getFriendshipInfo(10 + wire)->flowerRank, kept) << wire;
    }
    receive(msg::Friendship{.playerId = 10, .nickname = "changed"});
    EXPECT_EQ(friends().getNicknameWithId(10), "bob");
    // Three new friends and the repeated one make four: the list is told to refresh even if the
    // held entry did not change.
    EXPECT_EQ(count(kUpdateFriendScroll), 4);
}

TEST_F(FriendHandlers, BeingTakenOffAListDeletesTheConversationEvenOfAStranger)
{
    // No Friendship message comes first, so player 9 is a stranger with a conversation. Being left
    // by him must still remove it here and ask the server to delete it as well.
    receive(msg::PrivateLine{msg::kSuccess, 9, 1, 0, 100, "hi"});
    ASSERT_TRUE(friends().getMapFriendChatInfo(9));
    receive(msg::FriendLeft{9});
    EXPECT_FALSE(friends().getMapFriendChatInfo(9));
    EXPECT_THAT(sent, ElementsAre(msg::DeleteConversation::kId));
    EXPECT_EQ(count(kUpdateFriendScroll), 1);
}

TEST_F(FriendHandlers, DeletingAFriendTellsTheListThenItsOrderThenThePrivatePage)
{
    receive(msg::Friendship{.playerId = 9});
    lockInput();
    receive(msg::DeleteFriendReply{msg::kSuccess, 9});
    EXPECT_FALSE(friends().getFriendshipInfo(9));
    // The order is part of the contract: first the id of the removed friend, then the request to
    // sort, then the notice to the private page.
    EXPECT_THAT(told, ElementsAre("9", kSortFriends.name, kConversationFriendDeleted.name));
    EXPECT_FALSE(locked());
}

TEST_F(FriendHandlers, TheLargestBouquetShowsInTheCityOrWaitsForIt)
{
    receive(msg::FlowersReceived{9, "bob", 3, 100});
    EXPECT_EQ(count(kShowFlowerEffect), 1);
    EXPECT_FALSE(friends().getIsNeedToShowEffect());

    enter(sceneState::Arena);
    // In the arena the large bouquet sets the waiting flag instead of playing the effect. The
    // later bouquet with flower 1 leaves that flag standing, and the messages of all three givers
    // are kept.
    receive(msg::FlowersReceived{8, "ann", 3, 101});
    receive(msg::FlowersReceived{7, "wu", 1, 102});
    EXPECT_EQ(count(kShowFlowerEffect), 1);
    EXPECT_TRUE(friends().getIsNeedToShowEffect());
    EXPECT_THAT(flowerGivers(), ElementsAre(9, 8, 7));
}

TEST_F(FriendHandlers, AGiftToNobodyStoresNothingAndReleasesTheLocker)
{
    sandbox.setTexts({{"wanjiamingchengbucunzai", "no such player"}});
    // The gift being sent is parked in the manager before the reply comes, because the reply does
    // not name the receiver or the flower.
    friends().setTempFlowerMsgInfo({.sender = true, .playerId = 9, .flowerId = 3});
    friends().setTempSendFlowerId(3);

    lockInput();
    receive(msg::GiveFlowersReply{msg::kNoSuchPlayer});
    EXPECT_FALSE(locked());
    EXPECT_THAT(flowerGivers(), IsEmpty());
    driver.runFor(0.1f);
    EXPECT_TRUE(driver.showsText("no such player"));

    lockInput();
    // The refusal left the parked gift in place, so this success can store it: player 9 appears
    // among the messages. The reply also brings the new lock time, 500, and the ingots left, 90.
    receive(msg::GiveFlowersReply{msg::kSuccess, 500, {{4, 90}}});
    EXPECT_FALSE(locked());
    EXPECT_EQ(std::tuple(user().flowerLockTime, user().ingots), std::tuple(std::int64_t{500}, std::int64_t{90}));
    EXPECT_THAT(flowerGivers(), ElementsAre(9));
    EXPECT_EQ(count(kShowFlowerEffect), 1);
}

TEST_F(FriendHandlers, AnAnswerToARequestSentWithoutAHoldReleasesNone)
{
    sandbox.setTexts({{"wanjiamingchengbucunzai", "no such player"}});
    // The hold belongs to another request. These four answers go with requests that took none, so
    // releasing here would free the input too early.
    lockInput();
    receive(msg::AddFriendByNameReply{msg::kNoPlayerNamed});
    receive(msg::AddFriendByIdReply{});
    receive(msg::RecommendedPlayers{msg::kSuccess, {{.playerId = 9}}});
    receive(msg::DayFlowerBoard{});
    EXPECT_TRUE(locked());
    driver.runFor(0.1f);
    EXPECT_TRUE(driver.showsText("no such player"));

    receive(msg::AddFriendByNameReply{1001});
    EXPECT_TRUE(log.contains("OnSUB_S_ADD_FRIEND_BY_NAME fatal error 1001"));
}

TEST_F(FriendHandlers, TheBoardsKeepRanksFromOneAndTellTheirScreensInTheCity)
{
    receive(msg::Friendship{.playerId = 9});
    receive(msg::DayFlowerBoard{msg::kSuccess, {{9, "bob", 5, 0, 40, 1}, {8, "ann", 5, -1, 2, 0}}, -1, 1});
    receive(msg::WeekFlowerBoard{msg::kSuccess, {}, 2, 12});
    receive(msg::FriendsFlowers{msg::kSuccess, {{9, 40, 0, 2000}, {5, 1, 1, 1}}});

    const auto day = friends().getVecDayFlowerBoardInfo();
    std::vector<int> ranks;
    for (const FlowerBoardInfo& row : day)
        ranks.push_back(row.rank);
    // Two rows were sent, but three are kept. Rank 0 of player 9 becomes 1 and rank -1 of player 8
    // becomes 0; the further 0 fits the player's own rank of -1.
    EXPECT_THAT(ranks, ElementsAre(0, 1, 0));
    EXPECT_EQ(std::tuple(friends().getMyWeekRank(), friends().getMyWeekFlowerNum()), std::tuple(3, 12));
    const FriendshipInfo& bob = *friends().getFriendshipInfo(9);
    EXPECT_EQ(std::tuple(bob.flowers, bob.flowerRank, bob.fightNum), std::tuple(40, 1, 2000));
    // Flower figures update friends already held and do not create one: player 5 is in the message
    // but not in the list.
    EXPECT_FALSE(friends().getFriendshipInfo(5));
    EXPECT_EQ(std::tuple(count(kWorldFlowerBoardChanged), count(kFriendFlowerBoardChanged)), std::tuple(2, 2));

    enter(sceneState::Tower);
    receive(msg::WeekFlowerBoard{msg::kSuccess, {}, 2, 12});
    // The week board that arrives in the tower posts nothing, so the count stays at the two from
    // the city.
    EXPECT_EQ(count(kWorldFlowerBoardChanged), 2);
}

} // namespace
} // namespace wuxia::test

namespace wuxia::test {
namespace {

class OldTabHandlers : public FriendHandlers {};

TEST_F(OldTabHandlers, TheOlderTabsHearOfPresenceRequestsAndFlowersOnlyInTheCity)
{
    heard(kUpdateOldFriendTab);
    heard(kUpdateOldMessageTab);
    receive(msg::FriendOnline{9, 100});
    receive(msg::FriendOffline{9});
    receive(msg::FriendsFlowers{});
    receive(msg::FriendRequest{9, "bob", 100});
    receive(msg::FlowersReceived{9, "bob", 1, 100});
    // Online, offline and the friends' flowers make three updates of the friend tab; the request
    // and the bouquet make two of the message tab. In the campaign neither count moves.
    EXPECT_EQ(count(kUpdateOldFriendTab), 3);
    EXPECT_EQ(count(kUpdateOldMessageTab), 2);

    enter(sceneState::Campaign);
    receive(msg::FriendOnline{9, 100});
    receive(msg::FriendRequest{8, "ann", 100});
    EXPECT_EQ(count(kUpdateOldFriendTab), 3);
    EXPECT_EQ(count(kUpdateOldMessageTab), 2);
}

} // namespace
} // namespace wuxia::test
