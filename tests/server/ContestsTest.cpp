/*
 * Tests the couplet quiz and the melee by sending a client's requests and then reading the replies
 * or the player's session. ContestServer writes its own few config rows and installs only the
 * contest handlers, so prices and scores can be worked out by hand. MeleeServer runs the complete
 * demo server over the demo pack, to have real fighters and a real fight record. In the melee
 * tests the phase follows from m_now, which the server reads through a callback.
 */
#include "protocol/messages/Contests.h"

#include "demo/server/DemoServer.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Arena.h"
#include "tests/server/SmallWorld.h"
#include "tests/support/DemoPack.h"

namespace wuxia::demo {
// Declared by hand here, so a change to the parameters of the definition must be repeated, or the
// test no longer links.
void serveContests(Handlers& handlers);
}

namespace wuxia::test {
namespace {

using namespace testing;
using namespace demo;

// The constructor writes the tables and sets the handlers before anything asks for the server. A
// test body can still change m_options after that, as long as it does so before loggedIn.
class ContestServer : public SmallWorld {
protected:
    ContestServer()
    {
        // One couplet of ten characters: its second line is FGHIJ.
        m_folder.write("pack/config/PoemConf.xml",
                       R"(<Root><Item ID="1" Type="0" Num1="A" Num2="B" Num3="C" Num4="D" Num5="E" Num6="F" Num7="G"
                                      Num8="H" Num9="I" Num10="J"/></Root>)");
        // This row prices the first bought answer of the day: with 15 ingots the quiz test is left
        // with 5.
        m_folder.write("pack/config/PoemYuanBaoConf.xml", R"(<Root><Item Num="1" YuanBao="10"/></Root>)");
        // A score of 10 opens the reward. The test's player receives the normal one, item 100
        // once, and not the two of the VIP column.
        m_folder.write("pack/config/PoemRewardConf.xml",
                       R"(<Root><Item Score="10" Normal_Reward="100,1" VIP_Reward="100,2"/></Root>)");
        // Registration from 11:30, the fights from noon, when the clock stands.
        m_folder.write("pack/config/qunying/PlayerFightConf.xml",
                       R"(<Root><Item ID="1" Regist_Time="11:30" Start_Time="12:00" End_Time="12:20"
                                      Pause_Time="30"/></Root>)");
        m_folder.write("pack/config/ReplaceBaby.xml", R"(<Root><Item ID="3" Level="1" UseYuanBao="50"/></Root>)");
        m_feature = serveContests;
    }

    // The server reads the test's clock up to its end, when it saves what time changed.
    ~ContestServer() override
    {
        // The client goes first because it was made from the server. The server cannot be left to
        // the base class: by the time that destructor runs, m_now is already gone, and the clock
        // callback would read a dead field.
        m_client.reset();
        stopServer();
    }

    /// With the poems' pavilion built.
    BareClient& loggedIn()
    {
        withLi([](Session& session) {
            session.player.buildings[building::kPoemPavilion] = {building::kPoemPavilion, 1};
        });
        EXPECT_TRUE(m_client.emplace(server()).logIn("li"));
        return *m_client;
    }

    std::int64_t m_now = kStartTime;

private:
    std::optional<BareClient> m_client;
};

// Three right answers end at a score of 15, which fits five points each: the reward is refused at
// 5, given at 10 once the bought answer counts, and taking it does not lower the score. An answer
// needs a question asked before it, so the test asks again before each one.
TEST_F(ContestServer, ARightLineAndABoughtAnswerScoreAndTheScoreOpensTheReward)
{
    BareClient& client = loggedIn();
    withLi([](Session& session) { session.player.user.ingots = 15; });

    EXPECT_EQ(client.ask<msg::AnswerPoemReply>(msg::AnswerPoem{false, 1, "FGHIJ"})->result, msg::kPoemRefused)
        << "nothing was asked";
    const auto question = client.ask<msg::PoemQuestion>(msg::AskPoemQuestion{});
    ASSERT_TRUE(question);
    EXPECT_EQ(question->questionId, 1);
    const auto right = client.ask<msg::AnswerPoemReply>(msg::AnswerPoem{false, 1, "FGHIJ"});
    EXPECT_THAT(std::tuple(right->result, right->correct), FieldsAre(msg::kSuccess, true));

    client.ask<msg::PoemQuestion>(msg::AskPoemQuestion{});
    // The first half is right and the second is FGHIJ reversed, so the right characters in the
    // wrong order do not count.
    const auto wrong = client.ask<msg::AnswerPoemReply>(msg::AnswerPoem{false, 1, "ABCDEJIHGF"});
    EXPECT_FALSE(wrong->correct);
    EXPECT_EQ(client.ask<msg::TakePoemRewardReply>(msg::TakePoemReward{})->result, kNotAllowed);

    client.ask<msg::PoemQuestion>(msg::AskPoemQuestion{});
    // The flag buys the answer, so the text may stay empty. It costs 10 of the 15 ingots.
    const auto bought = client.ask<msg::AnswerPoemReply>(msg::AnswerPoem{true, 1, ""});
    EXPECT_THAT(std::tuple(bought->correct, bought->paidAnswersToday, bought->ingots), FieldsAre(true, 1, 5));

    const auto reward = client.ask<msg::TakePoemRewardReply>(msg::TakePoemReward{});
    ASSERT_TRUE(reward);
    // The client sends the whole couplet as it stands.
    client.ask<msg::PoemQuestion>(msg::AskPoemQuestion{});
    EXPECT_TRUE(client.ask<msg::AnswerPoemReply>(msg::AnswerPoem{false, 1, "ABCDEFGHIJ"})->correct);
    EXPECT_EQ(reward->rewardsTaken, 1);
    EXPECT_THAT(reward->items, ElementsAre(FieldsAre(_, 100, 1, _)));
    withLi([](Session& session) { EXPECT_EQ(session.player.poem.score, 15); });
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(ContestServer, APlayerRegistersForTheMeleeAndASubstituteIsPaidFor)
{
    // The callback has to be in place before loggedIn reaches for the server. The clock then
    // stands at 11:45, a quarter of an hour into the registration and as long before the fights,
    // hence state 1 with no results.
    m_options.clock = [this] { return m_now; };
    m_now = kStartTime - 15 * 60;
    BareClient& client = loggedIn();
    EXPECT_EQ(client.ask<msg::RegisterForMeleeReply>(msg::RegisterForMelee{})->result, msg::kSuccess);
    const auto waiting = client.ask<msg::MeleeInfo>(msg::GetMeleeInfo{});
    EXPECT_THAT(std::tuple(waiting->state, waiting->registered, waiting->results.size()), FieldsAre(1, true, 0u));

    withLi([](Session& session) {
        session.player.user.ingots = 60;
        session.player.user.level = 1;
    });
    // The last argument engages the substitute or, when false, sends it away again.
    const auto sent = client.ask<msg::UseSubstituteReply>(msg::UseSubstitute{2, true});
    EXPECT_THAT(std::tuple(sent->result, sent->kind, sent->engaged), FieldsAre(msg::kSuccess, 2, true));
    EXPECT_FALSE(client.ask<msg::UseSubstituteReply>(msg::UseSubstitute{2, false})->engaged);
    // Sending the substitute away gives nothing back: 60 ingots less the price of 50 leave 10,
    // although none is engaged any more.
    withLi([](Session& session) {
        EXPECT_EQ(session.player.user.ingots, 10);
        EXPECT_FALSE(session.player.substitutes[2]);
    });
    EXPECT_THAT(complaints(), IsEmpty());
}

/// The whole demo server over the demo pack, whose melee runs from 19:00, on a clock that the test sets.
class MeleeServer : public Test {
protected:
    ~MeleeServer() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }

    static constexpr std::int64_t kNoon = 1'700'020'800;
    // This is 18:45, before the first fight but with the registration open. The tests make their
    // server as a local variable, so it is gone before this field that its clock reads.
    std::int64_t m_now = kNoon + 6 * 3600 + 45 * 60;
    LogCapture m_log;
    TempDir m_state;
    demo::ServerOptions m_options{.packFolder = demoPackFolder(),
                                  .stateFolder = m_state.path(),
                                  .clock = [this] { return m_now; },
                                  .seed = 1,
                                  .log = [](std::string_view complaint) { ADD_FAILURE() << complaint; }};
};

TEST_F(MeleeServer, TheServerFightsTheDueRoundAgainstAComputerAndKeepsItsRecordForTheReplay)
{
    demo::DemoServer server(m_options);
    BareClient client(server);
    ASSERT_TRUE(client.logIn("master"));
    EXPECT_EQ(client.ask<msg::RegisterForMeleeReply>(msg::RegisterForMelee{})->result, msg::kSuccess);

    // At 19:00:10 just one round is due, which is why exactly one result is expected. The server
    // notices the new time when the client asks.
    m_now = kNoon + 7 * 3600 + 10;
    const auto running = client.ask<msg::MeleeInfo>(msg::GetMeleeInfo{});
    ASSERT_TRUE(running);
    EXPECT_EQ(running->state, 2);
    ASSERT_THAT(running->results, SizeIs(1));
    // The first round meets the weakest of the arena's computer fighters, whom a veteran beats.
    EXPECT_EQ(running->results[0].right.userId, 10);
    EXPECT_TRUE(running->results[0].leftWon);

    // Two sides, then the fight.
    const auto detail = client.ask<msg::MeleeFightDetail>(msg::GetMeleeFightDetail{running->results[0].detailId});
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->result, msg::kSuccess);
    EXPECT_EQ(detail->detailId, running->results[0].detailId);
    ASSERT_FALSE(detail->record.empty());
    EXPECT_EQ(detail->record.front(), 2);
    // One fight has been fought, so the next id belongs to none, and the server says so instead of
    // returning the record it has.
    EXPECT_EQ(client.ask<msg::MeleeFightDetail>(msg::GetMeleeFightDetail{running->results[0].detailId + 1})->result,
              msg::kNoSuchFight);
}

TEST_F(MeleeServer, EachLinkIsToldOfTheOpenRegistration)
{
    demo::DemoServer server(m_options);
    // Both rounds log in to the same account on the same server, so the second shows that the
    // notice goes to each new link and is not used up by the first.
    for (int link = 0; link < 2; ++link) {
        BareClient client(server);
        ASSERT_TRUE(client.logIn("master"));
        EXPECT_THAT(client.all<msg::MeleeRegistrationOpened>(), SizeIs(1)) << link;
        // And not again once it plays.
        ASSERT_TRUE(client.ask<msg::MeleeInfo>(msg::GetMeleeInfo{}));
        // The ask above dropped what the login had brought, so this list holds only what has come
        // since.
        EXPECT_THAT(client.all<msg::MeleeRegistrationOpened>(), IsEmpty()) << link;
    }
}

} // namespace
} // namespace wuxia::test
