/*
 * Checks the arena's rules as plain functions, from prices, card places and the cool-down to
 * reports and the score's arc. The tests share no state and mostly try values on both sides of a
 * limit.
 */
#include "features/arena/ArenaRules.h"

#include <gmock/gmock.h>

#include <cmath>

namespace wuxia::test {
namespace {

TEST(ArenaRules, APurchaseCostsMoreEachTimeUpToTheCapAndNothingAtTheTenth)
{
    const ArenaPrices prices{.base = 7, .increase = 3, .top = 20};
    // The cost is the base plus the increase for each earlier purchase: 7 + 2 * 3 = 13. After five
    // it would be 22, so the top of 20 holds. Only exactly ten bought gives 0; at twelve it is 20
    // again.
    const std::pair<int, int> cases[] = {{0, 7}, {2, 13}, {4, 19}, {5, 20}, {9, 20}, {10, 0}, {12, 20}};
    for (const auto& [bought, cost] : cases)
        EXPECT_EQ(pvpNumCostIngot(bought, prices), cost) << bought << " bought";
}

TEST(ArenaRules, FiveCardsFillAStripOf880)
{
    EXPECT_EQ(enemyStripWidth(5), 880);
    std::vector<float> xs;
    for (int k = 0; k < 5; ++k)
        xs.push_back(enemyCardPlace(k, 348).x);
    // The cards stand 176 apart, a fifth of the strip, with the first at 80.
    EXPECT_THAT(xs, testing::ElementsAre(80, 256, 432, 608, 784));
    EXPECT_EQ(enemyCardPlace(0, 348).y, 159);
}

TEST(ArenaRules, TheCoolDownRunsFiveMinutesAfterAChallengeAndBlocksTheNext)
{
    EXPECT_EQ(coolDownRest(0, 1000), 0);
    EXPECT_EQ(coolDownRest(1000, 1000), 300);
    // At 299 of the 300 seconds one is left. An attack needs both an attempt and no rest.
    EXPECT_EQ(coolDownRest(1000, 1299), 1);
    EXPECT_EQ(coolDownRest(1000, 1300), 0);
    EXPECT_FALSE(canAttack(3, 1));
    EXPECT_FALSE(canAttack(0, 0));
    EXPECT_TRUE(canAttack(1, 0));
}

TEST(ArenaRules, AReportIsSeenFromThePlayersSideWhicheverSideAttacked)
{
    msg::ArenaReport report{.reportId = 1, .attackerWon = true};
    // The attacker is the first of the two players.
    report.players = {msg::ReportPlayer{.userId = 5, .name = "me"}, msg::ReportPlayer{.userId = 9, .name = "rival"}};
    const ReportSides attacked = sortReport(report, 5);
    EXPECT_TRUE(attacked.playerWon);
    EXPECT_EQ(attacked.opponent.name, "rival");

    const ReportSides defended = sortReport(report, 9);
    EXPECT_FALSE(defended.playerWon);
    EXPECT_EQ(defended.own.name, "rival");
    EXPECT_EQ(defended.opponent.name, "me");
}

TEST(ArenaRules, AReportShowsItsClockTimeForADayAndThenItsAgeInDays)
{
    constexpr std::int64_t kDay = 86400;
    // Exactly 86400 seconds still shows the clock; one more switches to whole days, rounded down.
    EXPECT_EQ(reportAge(0, kDay, "days", "clock"), "clock");
    EXPECT_EQ(reportAge(0, kDay + 1, "days", "clock"), "1 days");
    EXPECT_EQ(reportAge(0, 3 * kDay + 5, "days", "clock"), "3 days");
}

TEST(ArenaRules, TheScoreMarkerStandsUnderTheEvenMilestoneJustBelowAnOddScore)
{
    // Row 3 stands for a score of 6. A score of 7 lies just above it and gets the marker, while 6
    // itself gets none.
    EXPECT_TRUE(showsScoreMarker(3, 7));
    EXPECT_FALSE(showsScoreMarker(4, 7));
    EXPECT_FALSE(showsScoreMarker(3, 6));
    EXPECT_EQ(milestoneOfRow(3), 6);
}

TEST(ArenaRules, ACellOnTheArcSinksShrinksAndFadesWithItsDistanceFromTheMiddleOnBothSides)
{
    const ArcPlace top = arcPlace(0);
    EXPECT_EQ(top.drop, 0);
    EXPECT_EQ(top.scale, 1);
    EXPECT_EQ(top.opacity, 255);

    const ArcPlace left = arcPlace(-400), right = arcPlace(400);
    EXPECT_FLOAT_EQ(left.drop, right.drop);
    // The arc is a circle of radius 800, so at 400 from the middle the drop is 800 - 692.8, about
    // 107.2.
    EXPECT_NEAR(right.drop, 800 - std::sqrt(800.f * 800 - 400 * 400), 0.01f);
    EXPECT_LT(arcPlace(400).scale, arcPlace(200).scale);
    EXPECT_LT(arcPlace(400).opacity, arcPlace(200).opacity);
    // Past the radius a cell lies at the arc's side, half seen, and not beyond it.
    const ArcPlace far = arcPlace(5000);
    EXPECT_FLOAT_EQ(far.drop, 800);
    EXPECT_FLOAT_EQ(far.scale, 0.5f);
    EXPECT_EQ(far.opacity, 128);
}

} // namespace
} // namespace wuxia::test
