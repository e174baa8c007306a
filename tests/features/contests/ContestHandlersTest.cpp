/*
 * Delivers contest messages to the registered handlers over a connected shell and checks the
 * stored melee and poem state, the listener calls, the notifications and the input lock. The
 * fixture starts each test with the lock held, as if a request were waiting. An answer to a
 * request has to release it, while a push the server sends unasked has to leave it alone. Tests
 * that receive several answers take the lock again in between.
 */
#include "data/UserInfo.h"
#include "data/contests/ActivityEntranceInfo.h"
#include "features/contests/ContestMessages.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Contests.h"
#include "shell/net/Network.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "tests/shell/ConnectedShellFixture.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Counts what the melee tells its listeners.
struct MeleeListener : IMeleeFightInfoListener {
    void onUpdateMeleeFightInfo() override { ++infos; }
    void onUpdateMeleeResultData() override { ++results; }

    int infos = 0;
    int results = 0;
};

/// The handlers in a bare city, with a request's hold on the locker and a log of what they tell the poem panel.
class ContestHandlers : public ConnectedShellFixture {
protected:
    // The name must be set before a fight arrives, because the handlers use it to decide which
    // fighter goes on the left.
    ContestHandlers()
    {
        registerContestMessages();
        user().name = "me";
        for (const auto notification : {kUpdateUserPoemInfo, kShowPoemWin})
            m_watching.push_back(
                observe(notification, [this, notification] { posted.emplace_back(notification.name); }));
        // Records the name for the order of events and the index for its value.
        m_watching.push_back(observe(kUpdatePoemReward, [this](int index) {
            posted.emplace_back(kUpdatePoemReward.name);
            rewardItems.push_back(index);
        }));
        m_watching.push_back(meleeFight().addListener(listener));
        // Taken last, so that each test begins as if a request were under way.
        lockInput();
    }

    ~ContestHandlers() override { EXPECT_THAT(log.failedChecks(), IsEmpty()); }

    // Encodes the message and hands it over in one call, unlike a real transfer in several parts.
    template <class Message>
    void receive(const Message& message)
    {
        Body body = msg::encode(message);
        // A message that comes in parts arrives here in one, flagged as the last.
        if constexpr (msg::SentInParts<Message>)
            body.insert(body.begin(), 2);
        network().OnReceiveData(Message::kId, body);
    }

    static bool locked() { return GetGameSystemPtr()->isLocked(); }

    // Declared before m_watching and so destroyed after it, since that subscription refers to this
    // object.
    MeleeListener listener;
    std::vector<std::string_view> posted;
    std::vector<int> rewardItems;

private:
    std::vector<Subscription> m_watching;
};

// The fights below name these two in either order. The player is 1002 and "me", so the handlers
// have to exchange the sides whenever kRival comes first.
const msg::MeleeFighter kMe{1002, "me", true, 1}, kRival{1001, "rival", false, 2};

TEST_F(ContestHandlers, TheContestInfoReplacesRanksAndResultsAndPutsThePlayerOnTheLeft)
{
    // An old entry is put in first; the count of 1 afterwards shows that the answer replaces the
    // list and does not add to it.
    meleeFight().NetWorkAddMeleeRankData({1, {1, "old"}, 3});
    receive(msg::MeleeInfo{
        msg::kSuccess, 1, true, {{1001, "rival", false, 2, 1, 4}}, {{9, true, kMe, kRival}, {10, true, kRival, kMe}}});
    ASSERT_EQ(meleeFight().getRankCount(), 1);
    EXPECT_THAT(std::tuple(meleeFight().getMeleeRank()[0].player.name, meleeFight().getMeleeRank()[0].winCount),
                testing::FieldsAre("rival", 4));
    ASSERT_EQ(meleeFight().getMeleeResultCount(), 2);
    const SMeleeResultData& swapped = meleeFight().getMeleeResult()[1];
    // In fight 10 the rival stood on the left and won. After the exchange "me" is on the left, so
    // leftWon turns to false and the win count is 0.
    EXPECT_THAT(std::tuple(swapped.left.name, swapped.leftWon, swapped.winCount), testing::FieldsAre("me", false, 0));
    EXPECT_EQ(meleeFight().getMeleeResult()[0].winCount, 1);
    EXPECT_TRUE(meleeFight().isRegisterFight());
    // One call for the whole message, although it changed both ranks and results.
    EXPECT_EQ(listener.infos, 1);
    EXPECT_FALSE(locked());

    // An empty answer still tells the listeners.
    lockInput();
    receive(msg::MeleeInfo{});
    EXPECT_EQ(meleeFight().getRankCount(), 0);
    EXPECT_EQ(meleeFight().getMeleeResultCount(), 0);
    EXPECT_EQ(listener.infos, 2);
    EXPECT_FALSE(locked());
}

TEST_F(ContestHandlers, AFightOverPushIsStoredWithTheSidesExchangedAndKeepsTheLocker)
{
    // The rival is on the left and did not win. With the sides exchanged the player is on the left
    // as the winner, with a win count of 1.
    receive(msg::MeleeFightOver{msg::kSuccess, {11, false, kRival, kMe}});
    ASSERT_EQ(meleeFight().getMeleeResultCount(), 1);
    const SMeleeResultData& result = meleeFight().getMeleeResult()[0];
    EXPECT_THAT(std::tuple(result.left.name, result.right.name, result.leftWon, result.winCount),
                testing::FieldsAre("me", "rival", true, 1));
    // A finished fight reports through the results callback, not the one for contest info.
    EXPECT_EQ(listener.results, 1);
    EXPECT_TRUE(locked());
}

TEST_F(ContestHandlers, AFightRecordIsKeptWholeAndOneThatIsGoneReleasesTheLocker)
{
    // An answer that the fight is gone stores nothing, but it still ends the request and frees the
    // input.
    receive(msg::MeleeFightDetail{msg::kNoSuchFight});
    EXPECT_EQ(meleeFight().getFightDetailById(9), nullptr);
    EXPECT_FALSE(locked());

    meleeFight().requestDetail(eDetailType::Melee, 9);
    const msg::MeleeFightDetail detail{msg::kSuccess, 9, {0xaa}};
    receive(detail);
    ASSERT_NE(meleeFight().getFightDetailById(9), nullptr);
    // The whole encoded body is kept, result code and id included, not just the record bytes
    // inside it.
    EXPECT_EQ(*meleeFight().getFightDetailById(9), msg::encode(detail));
    EXPECT_FALSE(locked());
}

TEST_F(ContestHandlers, SubstitutesThatTheServerReportsUnaskedLeaveTheLockerToTheRequest)
{
    receive(msg::SubstituteFlags{msg::kSuccess, {true, false, true}});
    EXPECT_TRUE(entrances().getReplaceBabyState(eReplaceBabyType::Melee));
    EXPECT_TRUE(locked());

    // Clears the flag set above and also carries the contest's state, which becomes Running. It is
    // a push like the one before, so the lock stays.
    receive(msg::SubstituteFought{msg::kSuccess, {false, false, false}, 2});
    EXPECT_FALSE(entrances().getReplaceBabyState(eReplaceBabyType::Melee));
    EXPECT_EQ(meleeFight().getMeleeState(), MeleeState::Running);
    EXPECT_TRUE(locked());

    // This is the answer to the player's own request, the only one of the three that releases the
    // lock.
    receive(msg::UseSubstituteReply{msg::kSuccess, 2, true});
    EXPECT_TRUE(entrances().getReplaceBabyState(eReplaceBabyType::Melee));
    EXPECT_FALSE(locked());
}

TEST_F(ContestHandlers, RightPoemAnswersScoreFiveEachAndTheDailyPushClearsTheCounters)
{
    for (const bool correct : {true, false, true, true}) {
        receive(msg::AnswerPoemReply{msg::kSuccess, correct, 1, 480});
        // Each answer releases the lock, so it is taken again for the next message.
        lockInput();
    }
    // Three of the four answers are right, and 3 * 5 makes 15; the wrong one takes nothing away.
    EXPECT_EQ(user().poem.score, 15);
    // Four answers each carried a 1 and the result is still 1, so the value is stored as a total
    // and not added up.
    EXPECT_EQ(user().poem.paidAnswersToday, 1);
    EXPECT_EQ(user().ingots, 480);
    // A right answer posts the win and then the update, a wrong one only the update.
    EXPECT_THAT(posted,
                ElementsAre(kShowPoemWin.name, kUpdateUserPoemInfo.name, kUpdateUserPoemInfo.name, kShowPoemWin.name,
                            kUpdateUserPoemInfo.name, kShowPoemWin.name, kUpdateUserPoemInfo.name));

    receive(msg::PoemQuestion{msg::kSuccess, 3});
    // The counter goes up by one; it does not take the 3 from the message.
    EXPECT_EQ(user().poem.questionsToday, 1);

    receive(msg::TakePoemRewardReply{msg::kSuccess, 2});
    EXPECT_EQ(user().poem.rewardsTaken, 2);
    // Two rewards are taken now, and the panel is told the zero-based index of the latest, 2 - 1.
    EXPECT_THAT(rewardItems, ElementsAre(1));

    // The new day clears the score along with the three counters.
    receive(msg::PoemDayStarted{});
    EXPECT_THAT(std::tuple(user().poem.questionsToday, user().poem.paidAnswersToday, user().poem.rewardsTaken,
                           user().poem.score),
                testing::FieldsAre(0, 0, 0, 0));
}

TEST_F(ContestHandlers, ALateAnswerShowsItsTextAndKeepsTheConnection)
{
    // Gives the refusal a known text that can be looked for on the screen.
    sandbox.setTexts({{"poemTip_12", "too late"}});
    receive(msg::AnswerPoemReply{msg::kPoemRefused});
    EXPECT_EQ(user().poem.score, 0);
    EXPECT_FALSE(locked());
    // The prompt appears only after some frames have run.
    driver.runFor(0.1f);
    EXPECT_TRUE(driver.showsText("too late"));
    EXPECT_TRUE(network().getNetConnected());
}

} // namespace
} // namespace wuxia::test
