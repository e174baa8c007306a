/*
 * Checks the sums, choices and texts of the hero screen without opening it. The inputs are mostly
 * built by hand: experience, swipes, attribute layers and growth rows go in, and star fills,
 * panels, hero ids or text rows come out. Tests that need configured texts or hero rows call
 * useDemoPack() before anything else. Many rates arrive as ten-thousandths, and the expected
 * values also fix where a fraction is shown and where it is cut.
 */
#include "features/heroes/screen/HeroScreenRules.h"

#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "features/heroes/screen/HeroLeftPanelAttribute.h"
#include "tests/support/DemoPack.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(HeroStars, FirstTierFillsUpToTheLevelAndThePartialStarStopsAtSixty)
{
    struct Case {
        int level, progress;
        std::array<float, 5> first;
    };
    // At level 3 the fourth star shows the progress: 50 of 100 fills it by half, but 95 stops at
    // 60. At level 5 the first tier is full, and the 40 earned show nowhere, since the second tier
    // stays empty.
    for (const Case& c : {Case{0, 0, {0, 0, 0, 0, 0}}, Case{3, 50, {100, 100, 100, 50, 0}},
                          Case{3, 95, {100, 100, 100, 60, 0}}, Case{5, 40, {100, 100, 100, 100, 100}}}) {
        const StarFills fills = starFills(c.level, c.progress, 0, 100);
        EXPECT_THAT(fills.first, ElementsAreArray(c.first)) << c.level << " " << c.progress;
        EXPECT_THAT(fills.second, ElementsAre(0, 0, 0, 0, 0));
    }
}

TEST(HeroStars, TheSecondTierCoversTheFirstFromLevelSix)
{
    // Level 7 is five stars plus two. The two second-tier stars empty the ones beneath them, while
    // the third still lies over a full star. Progress counts from the start of the level, so 30 of
    // the 100 between 1000 and 1100 is 30 per cent.
    const StarFills fills = starFills(7, 30, 1000, 1100);
    EXPECT_THAT(fills.first, ElementsAre(0, 0, 100, 100, 100));
    EXPECT_THAT(fills.second, ElementsAre(100, 100, 30, 0, 0));
}

TEST(HeroStars, TheTopLevelHasNoPartialStar)
{
    // No row above the level: nothing to earn, whatever the experience says.
    EXPECT_THAT(starFills(7, 500, 1000, std::nullopt).second, ElementsAre(100, 100, 0, 0, 0));
    EXPECT_THAT(starFills(2, 500, 1000, std::nullopt).first, ElementsAre(100, 100, 0, 0, 0));
    // Nor does a table whose next step is no higher.
    EXPECT_THAT(starFills(2, 5, 1000, 1000).first, ElementsAre(100, 100, 0, 0, 0));
}

TEST(HeroScreenOpening, EachTypeChoosesItsPanels)
{
    using enum HeroLeftPanelType;
    struct Case {
        int type;
        HeroLeftPanelType left;
        HeroRightPanelType right;
        bool fragments;
        int heroId;
    };
    // The first six types are fixed choices. The last adds 7 to a hero id, and the opening takes
    // it off again: 140016 opens on hero 140009.
    for (const Case& c : {Case{1, HLPT_HERO, HeroRightPanelType::HRPT_EQUIP, false, 0},
                          Case{2, HLPT_HERO, HeroRightPanelType::HRPT_HEART, false, 0},
                          Case{3, HLPT_EXP, HeroRightPanelType::HRPT_EQUIP, false, 0},
                          Case{4, HLPT_HERO, HeroRightPanelType::HRPT_EQUIP, true, 0},
                          Case{5, HLPT_HERO, HeroRightPanelType::HRPT_EQUIP, false, 0},
                          Case{6, HLPT_ATTRIBUTE, HeroRightPanelType::HRPT_EQUIP, false, 0},
                          Case{7 + 140009, HLPT_HERO, HeroRightPanelType::HRPT_EQUIP, false, 140009}}) {
        const HeroScreenOpening opening = openingOf(c.type);
        EXPECT_EQ(opening.left, c.left) << c.type;
        EXPECT_EQ(opening.right, c.right) << c.type;
        EXPECT_EQ(opening.fragments, c.fragments) << c.type;
        EXPECT_EQ(opening.heroId, c.heroId) << c.type;
    }
}

TEST(HeroPaging, NextAndPreviousWrapRound)
{
    // Left unsorted so that list order can be told from id order: 1 follows 3, and after 2 at the
    // end comes 3 again.
    const std::vector<int> ids{3, 1, 2};
    EXPECT_EQ(nextHeroId(ids, 3, true), 1);
    EXPECT_EQ(nextHeroId(ids, 2, true), 3);
    EXPECT_EQ(nextHeroId(ids, 3, false), 2);
    // A hero that is not in the list counts as the first.
    EXPECT_EQ(nextHeroId(ids, 99, true), 1);
    EXPECT_EQ(nextHeroId({5}, 5, true), 5);
    // With nothing to page through, the current id comes back unchanged.
    EXPECT_EQ(nextHeroId({}, 5, false), 5);
}

TEST(HeroPaging, OnlyAShortFlatSwipeTurns)
{
    struct Case {
        Point end;
        float seconds;
        int step;
    };
    // The swipe starts at (100, 100). A distance of 21 turns and 19 does not, a rise of 29 is
    // still flat and 30 is not, and half a second is too slow. Moving right gives -1, moving left
    // 1.
    for (const Case& c : {Case{{121, 100}, 0.2f, -1}, Case{{79, 100}, 0.2f, 1}, Case{{119, 100}, 0.2f, 0},
                          Case{{150, 100}, 0.5f, 0}, Case{{150, 130}, 0.1f, 0}, Case{{150, 129}, 0.1f, -1}})
        EXPECT_EQ(swipeStep({100, 100}, c.end, c.seconds), c.step) << c.end.x << "," << c.end.y << " " << c.seconds;
}

TEST(AptitudeGuide, PointsAtTheLowestIdAtTheLevelAndAtNobodyWithoutOne)
{
    // Pairs are a hero id and its level. Id 10 is lowest but stands at 59, so 20 wins over 30,
    // whatever their order in the list.
    EXPECT_EQ(aptitudeGuideHero({{30, 60}, {20, 61}, {10, 59}}, 60), 20);
    EXPECT_EQ(aptitudeGuideHero({{30, 10}, {20, 11}}, 60), std::nullopt);
}

TEST(HeroSheet, RatesMultiplyTheLayersAndTheSpiritAddsToAttacksAndDefencesAfterwards)
{
    HeroLayers layers;
    // The layers have hits of 1, 2 and 4, so the total tells which of them were added.
    layers.base = {.blood = 100, .phyAttack = 100, .phyDF = 100, .uniAttack = 100, .uniDF = 100, .hit = 1};
    layers.equips = {.blood = 100, .phyAttack = 100, .phyDF = 100, .uniAttack = 100, .uniDF = 100, .hit = 2};
    layers.meta = {.blood = 50, .phyAttack = 50, .phyDF = 50, .uniAttack = 50, .uniDF = 50, .hit = 4};
    // Large enough to stand out in the total if the rank's hit were ever counted.
    layers.xuanRank = {.hit = 1000};
    // The rates of equipment and hearts are added before they multiply: 250 x 1.2 is 300, whereas
    // 1.1 x 1.1 would give 302.
    layers.equipRates = {.blood = 0.1f, .phyAttack = 0.1f, .phyDF = 0.1f, .uniAttack = 0.1f, .uniDF = 0.1f};
    layers.xinfaRates = {.blood = 0.1f, .phyAttack = 0.1f, .uniAttack = 0.1f};
    const HeroAttributeData totals = sheetTotals(layers);
    EXPECT_EQ(totals.blood, 300);     // (200 + 50) x 1.2
    EXPECT_EQ(totals.phyAttack, 290); // 200 x 1.2 + 50
    EXPECT_EQ(totals.phyDF, 270);     // 200 x 1.1 + 50: the hearts' rates leave defences alone
    EXPECT_EQ(totals.uniAttack, 290);
    EXPECT_EQ(totals.uniDF, 270);
    EXPECT_EQ(totals.hit, 7); // the rank adds no hit
}

TEST(HeroSheet, RatesShowWholePerCents)
{
    useDemoPack();
    // The rates are divided by 100 and cut, not rounded: 199 shows 1%, not 2%.
    const Segments rate = attributeLine("mingzhong", 1234, 199, true);
    ASSERT_EQ(rate.size(), 3u);
    EXPECT_EQ(rate[1].text, "12%+");
    EXPECT_EQ(rate[2].text, "1%");
    // The same 1234 stays as it is when the line is not a rate, and a bonus of 0 is still printed.
    const Segments flat = attributeLine("qixue", 1234, 0, false);
    EXPECT_EQ(flat[1].text, "1234+");
    EXPECT_EQ(flat[2].text, "0");
}

TEST(HeroFragments, HigherSharesComeFirstAndEqualSharesById)
{
    useDemoPack();
    std::vector<const HeroConfigData*> rows;
    for (const auto& [id, row] : HeroConfig::instance()->rows())
        if (row.InviteNum > 0)
            rows.push_back(&row);
    ASSERT_GE(rows.size(), 3u);
    // The expected order of a before b relies on rows() running from low ids to high.
    const HeroConfigData &a = *rows[0], &b = *rows[1], &c = *rows[2];
    // Starts in reverse, so the sort has to move heroes both by share and by id.
    std::vector<int> ids{c.Hero_ID, b.Hero_ID, a.Hero_ID};
    // a and b share all of theirs; c has half.
    sortNotInviteHeros(ids, {{a.Hero_ID, a.InviteNum}, {b.Hero_ID, b.InviteNum}, {c.Hero_ID, c.InviteNum / 2}});
    EXPECT_THAT(ids, ElementsAre(a.Hero_ID, b.Hero_ID, c.Hero_ID));
}

TEST(HeroRise, TheGainIsTheLevelTimesTheGrowthBetweenTheQualities)
{
    HeroConfigData row;
    // The index is the quality less one: growth[1] belongs to quality 2 and growth[2] to quality
    // 3.
    row.growth[1] = {.blood = 10, .phyAttack = 2, .phyDF = 3, .uniAttack = 4, .uniDF = 5};
    row.growth[2] = {.blood = 15, .phyAttack = 3, .phyDF = 3, .uniAttack = 6, .uniDF = 5};
    // Level 20 times the difference: blood (15 - 10) x 20 = 100, and equal growth in both defences
    // gives 0.
    const HeroAttributeData gains = qualityRiseGains(row, 20, 2, 3);
    EXPECT_EQ(gains, (HeroAttributeData{.blood = 100, .phyAttack = 20, .phyDF = 0, .uniAttack = 40, .uniDF = 0}));
}

TEST(EquipmentRows, FlatBonusesComeFirstThenTheRatesAndAZeroLeavesNoGap)
{
    const EquipAttributeData flat{.blood = 0, .phyAttack = 240, .phyDF = 0, .uniAttack = 120, .uniDF = 0};
    // The rates put both attacks before the defences; 150 ten-thousandths are 1.5 per cent.
    const EquipAttributeData rates{.blood = 0, .phyAttack = 300, .phyDF = 150, .uniAttack = 0, .uniDF = 0};
    // Zero bonuses make no row. The 300 becomes 3% and the 150 becomes 1.5%, and the last argument
    // puts the plus sign before both kinds.
    EXPECT_THAT(equipmentRows(flat, rates, true),
                ElementsAre(AttributeRow{"wugong", "+240"}, AttributeRow{"juegong", "+120"},
                            AttributeRow{"wugong", "+3%"}, AttributeRow{"wufang", "+1.5%"}));
    EXPECT_THAT(equipmentRows(flat, {}, false),
                ElementsAre(AttributeRow{"wugong", "240"}, AttributeRow{"juegong", "120"}));
    EXPECT_TRUE(equipmentRows({}, {}, true).empty());
    // The grid fills two columns, then the next line down.
    EXPECT_EQ(attributeCell(3, {80, 232}, 178, 25), (Point{258, 207}));
}

TEST(SkillTexts, AmountsTurnsAndDamage)
{
    struct Case {
        int kind, amount, percent;
        std::string_view text;
    };
    // For kind 1 the amount is a plain number with the percentage added after it; for kind 6 the
    // amount is itself a rate, so 1500 reads 15%. A part that is zero is left out, and two zeros
    // give an empty text.
    for (const Case c : {Case{1, 50, 1000, "50+10%"}, Case{1, 50, 0, "50"}, Case{6, 1500, 0, "15%"},
                         Case{9, 0, 2500, "25%"}, Case{1, 0, 0, ""}})
        EXPECT_EQ(effectAmountText(c.kind, c.amount, c.percent), c.text) << c.kind << " " << c.amount;
    // 2 and 3 share a turn; from there on a higher value brings it one turn nearer.
    EXPECT_EQ(passiveFirstTurn(2), 4);
    EXPECT_EQ(passiveFirstTurn(3), 4);
    EXPECT_EQ(passiveFirstTurn(4), 3);
    EXPECT_EQ(passiveFirstTurn(5), 2);
    // 42 + 1.47 x 100 + 0.63 x 50, cut.
    EXPECT_EQ(skillDamage(42, 14700, 6300, 100, 50), 220);
}

} // namespace
} // namespace wuxia::test
