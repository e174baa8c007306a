/*
 * Plays a two-floor tower against a small server and checks the rules for fights, sweeps and
 * resets. A fight takes two requests: an attack opens it, and the client's report of the outcome
 * is then accepted or refused. Tests read the verdict for what the client is told and the player's
 * stored progress for what the server kept. The fixture's own tables fix the numbers, so vigour
 * and rewards can be worked out by hand.
 */
#include "protocol/messages/Tower.h"

#include "config/CampaignTables.h"
#include "demo/server/Rules.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"
#include "tests/server/SmallWorld.h"

namespace wuxia::demo {
void serveTower(Handlers& handlers);
}

namespace wuxia::test {
namespace {

using namespace testing;
using namespace demo;

/// Two floors of one fight each; the monster has 50 blood.
constexpr int kFirstFight = 501, kSecondFight = 502;
constexpr int kDragonCoins = static_cast<int>(PureNumType::DragonCoins);

// Adds the tower's tables and its feature to the small world. The client belongs to this class, so
// it is destroyed before the server in the base.
class TowerServer : public SmallWorld {
protected:
    // Replaces two of the base's tables and adds three. This works because the server has not
    // started yet, and a replaced file must repeat the columns still needed. Vigour starts at 100;
    // a lost fight takes 20 and a won one 2 per hero. VIP level 0 allows one reset a day.
    TowerServer()
    {
        m_folder.write("pack/config/AttributeLimitConfig.xml",
                       R"(<Root><Item MaxThew="20" ThewRecover="2" ThewSpace="60" InitHero="7" InitGradNum="3"
                          YuanQiBase="100" FailDecYuanQi="20" WinDecYuanQiPerHero="2"/></Root>)");
        m_folder.write("pack/config/vip/VipConfig.xml",
                       R"(<Root><Item VIP_Level="0" ShilianTimes="1"/><Item VIP_Level="1"/></Root>)");
        m_folder.write("pack/config/TowerConfig.xml",
                       R"(<Root><Item cengshu="1" GateID1="501"/><Item cengshu="2" GateID1="502"/></Root>)");
        m_folder.write("pack/config/TowerCopyConfig.xml", R"(<Root><Item ID="501" M11="9" E="5" CC="40" DC="15"/>
                                                          <Item ID="502" M11="9" E="5" CC="40" DC="20"/></Root>)");
        m_folder.write("pack/config/MonsterConfig.xml", R"(<Root><Item ID="9" B="50"/></Root>)");
        m_feature = serveTower;
    }

    /// With the tower built.
    BareClient& loggedIn()
    {
        withLi([](Session& session) { session.player.buildings[building::kTower] = {building::kTower, 1}; });
        // Each call puts a new client in the place of the old one, so a test calls this once and
        // keeps the reference.
        EXPECT_TRUE(m_client.emplace(server()).logIn("li"));
        return *m_client;
    }

    // Returns a copy taken on the server, which later requests do not change.
    msg::TowerProgress tower()
    {
        msg::TowerProgress progress;
        withLi([&](Session& session) { progress = session.player.tower; });
        return progress;
    }

    /// Far enough above the first floor that its fights are swept.
    void climbPastTheFirstFloor()
    {
        withLi([](Session& session) { session.player.tower.highestFloor = 2 + kTowerSweepDistance; });
    }

    // A report of victory fought by the first hero alone, who is the whole formation of a new
    // player.
    static msg::TowerFightResult won(int floor, int fightId)
    {
        return {.floor = floor, .towerCopyId = fightId, .won = true, .victory = {1, 1, {{kFirstHero, false, 40, 40}}}};
    }

private:
    std::optional<BareClient> m_client;
};

// Vigour goes from 100 to 80 for the loss, to 78 for the win on floor 1 and to 76 for the win on
// floor 2.
TEST_F(TowerServer, ALostFightKeepsWhatTheEnemyHasLeftAndAWonOneClearsTheFloorAndPaysItsChest)
{
    BareClient& client = loggedIn();
    ASSERT_TRUE(client.ask<msg::AttackTowerReply>(msg::AttackTower{1, kFirstFight}));
    // The report leaves the enemy 30 of its 50 blood, and both the floor's information and the
    // next attack must start from that.
    auto verdict = client.ask<msg::TowerFightVerdict>(
        msg::TowerFightResult{.floor = 1, .towerCopyId = kFirstFight, .enemyBlood = {30}});
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->result, msg::kSuccess);
    EXPECT_FALSE(verdict->won);
    EXPECT_EQ(verdict->vigour, 80);

    auto floor = client.ask<msg::TowerFloorInfoReply>(msg::TowerFloorInfo{1});
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->fights[0].blood[0], 30);
    EXPECT_THAT(floor->fights[0].chest, FieldsAre(GoodsKind::Value, kDragonCoins, 15));

    const auto start = client.ask<msg::AttackTowerReply>(msg::AttackTower{1, kFirstFight});
    ASSERT_TRUE(start);
    EXPECT_EQ(start->blood[0], 30);
    verdict = client.ask<msg::TowerFightVerdict>(won(1, kFirstFight));
    ASSERT_TRUE(verdict);
    EXPECT_TRUE(verdict->won);
    EXPECT_EQ(verdict->vigour, 78);
    // The first fight's chest holds 15 dragon coins, and the verdict shows them both as the new
    // total and as the reward.
    EXPECT_EQ(verdict->gains.dragonCoins, 15);
    EXPECT_THAT(verdict->gains.reward, FieldsAre(GoodsKind::Value, kDragonCoins, 15));
    EXPECT_EQ(tower().highestFloor, 1);
    // The top floor never counts as cleared.
    ASSERT_TRUE(client.ask<msg::AttackTowerReply>(msg::AttackTower{2, kSecondFight}));
    ASSERT_TRUE(client.ask<msg::TowerFightVerdict>(won(2, kSecondFight)));
    EXPECT_THAT(tower(), FieldsAre(76, 0, 1, 2, ElementsAre(kFirstFight, kSecondFight), 0,
                                   ElementsAre(kFirstFight, kSecondFight)));

    floor = client.ask<msg::TowerFloorInfoReply>(msg::TowerFloorInfo{1});
    ASSERT_TRUE(floor);
    EXPECT_THAT(floor->fights[0].chest, FieldsAre(GoodsKind::Value, kDragonCoins, 15))
        << "a fight won today keeps its chest";
    EXPECT_THAT(floor->fights[0].blood, Each(0));
}

// A report counts only for the fight opened just before. The three refusals are an attack on floor
// 2 with floor 1 uncleared, a report with no fight open, and a report for another fight than the
// open one.
TEST_F(TowerServer, OnlyTheFightThatWasStartedCanBeReportedAndAFloorTooHighCannotBeAttacked)
{
    BareClient& client = loggedIn();
    EXPECT_EQ(client.ask<msg::AttackTowerReply>(msg::AttackTower{2, kSecondFight})->result, kNotAllowed);
    EXPECT_EQ(client.ask<msg::TowerFightVerdict>(won(1, kFirstFight))->result, kNotAllowed);
    ASSERT_TRUE(client.ask<msg::AttackTowerReply>(msg::AttackTower{1, kFirstFight}));
    EXPECT_EQ(client.ask<msg::TowerFightVerdict>(won(2, kSecondFight))->result, kNotAllowed);
    // None of the refused reports may have moved the player up.
    EXPECT_EQ(tower().highestFloor, 0);
}

// A fight won today cannot be swept until a reset clears today's list. The sweep then puts the
// fight back on that list.
TEST_F(TowerServer, AResetOpensTodaysWonFightsToASweepAsOftenAsTheVipLevelAllows)
{
    BareClient& client = loggedIn();
    ASSERT_TRUE(client.ask<msg::AttackTowerReply>(msg::AttackTower{1, kFirstFight}));
    ASSERT_TRUE(client.ask<msg::TowerFightVerdict>(won(1, kFirstFight)));
    // Removes the distance rule as a reason for refusal, leaving only that the fight was already
    // won today.
    climbPastTheFirstFloor();
    EXPECT_EQ(client.ask<msg::SweepTowerReply>(msg::SweepTower{1, kFirstFight})->result, kNotAllowed);

    const auto reset = client.ask<msg::ResetTowerReply>(msg::ResetTower{});
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->resetsToday, 1);
    const auto sweep = client.ask<msg::SweepTowerReply>(msg::SweepTower{1, kFirstFight});
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->result, msg::kSuccess);
    // The win left 98 vigour and the sweep brings it to 96. Dragon coins are reported as a total,
    // 15 from the win and 15 from the sweep.
    EXPECT_EQ(sweep->vigour, 96);
    EXPECT_EQ(sweep->gains.dragonCoins, 30);
    EXPECT_THAT(tower().fightsWonToday, ElementsAre(kFirstFight));

    // The single reset that VIP level 0 allows has been used.
    EXPECT_NE(client.ask<msg::ResetTowerReply>(msg::ResetTower{})->result, msg::kSuccess);
}

// Tests both sides of the limit: one point below the price is refused, and exactly the price is
// accepted and leaves 0.
TEST_F(TowerServer, ASweepCostsTheVigourThatTheScreensAskForAndIsRefusedBelowIt)
{
    BareClient& client = loggedIn();
    ASSERT_TRUE(client.ask<msg::AttackTowerReply>(msg::AttackTower{1, kFirstFight}));
    ASSERT_TRUE(client.ask<msg::TowerFightVerdict>(won(1, kFirstFight)));
    ASSERT_TRUE(client.ask<msg::ResetTowerReply>(msg::ResetTower{}));
    climbPastTheFirstFloor();
    // The shared rule canPayTowerSweep must agree with the constant, or the limit tried below
    // would not be the one it applies.
    ASSERT_FALSE(canPayTowerSweep(kTowerSweepVigour - 1));

    withLi([](Session& session) { session.player.tower.vigour = kTowerSweepVigour - 1; });
    EXPECT_EQ(client.ask<msg::SweepTowerReply>(msg::SweepTower{1, kFirstFight})->result, kNotAllowed);
    withLi([](Session& session) { session.player.tower.vigour = kTowerSweepVigour; });
    const auto sweep = client.ask<msg::SweepTowerReply>(msg::SweepTower{1, kFirstFight});
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->result, msg::kSuccess);
    EXPECT_EQ(sweep->vigour, 0);
}

// Cost and reward follow the formation stored on the server, not the list in the report. An empty
// list therefore pays the same as a correct one, while repeated, benched or unknown heroes make
// the server refuse the whole report.
TEST_F(TowerServer, AWinChargesAndPaysTheFormationsHeroesEachOnceAndAReportNamingOthersIsRefused)
{
    constexpr int kBenched = 8, kStranger = 99;
    BareClient& client = loggedIn();
    // The player owns this hero but has not placed it, which tells a benched hero apart from one
    // the player lacks.
    withLi([](Session& session) { addHero(session, kBenched); });
    const struct {
        const char* report;
        std::vector<msg::TowerHeroOutcome> heroes;
        bool accepted;
    } cases[] = {
        {"the hero who fought", {{kFirstHero}}, true},
        {"nobody", {}, true},
        {"the hero sixty times", std::vector<msg::TowerHeroOutcome>(60, {kFirstHero}), false},
        {"a hero who stayed home", {{kFirstHero}, {kBenched}}, false},
        {"a hero the player lacks", {{kStranger}}, false},
    };
    for (const auto& [report, heroes, accepted] : cases) {
        // Starts each case afresh. Replacing the whole tower progress also clears the earlier win,
        // so floor 1 pays as if never fought.
        withLi([](Session& session) {
            session.player.tower = {.vigour = 100};
            session.player.user.copper = 0;
            session.player.heroes.at(kFirstHero).exp = 0;
        });
        ASSERT_TRUE(client.ask<msg::AttackTowerReply>(msg::AttackTower{1, kFirstFight})) << report;
        const auto verdict = client.ask<msg::TowerFightVerdict>(
            msg::TowerFightResult{.floor = 1, .towerCopyId = kFirstFight, .won = true, .victory = {1, 1, heroes}});
        ASSERT_TRUE(verdict) << report;
        EXPECT_EQ(verdict->result, accepted ? msg::kSuccess : kNotAllowed) << report;
        withLi([&](Session& session) {
            const auto& hero = session.player.heroes.at(kFirstHero);
            // One hero's win takes 2 of 100 vigour and pays the table's 40 copper and 5
            // experience. A refused report changes none of the three.
            EXPECT_EQ(std::tuple(session.player.tower.vigour, session.player.user.copper, hero.exp),
                      accepted ? std::tuple(98, 40, 5) : std::tuple(100, 0, 0))
                << report;
            // The benched hero earns nothing in any case, even when the report names it.
            EXPECT_EQ(session.player.heroes.at(kBenched).exp, 0) << report;
        });
    }
}

// The formation is examined both when a fight starts and when its win is reported, so emptying it
// in between does not help.
TEST_F(TowerServer, AFormationWithNobodyInItWinsNoFightAndStartsNone)
{
    BareClient& client = loggedIn();
    ASSERT_EQ(client.ask<msg::AttackTowerReply>(msg::AttackTower{1, kFirstFight})->result, msg::kSuccess);
    // Clears the positions of the method in use, after the attack was accepted with a hero in
    // place.
    withLi([](Session& session) { session.player.methods.at(session.player.currentMethod).positions = {}; });
    EXPECT_EQ(client
                  .ask<msg::TowerFightVerdict>(
                      msg::TowerFightResult{.floor = 1, .towerCopyId = kFirstFight, .won = true, .victory = {1, 1, {}}})
                  ->result,
              kNotAllowed)
        << "emptied after the attack";
    EXPECT_EQ(client.ask<msg::AttackTowerReply>(msg::AttackTower{1, kFirstFight})->result, kNotAllowed);
    // Neither refusal costs vigour or clears a floor.
    EXPECT_THAT(std::tuple(tower().vigour, tower().highestFloor), FieldsAre(100, 0));
}

} // namespace
} // namespace wuxia::test
