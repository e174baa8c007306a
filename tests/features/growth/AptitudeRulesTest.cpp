#include "features/growth/aptitude/AptitudeRules.h"

#include "config/HeroTables.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

TEST(AptitudeRules, ALongPressTakesJustEnoughUnitsByTheirOwnWorth)
{
    const std::tuple<int, int, int, int> cases[] = {
        // remaining, worth of one unit, units left, units taken
        {200, 100, 5, 2},  // two pills of 100 fill a bar that lacks 200
        {200, 10, 30, 20}, // twenty pieces of 10
        {250, 100, 5, 3},  // the last one overfills
        {900, 100, 5, 5},  // all of them do not fill it
        {500, 100, 5, 5},  {0, 100, 5, 0},
    };
    for (const auto& [remaining, worth, left, taken] : cases)
        EXPECT_EQ(unitsToFill(remaining, worth, left), taken) << remaining << " by " << worth;
}

TEST(AptitudeRules, AHeroIsWorthItsPiecesUpToItsQualityAndPartOfItsOwnExperience)
{
    HeroConfigData row;
    row.Hero_Qua = 1;
    row.InviteNum = 10;
    row.GreenNum = 20;
    row.BlueNum = 30;
    EXPECT_EQ(heroAptitudeWorth(row, 1, 0, 5), 50);
    EXPECT_EQ(heroAptitudeWorth(row, row.Hero_Qua + 1, 0, 5), (10 + row.piecesToRise(1)) * 5);
    EXPECT_EQ(heroAptitudeWorth(row, 1, 11, 5), 56);
}

TEST(AptitudeRules, TheLevelsExperienceIsCountedFromItsOwnStart)
{
    const AptitudeSpan span = aptitudeSpan(1300, 1000, 1800);
    EXPECT_EQ(span.now, 300);
    EXPECT_EQ(span.max, 800);
    EXPECT_EQ(aptitudeSpan(0, 1000, 1800).now, 0);
}

TEST(AptitudeRules, StarsFillTheFirstTierThenTheSecond)
{
    const StarBars low = aptitudeStarBars(2, 40);
    EXPECT_EQ(low.first, (std::array<float, 5>{100, 100, 40, 0, 0}));
    EXPECT_EQ(low.second, (std::array<float, 5>{}));
    const StarBars high = aptitudeStarBars(7, 40);
    EXPECT_EQ(high.first, (std::array<float, 5>{0, 0, 100, 100, 100}));
    EXPECT_EQ(high.second, (std::array<float, 5>{100, 100, 40, 0, 0}));
}

} // namespace
} // namespace wuxia::test
