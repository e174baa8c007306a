/*
 * Checks the inn's rule functions on plain values, without a scene or a fixture, so the tests
 * share no state and can run in any order. They follow a draw from start to finish: what a place
 * shows before it, why it is refused, which layer takes the touch over the inn, and how ten
 * results are ordered, placed and counted. Randomness comes in as a callback, which lets a test
 * fix the shuffle.
 */
#include "features/inn/InnRules.h"

#include "toolkit/TouchPriorities.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;
using Kind = GetNewHeroKind;

TEST(InnRules, ThePlacesShowTheirFreeDrawsAndTimers)
{
    struct Case {
        const char* name;
        InnPlaceLook look;
        InnPlaceLook expected;
    };
    const Case cases[] = {
        {"normal, free now", normalPlaceLook(3, 0), {.freeDraw = true, .freeCount = true}},
        {"normal, waiting", normalPlaceLook(3, 60), {.countdown = true, .price = true}},
        // The timer has run out, but the day's free draws are used up.
        {"normal, none left", normalPlaceLook(0, 0), {.noneLeft = true, .price = true}},
        {"normal, none left and waiting", normalPlaceLook(0, 60), {.noneLeft = true, .price = true}},
        {"special, free and never paid",
         specialPlaceLook(0, false),
         {.freeDraw = true, .freeCount = true, .firstPaidDraw = true}},
        {"special, waiting after a paid draw", specialPlaceLook(5, true), {.countdown = true, .price = true}},
    };
    for (const Case& c : cases) {
        // The looks are compared as tuples of their flags. A flag added to InnPlaceLook has to be
        // added here too, or a difference in it goes unnoticed.
        const auto fields = [](const InnPlaceLook& l) {
            return std::tuple(l.freeDraw, l.countdown, l.freeCount, l.noneLeft, l.price, l.firstPaidDraw);
        };
        EXPECT_EQ(fields(c.look), fields(c.expected)) << c.name;
    }
}

TEST(InnRules, ADrawNeedsMoneyUnlessFreeAndRoomEvenWhenFree)
{
    // The arguments are free, money held, price and bag full. 99 against a price of 100 is
    // refused, exactly 100 passes, and a free draw passes with 0.
    EXPECT_EQ(drawRefusal(false, 99, 100, false), DrawRefusal::Coins);
    EXPECT_EQ(drawRefusal(true, 0, 100, false), std::nullopt);
    EXPECT_EQ(drawRefusal(true, 0, 100, true), DrawRefusal::BagFull);
    EXPECT_EQ(drawRefusal(false, 100, 100, false), std::nullopt);
    // Too little money is told before a full bag.
    EXPECT_EQ(drawRefusal(false, 0, 100, true), DrawRefusal::Coins);
}

TEST(InnRules, TheResultLayersStandAheadOfTheInnInEveryScene)
{
    for (const sceneState state :
         {sceneState::City, sceneState::Campaign, sceneState::Tower, sceneState::Arena, sceneState::Boss}) {
        const std::optional<InnSceneLook> look = innSceneLook(state);
        // Asserted rather than expected, because the lines below dereference the optional.
        ASSERT_TRUE(look) << static_cast<int>(state);
        EXPECT_LT(look->menus, look->panel);
        // Asked first means a lower number: the grid's OK before the inn's draw buttons, the single one before both.
        EXPECT_LT(priority::kTenHeroesMenu, look->menus);
        EXPECT_LT(priority::kTenHeroes, look->menus);
    }
    // Together with the loop this fixes the whole chain: single result, grid menu, inn menus, inn
    // panel, from the lowest number to the highest.
    EXPECT_LT(priority::kNewHero, priority::kTenHeroesMenu);
    EXPECT_EQ(innSceneLook(sceneState::Login), std::nullopt);
}

TEST(InnRules, AHeroShownAsNewComesBeforeItsFragmentsWhateverTheShuffle)
{
    const GetNewHeroParams asNew{Kind::NewHero, 7, 3, 0, 0};
    const GetNewHeroParams asOwned{Kind::OwnedHero, 7, 3, 0, 0};
    const GetNewHeroParams goods{Kind::Goods, 0, 0, 100, 2};
    // Every pick order of three results.
    for (int first = 0; first < 3; ++first)
        for (int second = 0; second < 2; ++second) {
            // Three choices, then two, then one give the 3 * 2 * 1 = 6 possible orders. The lambda
            // ignores its argument and hands the picks out in turn, so tenDrawOrder may ask for at
            // most three.
            std::vector<int> picks{first, second, 0};
            std::size_t next = 0;
            const auto order = tenDrawOrder({asNew, asOwned, goods}, [&](int) { return picks[next++]; });
            ASSERT_THAT(order, UnorderedElementsAre(asNew, asOwned, goods));
            // Both results carry hero 7, so whenever the picks put the owned one first, the order
            // must still be mended to show the new one earlier.
            const auto newAt = std::ranges::find(order, asNew) - order.begin();
            const auto ownedAt = std::ranges::find(order, asOwned) - order.begin();
            EXPECT_LT(newAt, ownedAt) << first << second;
        }
    EXPECT_THAT(tenDrawOrder({}, [](int) { return 0; }), IsEmpty());
}

TEST(InnRules, TheGridHasFiveColumnsAndRows150Apart)
{
    // Columns are 140 apart. Index 7 is column 2 of row 1: x = -280 + 2 * 140 = 0 and y = 125 -
    // 150 = -25.
    EXPECT_EQ(tenDrawPlace(0), (Point{-280, 125}));
    EXPECT_EQ(tenDrawPlace(4), (Point{280, 125}));
    EXPECT_EQ(tenDrawPlace(7), (Point{0, -25}));
}

TEST(InnRules, OnlyFragmentsShowACount)
{
    // An owned hero's count is the second argument, while goods take theirs from the last field of
    // the result, here 3. A count of 1 shows nothing, and for goods the third argument decides: 16
    // shows the count, 13 does not.
    EXPECT_EQ(resultCount({Kind::OwnedHero, 7, 3, 0, 0}, 20, 0), 20);
    EXPECT_EQ(resultCount({Kind::OwnedHero, 7, 3, 0, 0}, 1, 0), std::nullopt);
    EXPECT_EQ(resultCount({Kind::Goods, 0, 0, 5, 3}, 0, 16), 3);
    EXPECT_EQ(resultCount({Kind::Goods, 0, 0, 5, 3}, 0, 13), std::nullopt);
    EXPECT_EQ(resultCount({Kind::NewHero, 7, 3, 0, 0}, 20, 0), std::nullopt);
}

} // namespace
} // namespace wuxia::test
