/*
 * Plays arena challenges against a complete demo server through its socket and checks the replies,
 * the places and the stored reports. A challenge takes a fixed order of calls: asking for the
 * arena info makes the server offer its cards, an attack on an offered player opens a fight, and
 * the reported result closes it with a verdict. The client's claim of a win does not settle the
 * matter, since the server fights the challenge itself. Fight data can only be decoded with facts
 * from the hero table, which the fixture collects at login.
 */
#include "protocol/messages/Arena.h"

#include "config/HeroTables.h"
#include "demo/server/DemoServer.h"
#include "demo/server/Rules.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"
#include "tests/server/SmallWorld.h"
#include "tests/support/DemoPack.h"

namespace wuxia::test {
namespace {

using namespace testing;
using namespace demo;

/// The record of an arena fight as the replay reads it: both sides, then the fight.
struct ArenaReplay {
    // Read as a field of its own because the array has a fixed size: two sides are decoded
    // whatever this number says.
    std::int8_t sideCount = 0;
    std::array<msg::ArenaSide, 2> sides;
    // Keeps the place of one byte between the sides and the fight; without it the replay would be
    // read one byte too early.
    std::int8_t spare = 0;
    msg::ReplayBody replay;

    void fields(auto& io) { io(sideCount, sides, spare, replay); }
};

/// The whole demo server over the demo pack, whose tables the server's own fights need, with a veteran logged in.
class ArenaServer : public Test {
protected:
    // Runs before the members are destroyed, so it covers the checks that failed up to the end of
    // the test, while the server is still up.
    ~ArenaServer() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }

    BareClient& loggedIn()
    {
        EXPECT_TRUE(m_client.emplace(m_server).logIn("master"));
        m_server.withPlayer("master", [&](demo::Session& session) {
            // Fills the map that qualities() answers from, so a test has to call loggedIn() before
            // it decodes any fight.
            for (const auto& [id, row] : session.table<HeroConfig>().rows())
                m_nurtured[id] = row.Nurturance != 0;
        });
        return *m_client;
    }

    /// Reads the fight data of the pack's heroes.
    msg::HeroHasQuality qualities() const
    {
        // Tells three cases apart: true or false for a hero in the table, and no value for an id
        // that the table lacks. The function holds a pointer to the fixture and must not outlive
        // it.
        return [this](int heroId) {
            const auto found = m_nurtured.find(heroId);
            return found == m_nurtured.end() ? std::nullopt : std::optional(found->second);
        };
    }

    std::optional<msg::AttackArenaReply> attack(int opponentId) { return attack(*m_client, opponentId); }

    // Does the steps of BareClient::ask by hand, because ask has no way to hand the hero facts to
    // the decoder. The inbox is emptied first, so an empty result means that this attack got no
    // answer.
    std::optional<msg::AttackArenaReply> attack(BareClient& client, int opponentId)
    {
        client.forget();
        client.send(msg::AttackArena{.opponentId = opponentId});
        return client.last<msg::AttackArenaReply>(qualities());
    }

    // With no reply at all, value() throws and the test ends there as failed.
    int attackResult(BareClient& client, int opponentId) { return attack(client, opponentId).value().result; }

    demo::DemoServer& server() { return m_server; }

private:
    LogCapture m_log;
    TempDir m_state;
    // The clock stands still, so a cool-down once started lasts for the whole test, and the fixed
    // seed is the same for each run. Any complaint of the server fails the test. The order of the
    // members matters: the folder must exist before the server takes its path, and the client,
    // which refers to the server, must be destroyed before it.
    demo::DemoServer m_server{{.packFolder = demoPackFolder(),
                               .stateFolder = m_state.path(),
                               .clock = [] { return std::int64_t{1'700'020'800}; },
                               .seed = 1,
                               .log = [](std::string_view complaint) { ADD_FAILURE() << complaint; }}};
    std::optional<BareClient> m_client;
    std::map<int, bool> m_nurtured;
};

TEST_F(ArenaServer, AWinOverABetterPlacedFighterTakesItsPlaceAndLeavesAReportWithItsRecord)
{
    BareClient& client = loggedIn();
    const auto info = client.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
    ASSERT_TRUE(info);
    EXPECT_THAT(std::tuple(info->result, info->rank), FieldsAre(msg::kSuccess, 11));
    ASSERT_GE(info->attemptsLeft, 2);
    ASSERT_THAT(info->opponents, SizeIs(5));
    const msg::ArenaPlayer rival = info->opponents.back();
    EXPECT_EQ(rival.rank, 10);

    const auto fight = attack(rival.userId);
    ASSERT_TRUE(fight);
    ASSERT_EQ(fight->result, msg::kSuccess);
    ASSERT_THAT(fight->sides, SizeIs(2));
    EXPECT_EQ(fight->sides[1].userId, rival.userId);
    EXPECT_THAT(fight->sides[1].fight.heroes, Not(IsEmpty()));

    // A second challenge waits for the cool-down.
    EXPECT_EQ(attack(rival.userId)->result, kNotAllowed);

    const auto verdict =
        client.ask<msg::ArenaVerdict>(msg::ArenaFightResult{.won = true, .fight = {.outcome = {3, rival.userId}}});
    ASSERT_TRUE(verdict);
    // One attempt is gone after two challenges, so the one refused during the cool-down cost
    // nothing.
    EXPECT_THAT(std::tuple(verdict->result, verdict->won, verdict->attemptsLeft, verdict->scoreRewardWaiting),
                FieldsAre(msg::kSuccess, true, info->attemptsLeft - 1, true));
    EXPECT_GT(verdict->coins, 0);
    // The same fight cannot be reported twice.
    EXPECT_EQ(
        client.ask<msg::ArenaVerdict>(msg::ArenaFightResult{.won = true, .fight = {.outcome = {3, rival.userId}}})
            ->result,
        kNotAllowed);

    const auto after = client.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
    EXPECT_EQ(after->rank, 10);
    ASSERT_THAT(after->reports, SizeIs(1));
    const msg::ArenaReport& report = after->reports[0];
    // The attacker comes first in a report and the player attacked second; here the attacker moves
    // from place 11 to 10.
    EXPECT_THAT(std::tuple(report.attackerWon, report.players[0].rankBefore, report.players[0].rankAfter,
                           report.players[1].userId),
                FieldsAre(true, 11, 10, rival.userId));

    const auto detail = client.ask<msg::ArenaFightDetail>(msg::GetArenaFightDetail{report.reportId});
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->reportId, report.reportId);
    // Only the first byte is read, the number of sides, which needs no hero facts.
    utilNet::MessageIn record(detail->record);
    EXPECT_EQ(record.readInt8(), 2);
    // The player has a single report, so the next id belongs to none of them.
    EXPECT_EQ(client.ask<msg::ArenaFightDetail>(msg::GetArenaFightDetail{report.reportId + 1})->result,
              msg::kNoSuchFight);
}

TEST_F(ArenaServer, TheServersOwnFightDecidesAChallengeThatTheClientClaimsToHaveWon)
{
    BareClient& client = loggedIn();
    const auto info = client.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
    ASSERT_TRUE(info);
    // The master at the seventh place, whom nobody new beats.
    const auto master = std::ranges::find(info->opponents, 7, &msg::ArenaPlayer::rank);
    ASSERT_NE(master, info->opponents.end());
    ASSERT_EQ(attack(master->userId)->result, msg::kSuccess);

    // The client says it won, in a fight of its own making with nothing in its record.
    const auto verdict =
        client.ask<msg::ArenaVerdict>(msg::ArenaFightResult{.won = true, .fight = {.outcome = {1, master->userId}}});
    ASSERT_TRUE(verdict);
    // A disputed fight counts as lost and still uses up an attempt.
    EXPECT_THAT(std::tuple(verdict->result, verdict->won, verdict->attemptsLeft),
                FieldsAre(msg::kFightDisputed, false, info->attemptsLeft - 1));

    const auto after = client.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
    EXPECT_EQ(after->rank, 11);
    ASSERT_THAT(after->reports, SizeIs(1));
    const msg::ArenaReport& report = after->reports[0];
    // Neither side moves after a lost challenge: the attacker stays at 11 and the master at 7.
    EXPECT_THAT(std::tuple(report.attackerWon, report.players[0].rankAfter, report.players[1].rankAfter),
                FieldsAre(false, 11, 7));

    // The replay is the server's fight: both sides, then a fight that the master won in rounds of its own.
    const auto detail = client.ask<msg::ArenaFightDetail>(msg::GetArenaFightDetail{report.reportId});
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->result, msg::kSuccess);
    const auto fight = msg::decode<ArenaReplay>(BodyView(detail->record), qualities());
    EXPECT_EQ(fight.sides[1].userId, master->userId);
    EXPECT_EQ(fight.replay.outcome.opponentId, master->userId);
    // The client sent an empty record, so any waves found here must come from the server's own
    // fight.
    EXPECT_THAT(fight.replay.record.waves, Not(IsEmpty()));
}

TEST_F(ArenaServer, OnlyTheOfferedCardsAndTheRevengeOfALostReportAreFought)
{
    BareClient& weak = loggedIn();
    const auto info = weak.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
    ASSERT_TRUE(info);
    ASSERT_EQ(info->rank, 11);
    const auto top = weak.ask<msg::ArenaTopPlayers>(msg::GetArenaTopPlayers{});
    ASSERT_TRUE(top);
    ASSERT_THAT(top->players, SizeIs(10));
    // Looks in the cards as they were first sent to the weak player. They are not fetched again,
    // so later changes of place do not show here.
    const auto offered = [&](int userId) {
        return std::ranges::find(info->opponents, userId, &msg::ArenaPlayer::userId);
    };
    for (const int rank : {1, 5}) {
        const int userId = top->players[static_cast<std::size_t>(rank - 1)].userId;
        // Makes sure that the refusal below is due to the missing card. Place 1 is at index 0 of
        // the top list and place 5 at index 4.
        ASSERT_EQ(offered(userId), info->opponents.end()) << rank;
        EXPECT_EQ(attackResult(weak, userId), kNotAllowed) << "the player at place " << rank << ", on no card";
    }

    // A stronger newcomer below takes the weak player's place; the weak one, who has not looked again, has the
    // report of that loss and may take revenge for it, though no card offers its winner.
    BareClient strong(server());
    ASSERT_TRUE(strong.logIn("master2"));
    // The claim of a win below holds only if the server's fight agrees, so heroes of level 1 are
    // set against heroes of level 99.
    server().withPlayer("master", [](demo::Session& session) {
        for (auto& [id, hero] : session.player.heroes)
            hero.level = 1;
    });
    server().withPlayer("master2", [](demo::Session& session) {
        for (auto& [id, hero] : session.player.heroes)
            hero.level = 99;
    });
    int weakId = 0, strongId = 0;
    server().withPlayer("master", [&](demo::Session& session) { weakId = session.player.id(); });
    server().withPlayer("master2", [&](demo::Session& session) { strongId = session.player.id(); });
    // Being placed near the weak player is not enough: the server accepts a card only after it has
    // sent it, which the request for the arena info below brings about.
    EXPECT_EQ(attackResult(strong, weakId), kNotAllowed) << "before any card was sent";
    ASSERT_TRUE(strong.ask<msg::ArenaInfo>(msg::GetArenaInfo{}));
    ASSERT_EQ(attackResult(strong, weakId), msg::kSuccess);
    const auto verdict =
        strong.ask<msg::ArenaVerdict>(msg::ArenaFightResult{.won = true, .fight = {.outcome = {3, weakId}}});
    ASSERT_TRUE(verdict);
    ASSERT_TRUE(verdict->won);
    ASSERT_EQ(offered(strongId), info->opponents.end());
    // The weak player must not ask for the arena info before this, as new cards might offer the
    // winner and the attack would then prove nothing about revenge. The two attacks refused
    // earlier started no cool-down, or this one would be refused too.
    EXPECT_EQ(attackResult(weak, strongId), msg::kSuccess) << "the revenge of a lost report";
}

TEST_F(ArenaServer, ScoreRewardsAreClaimedOnceTheScoreReachesThem)
{
    BareClient& client = loggedIn();
    // Needed for its effect on the server, which offers the cards; the reply stays in the inbox,
    // where the next line reads it before attack() empties it.
    client.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
    const int rival = client.last<msg::ArenaInfo>()->opponents.back().userId;
    attack(rival);
    client.ask<msg::ArenaVerdict>(msg::ArenaFightResult{.won = true, .fight = {.outcome = {3, rival}}});

    const auto rewards = client.ask<msg::ArenaScoreRewards>(msg::GetArenaScoreRewards{});
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->score, 2);
    ASSERT_THAT(rewards->rewards, SizeIs(Ge(2u)));
    // Each pair is the score needed and a state. With a score of 2 the reward at 2 can be claimed
    // (2) and the one at 4 is still out of reach (1); once claimed, the first turns to 3.
    EXPECT_THAT(std::tuple(rewards->rewards[0], rewards->rewards[1]), FieldsAre(FieldsAre(2, 2), FieldsAre(4, 1)));

    EXPECT_EQ(client.ask<msg::ClaimArenaScoreRewardReply>(msg::ClaimArenaScoreReward{4})->result, kNotAllowed);
    const auto claimed = client.ask<msg::ClaimArenaScoreRewardReply>(msg::ClaimArenaScoreReward{2});
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->result, msg::kSuccess);
    EXPECT_THAT(claimed->values, Contains(FieldsAre(int(PureNumType::HeroCoins), Ge(20))));
    // A claim works once; the score still reaches 2, but the reward is already taken.
    EXPECT_EQ(client.ask<msg::ClaimArenaScoreRewardReply>(msg::ClaimArenaScoreReward{2})->result, kNotAllowed);
    const auto taken = client.ask<msg::ArenaScoreRewards>(msg::GetArenaScoreRewards{});
    ASSERT_THAT(taken->rewards, SizeIs(Ge(2u)));
    EXPECT_THAT(std::tuple(taken->rewards[0], taken->rewards[1]), FieldsAre(FieldsAre(2, 3), FieldsAre(4, 1)));
}

} // namespace
} // namespace wuxia::test
