#include "protocol/messages/Arena.h"

#include "demo/server/Rules.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"
#include "tests/server/SmallWorld.h"

namespace wuxia::demo {
void serveArena(Handlers& handlers);
}

namespace wuxia::test {
namespace {

using namespace testing;
using namespace demo;

const msg::HeroHasQuality kQualities = [](int) { return std::optional<bool>{true}; };

class ArenaServer : public SmallWorld {
protected:
    ArenaServer()
    {
        m_folder.write("pack/config/vip/VipConfig.xml",
                       R"(<Root><Item VIP_Level="0" LunjianTimes="2"/><Item VIP_Level="1" LunjianTimes="4"/></Root>)");
        m_folder.write("pack/config/PVPScoreConfig.xml",
                       R"(<Root><Item Score="2" HeroCoin="20" CopperCoin="2000"/>
                                <Item Score="4" HeroCoin="40" CopperCoin="4000"/></Root>)");
        m_feature = serveArena;
    }

    BareClient& loggedIn()
    {
        EXPECT_TRUE(m_client.emplace(server()).logIn("li"));
        return *m_client;
    }

    std::optional<msg::AttackArenaReply> attack(int opponentId)
    {
        m_client->forget();
        m_client->send(msg::AttackArena{.opponentId = opponentId});
        return m_client->last<msg::AttackArenaReply>(kQualities);
    }

private:
    std::optional<BareClient> m_client;
};

TEST_F(ArenaServer, AWinOverABetterPlacedFighterTakesItsPlaceAndLeavesAReportWithItsRecord)
{
    BareClient& client = loggedIn();
    const auto info = client.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
    ASSERT_TRUE(info);
    EXPECT_THAT(std::tuple(info->result, info->attemptsLeft, info->rank), FieldsAre(msg::kSuccess, 2, 11));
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
    EXPECT_THAT(std::tuple(verdict->result, verdict->won, verdict->attemptsLeft, verdict->scoreRewardWaiting),
                FieldsAre(msg::kSuccess, true, 1, true));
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
    EXPECT_THAT(std::tuple(report.attackerWon, report.players[0].rankBefore, report.players[0].rankAfter,
                           report.players[1].userId),
                FieldsAre(true, 11, 10, rival.userId));

    const auto detail = client.ask<msg::ArenaFightDetail>(msg::GetArenaFightDetail{report.reportId});
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->reportId, report.reportId);
    utilNet::MessageIn record(detail->record);
    EXPECT_EQ(record.readInt8(), 2);
    EXPECT_EQ(client.ask<msg::ArenaFightDetail>(msg::GetArenaFightDetail{report.reportId + 1})->result,
              msg::kNoSuchFight);
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(ArenaServer, ScoreRewardsAreClaimedOnceTheScoreReachesThem)
{
    BareClient& client = loggedIn();
    client.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
    const int rival = client.last<msg::ArenaInfo>()->opponents.back().userId;
    attack(rival);
    client.ask<msg::ArenaVerdict>(msg::ArenaFightResult{.won = true, .fight = {.outcome = {3, rival}}});

    const auto rewards = client.ask<msg::ArenaScoreRewards>(msg::GetArenaScoreRewards{});
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->score, 2);
    EXPECT_THAT(rewards->rewards, ElementsAre(FieldsAre(2, 2), FieldsAre(4, 1)));

    EXPECT_EQ(client.ask<msg::ClaimArenaScoreRewardReply>(msg::ClaimArenaScoreReward{4})->result, kNotAllowed);
    const auto claimed = client.ask<msg::ClaimArenaScoreRewardReply>(msg::ClaimArenaScoreReward{2});
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->result, msg::kSuccess);
    EXPECT_THAT(claimed->values, Contains(FieldsAre(int(PureNumType::HeroCoins), 20)));
    EXPECT_EQ(client.ask<msg::ClaimArenaScoreRewardReply>(msg::ClaimArenaScoreReward{2})->result, kNotAllowed);
    EXPECT_THAT(client.ask<msg::ArenaScoreRewards>(msg::GetArenaScoreRewards{})->rewards,
                ElementsAre(FieldsAre(2, 3), FieldsAre(4, 1)));
}

} // namespace
} // namespace wuxia::test
