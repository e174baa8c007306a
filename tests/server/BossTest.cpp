/*
 * Plays the daily boss event through a bare client against a complete demo server in the same
 * process, and checks replies, pushed messages and the fight record. loggedIn has to come first,
 * because it builds the server and the client that attack uses. The server reads its time from
 * m_now through a callback, so the time given to loggedIn decides which phase of the event a test
 * sees. The hero facts gathered at login are needed again whenever attack decodes its reply.
 */
#include "protocol/messages/Boss.h"

#include "config/HeroTables.h"
#include "demo/server/DemoServer.h"
#include "demo/server/Session.h"
#include "fight/record/FightReplay.h"
#include "tests/server/BareClient.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;

/// One in the afternoon on the server's clock, when the demo's first boss of the day arrives.
constexpr std::int64_t kStart = 1'700'020'800 + 3600;

/// The whole demo server over the demo pack, on a clock that the test sets.
class BossServer : public Test {
protected:
    // The body runs before any member is destroyed, so the log is still there to be asked.
    ~BossServer() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }

    /// A veteran, whose level has opened the boss.
    BareClient& loggedIn(std::int64_t time, const std::string& account = "master")
    {
        // The clock is set before the server is built, so the server starts in the wanted phase. A
        // second call in one test replaces the server first and then the client, which has to be
        // bound to the new one; both servers use the same state folder.
        m_now = time;
        m_server.emplace(m_options);
        EXPECT_TRUE(m_client.emplace(*m_server).logIn(account));
        m_server->withPlayer(account, [&](demo::Session& session) {
            for (const auto& [id, row] : session.table<HeroConfig>().rows())
                m_nurtured[id] = row.Nurturance != 0;
        });
        return *m_client;
    }

    // An id that is not in the table gives nullopt instead of false, which keeps "unknown hero"
    // apart from "hero without the quality". The function captures this, so it must not outlive
    // the fixture.
    msg::HeroHasQuality fact() const
    {
        return [this](int heroId) {
            const auto found = m_nurtured.find(heroId);
            return found == m_nurtured.end() ? std::nullopt : std::optional(found->second);
        };
    }

    // Earlier messages are dropped first, so a missing reply shows as an empty optional and not as
    // the reply to the attack before. It also means that a BossHit found afterwards belongs to
    // this attack.
    std::optional<msg::AttackBossReply> attack()
    {
        m_client->forget();
        m_client->send(msg::AttackBoss{});
        return m_client->last<msg::AttackBossReply>(fact());
    }

    std::int64_t m_now = kStart;

private:
    LogCapture m_log;
    // The order of the members matters: the folder's path goes into m_options, which the server is
    // built from, and the client, declared last, is destroyed before the server that it refers to.
    TempDir m_state;
    demo::ServerOptions m_options{.packFolder = demoPackFolder(),
                                  .stateFolder = m_state.path(),
                                  .clock = [this] { return m_now; },
                                  .seed = 1,
                                  .log = [](std::string_view complaint) { ADD_FAILURE() << complaint; }};
    std::optional<demo::DemoServer> m_server;
    std::optional<BareClient> m_client;
    std::map<int, bool> m_nurtured;
};

TEST_F(BossServer, AnAttackIsFoughtOnTheServerAndItsRecordPlaysOnTheClient)
{
    BareClient& client = loggedIn(kStart + 60);
    EXPECT_EQ(client.last<msg::BossStatus>().value().state, 2);
    EXPECT_TRUE(client.ask<msg::JoinBossReply>(msg::JoinBoss{}).value().allowed);
    const auto before = client.ask<msg::EnterBossReply>(msg::EnterBoss{});
    ASSERT_TRUE(before);
    EXPECT_GT(before->bloodLeft, 0);
    EXPECT_THAT(before->ranking, IsEmpty());

    const auto reply = attack();
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->result, msg::kSuccess);
    EXPECT_GT(reply->damage, 0);
    EXPECT_THAT(reply->player.heroes, Not(IsEmpty()));
    utilNet::MessageIn record(reply->record);
    const std::optional<FightReplay> replay = SetBossFightRecord(record);
    ASSERT_TRUE(replay);
    // The record has to start from the blood that the client was shown on entering, or the replay
    // would not end where the pushed hit says.
    EXPECT_EQ(replay->bossBlood, before->bloodLeft);
    const auto hit = client.last<msg::BossHit>();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->damage, reply->damage);
    EXPECT_EQ(hit->bloodLeft, before->bloodLeft - reply->damage);

    const auto after = client.ask<msg::EnterBossReply>(msg::EnterBoss{});
    EXPECT_EQ(after->bloodLeft, hit->bloodLeft);
    ASSERT_EQ(after->ranking.size(), 1u);
    EXPECT_EQ(after->ranking[0].damage, reply->damage);

    // The next attack waits for the cool-down, unless it is bought off.
    EXPECT_EQ(attack().value().result, 1802);
    ASSERT_EQ(client.ask<msg::ClearBossCoolDownReply>(msg::ClearBossCoolDown{}).value().result, msg::kSuccess);
    EXPECT_EQ(attack().value().result, msg::kSuccess);
}

TEST_F(BossServer, APaidClearanceHoldsAndAClearWhileNothingCoolsChangesNothing)
{
    BareClient& client = loggedIn(kStart + 60);
    const auto clear = [&] { return client.ask<msg::ClearBossCoolDownReply>(msg::ClearBossCoolDown{}).value(); };
    const std::int64_t ingots = client.last<msg::CharacterInfo>().value().ingots;
    EXPECT_EQ(clear().ingots, ingots) << "nothing cools yet";
    ASSERT_EQ(attack().value().result, msg::kSuccess);
    EXPECT_EQ(attack().value().result, 1802);

    // The price is taken once. The first clear after the attack lowers the ingots by 10, and the
    // second finds a clearance still unused and reports the same sum.
    EXPECT_EQ(clear().ingots, ingots - 10);
    EXPECT_EQ(clear().ingots, ingots - 10) << "the second clear is free and undoes nothing";
    EXPECT_EQ(attack().value().result, msg::kSuccess);
    EXPECT_EQ(attack().value().result, 1802) << "the clearance went with the attack that it allowed";
}

TEST_F(BossServer, BeforeItsStartTheBossIsOnlyAnnouncedAndOutsideItsTimeNobodyJoins)
{
    BareClient& client = loggedIn(kStart - 5 * 60);
    EXPECT_EQ(client.last<msg::BossStatus>().value().state, 1);
    EXPECT_TRUE(client.ask<msg::JoinBossReply>(msg::JoinBoss{}).value().allowed);
    // Joining is already allowed in state 1, yet attacking is refused with 1801, a different code
    // from the 1802 of the cool-down.
    EXPECT_EQ(attack().value().result, 1801);

    // kStart is 13:00, so this is a new server whose clock stands at 11:00, too early even for the
    // announcement.
    BareClient& later = loggedIn(kStart - 2 * 3600);
    EXPECT_EQ(later.last<msg::BossStatus>().value().state, 0);
    EXPECT_FALSE(later.ask<msg::JoinBossReply>(msg::JoinBoss{}).value().allowed);
    EXPECT_EQ(later.ask<msg::EnterBossReply>(msg::EnterBoss{}).value().level, 1);
}

} // namespace
} // namespace wuxia::test
