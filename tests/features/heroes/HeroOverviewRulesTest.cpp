/*
 * Gives plain numbers and flags to the rule functions behind the hero overview and compares their
 * answers. No shell, tables or stores are set up, so a failure points at a rule itself. Several
 * tests walk a table of inputs and expected answers and print the input of a failing row. Chance
 * is passed in as a number, which makes the choice of the next speaker repeatable.
 */
#include "features/heroes/overview/HeroOverviewRules.h"

#include "config/HeroFormula.h"

#include <gtest/gtest.h>

#include <set>

namespace wuxia::test {
namespace {

TEST(HeroOverviewRules, PercentTextsHaveOneDecimalAndABareZero)
{
    // Values are hundredths of a per cent: 1250 is 12.5%. A decimal of zero is dropped, so 1200
    // reads 12%, and zero itself loses the sign too.
    const std::pair<int, std::string_view> cases[] = {
        {0, "0"}, {1200, "12%"}, {500, "5%"}, {1250, "12.5%"}, {-150, "-1.5%"}, {-300, "-3%"}, {30, "0.3%"},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(convertToPercent(value), shown) << value;
}

TEST(HeroOverviewRules, TheLastHeroAndHeroesThatWearSomethingStay)
{
    // The order of the checks shows here: being the last hero outweighs worn things, and wearing
    // both kinds has a text of its own. An empty result means the hero may go.
    const std::pair<DismissCase, std::optional<std::string_view>> cases[] = {
        {{.activeHeroes = 1}, "cannot_fire_hero"},
        {{.activeHeroes = 1, .wearsEquipment = true}, "cannot_fire_hero"},
        {{.activeHeroes = 2, .wearsEquipment = true, .wearsHearts = true}, "tuoguangzhuangbeixinfa"},
        {{.activeHeroes = 2, .wearsEquipment = true}, "tuoguangzhuangbei"},
        {{.activeHeroes = 2, .wearsHearts = true}, "tuoguangxinfa"},
        {{.activeHeroes = 2}, std::nullopt},
    };
    for (const auto& [hero, refusal] : cases)
        EXPECT_EQ(dismissRefusal(hero), refusal) << hero.activeHeroes << hero.wearsEquipment << hero.wearsHearts;
    // 3 x 1000 + 250.
    EXPECT_EQ(dismissCopper(3, 1000, 250), 3250);
}

TEST(HeroOverviewRules, ThePassExpButtonWaitsForItsLevelAndGreysOnceUsed)
{
    // A required level of 0 hides the button, although level 1 is above it.
    EXPECT_EQ(passExpButton(1, 0, false), PassExpButton::Hidden);
    EXPECT_EQ(passExpButton(19, 20, false), PassExpButton::Hidden);
    EXPECT_EQ(passExpButton(20, 20, false), PassExpButton::Shown);
    EXPECT_EQ(passExpButton(30, 20, true), PassExpButton::Grey);
}

TEST(HeroOverviewRules, InvitingBackNeedsAFreePlaceBelowTheFinalLimit)
{
    EXPECT_EQ(inviteBackAction(5, 8, 20), InviteBack::Send);
    // All 8 places are taken but 20 are possible, so another place is offered. The next line
    // reaches the final limit of 20, which counts even with 25 places.
    EXPECT_EQ(inviteBackAction(8, 8, 20), InviteBack::OfferPlace);
    EXPECT_EQ(inviteBackAction(20, 25, 20), InviteBack::TeamFull);
}

TEST(HeroOverviewRules, TheCatalogueFillsTwoColumnsFromTheTop)
{
    EXPECT_EQ(catalogueRows(0), 1);
    EXPECT_EQ(catalogueRows(1), 1);
    // Two entries already give two rows, so a free slot remains after the full one.
    EXPECT_EQ(catalogueRows(2), 2);
    const int rows = catalogueRows(3);
    // Columns stand 174 apart and rows 152 apart. The top row has the larger y, so slot 0 needs
    // the row count to find its height.
    const std::pair<int, SlotPlace> slots[] = {{0, {72, 228}}, {1, {246, 228}}, {2, {72, 76}}, {3, {246, 76}}};
    for (const auto& [slot, place] : slots) {
        EXPECT_EQ(catalogueSlot(slot, rows).x, place.x) << slot;
        EXPECT_EQ(catalogueSlot(slot, rows).y, place.y) << slot;
    }
}

TEST(HeroOverviewRules, NoHeroSpeaksTwiceInARowAndEveryoneGetsATurn)
{
    for (const int count : {2, 3, 5}) {
        std::set<int> heard;
        // Trying each previous speaker with draws from both ends of the range lets the set show
        // that no index is out of reach.
        for (int last = 0; last < count; ++last)
            for (const double r : {0.0, 0.3, 0.6, 0.999999}) {
                const int next = nextSpeaker(count, last, r);
                EXPECT_NE(next, last) << count << ' ' << r;
                EXPECT_GE(next, 0);
                EXPECT_LT(next, count);
                heard.insert(next);
            }
        EXPECT_EQ(heard.size(), static_cast<std::size_t>(count));
    }
    // A sect of one hero lets it speak again; one whose last speaker stood beyond its heroes lets anyone speak.
    EXPECT_EQ(nextSpeaker(1, 0, 0.7), 0);
    // Nobody is excluded here, so low and high draws reach both heroes.
    EXPECT_EQ(nextSpeaker(2, 5, 0.0), 0);
    EXPECT_EQ(nextSpeaker(2, 5, 0.999), 1);
}

} // namespace
} // namespace wuxia::test
