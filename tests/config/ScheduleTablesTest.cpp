/*
 * Checks what the timed tables answer at given moments of one fixed day: countdowns, joining
 * windows and waiting times. The moments are passed in as seconds since the epoch, so no test
 * depends on the real clock.
 */
#include "config/ContestTables.h"
#include "config/RewardTables.h"
#include "tests/config/TableFixture.h"

namespace wuxia::test {
namespace {

using ScheduleTables = TableFixture;

/// 15 November 2023 began then on the server's clock; in UTC it was still the 14th.
constexpr std::int64_t kMidnight = 1'699'977'600;

// Gives the moment in seconds for a time on the server's clock; at(6, 35) is 23,700 seconds after
// kMidnight.
constexpr std::int64_t at(int hour, int minute, int second = 0)
{
    return kMidnight + hour * 3600 + minute * 60 + second;
}

TEST_F(ScheduleTables, TheBossCountsDownHalfAnHourAndStaysForNinetyMinutes)
{
    // At 0:59 the countdown is -1 and not 60, so the 1:00 of the first row has no say once a
    // second row follows.
    const auto& boss = load<BossStartConfig>(R"(<Item Boss_Start_Time="1:00"/><Item Boss_Start_Time="7:05|20:00"/>)");
    const struct {
        std::int64_t now;
        int countdown;
        bool joinable;
    } cases[] = {
        {at(0, 59), -1, false}, {at(6, 35), -1, false},    {at(6, 35, 1), 1799, false}, {at(7, 5), -1, true},
        {at(8, 35), -1, true},  {at(8, 35, 1), -1, false}, {at(19, 59), 60, false},
    };
    for (const auto& [now, countdown, joinable] : cases) {
        EXPECT_EQ(boss.GetBossStartLastTime(now), countdown) << now - kMidnight;
        EXPECT_EQ(boss.IsTimeToJoin(now), joinable) << now - kMidnight;
    }
    EXPECT_EQ(BossStartConfig::GetBossFinishTime("9:5"), "10:05");
    // An hour is added without wrapping at midnight.
    EXPECT_EQ(BossStartConfig::GetBossFinishTime("23:30"), "24:30");
    // One more hour would be 2147483648, which does not fit an int; with 24 taken off it is
    // 2147483624.
    EXPECT_EQ(BossStartConfig::GetBossFinishTime("2147483647:00"), "2147483624:00");
}

TEST_F(ScheduleTables, TheMeleeCountsDownToItsNextStart)
{
    const auto& melee = load<PlayerFightConf>(R"(<Item ID="1" Start_Time="12:00"/><Item ID="2" Start_Time="19:00"/>)");
    EXPECT_EQ(melee.GetPlayerFightStartLastTime(at(18, 50)), 600);
    // At the start itself the countdown is over, and 19:00 is still too far off to be counted.
    EXPECT_EQ(melee.GetPlayerFightStartLastTime(at(12, 0)), -1);
}

TEST_F(ScheduleTables, AnOnlineBoxCountsOnFromWhatTheServerCounted)
{
    const auto& boxes = load<OnlineBoxConf>(R"(<Item Id="2" NeedTime="10" Good3="7" Good3_Num="2"/>)");
    EXPECT_EQ(boxes.find(2)->goods[2], (RewardItem{7, 2}));
    // Ten minutes are 600 seconds. The server had counted 120 and 30 have passed since, from 5000
    // to 5030, which leaves 450.
    EXPECT_EQ(boxes.GetLastAwardTime(2, 120, 5000, 5030), 450);
    EXPECT_EQ(boxes.GetLastAwardTime(3, 120, 5000, 5030), 0);
    EXPECT_EQ(boxes.GetCurAwardId(3), 0);
}

TEST_F(ScheduleTables, ABossOfAQualityOutOfRangeIsToldWithoutWordsAndKept)
{
    // Qualities 1 and 5 are the ends of the range. Just outside it, one check with an empty
    // message fails and the row keeps its number.
    const std::pair<const char*, int> cases[] = {{"1", 0}, {"5", 0}, {"0", 1}, {"6", 1}};
    for (const auto& [quality, failures] : cases) {
        const auto& bosses = load<BossConfig>(std::string(R"(<Item level="3" Monster_Qua=")") + quality + R"("/>)");
        EXPECT_EQ(bosses.GetBossConfig(3)->Monster_Qua, std::stoi(quality));
        EXPECT_EQ(takeFailures(), std::vector<std::string>(failures, "")) << quality;
    }
}

} // namespace
} // namespace wuxia::test
