/*
 * Checks the boss rules as plain functions on given values: the countdown, the ranking and hit
 * list limits, the reaction to a hit and the boost prices. Time is passed in as a number, so no
 * clock is involved. Only the boost tests need the shell fixture, because they read the configured
 * rows.
 */
#include "features/boss/BossRules.h"

#include "config/ContestTables.h"
#include "tests/shell/ShellFixture.h"

namespace wuxia::test {
namespace {

using namespace bossRules;

TEST(BossRules, TheCountdownRunsToTheStartAndThroughTheCoolDown)
{
    struct Case {
        const char* name;
        BossState state;
        std::int64_t now;
        bool cleared;
        CountDown shown;
    };
    constexpr std::int64_t kStart = 1000, kLastAttack = 2000;
    constexpr int kInterval = 30;
    // Zero seconds still count: at 1000 the fight is closed, and at 1001 it opens even though the
    // state is still Announced. The cool-down ends at 2000 + 30 = 2030, so 20 seconds are left at
    // 2010, and paying for it opens the fight at once.
    const Case cases[] = {
        {"closed", BossState::NotRunning, 0, false, {}},
        {"before the start", BossState::Announced, 990, false, {.counting = true, .seconds = 10}},
        {"at the start", BossState::Announced, 1000, false, {.counting = true, .seconds = 0}},
        {"the start has passed", BossState::Announced, 1001, false, {.canFight = true}},
        {"cooling down",
         BossState::Attackable,
         2010,
         false,
         {.counting = true, .seconds = 20, .coolDownOffered = true}},
        {"bought off", BossState::Attackable, 2010, true, {.canFight = true}},
        {"cooled down", BossState::Attackable, 2031, false, {.canFight = true}},
    };
    for (const Case& c : cases) {
        const CountDown shown = countDown(c.state, c.now, kStart, kLastAttack, kInterval, c.cleared);
        EXPECT_EQ(shown.counting, c.shown.counting) << c.name;
        EXPECT_EQ(shown.seconds, c.shown.seconds) << c.name;
        EXPECT_EQ(shown.coolDownOffered, c.shown.coolDownOffered) << c.name;
        EXPECT_EQ(shown.canFight, c.shown.canFight) << c.name;
    }
}

// The totals run from 100 to 1200, so the ten largest end at 300, which is "3". The map sorts
// names as text, with "10" before "2", so the order has to come from the totals.
TEST(BossRules, TheRankingKeepsTheTenLargestTotals)
{
    std::map<std::string, HurtRankInfo> ranking;
    for (int i = 1; i <= 12; ++i)
        ranking[std::to_string(i)] = {std::to_string(i), i * 100, 0};
    const std::vector<HurtRankInfo> top = topRanks(ranking);
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top.front().name, "12");
    EXPECT_EQ(top.back().name, "3");
}

// 101 entries with damage 0 to 100 go in at the back. One is too many, so the front entry with 0
// goes and 1 becomes the oldest.
TEST(BossRules, TheListDropsItsOldestBeyondAHundred)
{
    std::deque<HurtListInfo> entries;
    for (int i = 0; i <= 100; ++i)
        entries.push_back({"p", i});
    trimHurtList(entries);
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front().damage, 1);
}

// The upper threshold itself still belongs to the weaker reaction: 500 gives 1 and 501 gives 2.
TEST(BossRules, HitsAboveTheThresholdsShakeTheBoss)
{
    EXPECT_EQ(hitReaction(50, 100, 500), 0);
    EXPECT_EQ(hitReaction(101, 100, 500), 1);
    EXPECT_EQ(hitReaction(500, 100, 500), 1);
    EXPECT_EQ(hitReaction(501, 100, 500), 2);
}

class InspireRows : public ShellFixture {};

// The price after n boosts stands in row n + 1, while the bonus is read from row n. After the
// tenth there is no further row, and the price is 0.
TEST_F(InspireRows, TheFirstBoostCostsRowOneAndTheLastHasNoNext)
{
    const InspireConfig& rows = *InspireConfig::instance();
    // Guards the dereferences of this row below.
    ASSERT_TRUE(rows.GetDataByInspireNum(1));
    EXPECT_EQ(inspireBonusPercent(0), 0) << "no row for no boosts";
    EXPECT_EQ(nextInspirePrice(0), rows.GetDataByInspireNum(1)->YuanBao_Use);
    // Hurt_Ext is divided by 100 to give a percentage, so 500 in the table would be a bonus of 5.
    EXPECT_EQ(inspireBonusPercent(1), rows.GetDataByInspireNum(1)->Hurt_Ext / 100);
    EXPECT_EQ(nextInspirePrice(10), 0) << "the demo has ten boosts";
}

} // namespace
} // namespace wuxia::test
