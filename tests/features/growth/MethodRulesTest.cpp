/*
 * Checks the decisions of the panel of methods: whether a level-up is refused and with which text
 * key, which method is selected on opening, and how a touch turns into a drag or a scroll and a
 * drag into a level-up. All of them are pure functions of the values passed in.
 */
#include "features/growth/methods/MethodRules.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

TEST(MethodRules, LevelUpChecksComeInOrderAndTheLevelWinsOverTheCopper)
{
    // Everything is just sufficient: the copper equals the price, so one unit less must already
    // refuse.
    const MethodLevelUpState ready{.level = 3, .maxLevel = 10, .playerLevel = 20, .copper = 500, .nextPrice = 500};
    // Works on a copy, so each case differs from the ready state only by its own change.
    const auto with = [&](auto change) {
        MethodLevelUpState state = ready;
        change(state);
        return state;
    };
    const std::pair<MethodLevelUpState, std::string_view> cases[] = {
        {ready, ""},
        {with([](auto& s) { s.level = 10; }), "zhanfamanji"},
        {with([](auto& s) { s.levelUpEndTime = 99; }), "zhanfashengjizhong"},
        {with([](auto& s) { s.playerLevel = 3, s.copper = 0; }), "zhenfabunengchaoguo"},
        {with([](auto& s) { s.copper = 499; }), "tongbibuzu"},
        {with([](auto& s) { s.nextPrice.reset(); }), "tongbibuzu"},
    };
    // In the fourth case both the level and the copper fail, and the level is named. A method's
    // level has to be below the player's, so 3 against 3 refuses. A missing price is treated like
    // too little copper.
    for (const auto& [state, refusal] : cases)
        EXPECT_EQ(methodLevelUpRefusal(state), refusal) << refusal;
}

TEST(MethodRules, ThePanelOpensOnTheNewestOpenMethodOrTheFirstDuringItsGuide)
{
    // With the flag set the last id is passed over, so {1, 2, 5} gives 2; if nothing remains the
    // result is 0. The guide gets method 1 even when the list lacks it.
    EXPECT_EQ(methodToSelect({{1, 2, 5}, true}, false), 2);
    EXPECT_EQ(methodToSelect({{1, 2, 5}, false}, false), 5);
    EXPECT_EQ(methodToSelect({{4}, true}, false), 0);
    EXPECT_EQ(methodToSelect({{}, false}, false), 0);
    EXPECT_EQ(methodToSelect({{3, 4}, true}, true), 1);
}

TEST(MethodRules, AStraightFirstMovementDecidesBetweenDragAndScroll)
{
    using enum MethodGesture;
    const std::tuple<MethodGesture, Point, MethodGesture> cases[] = {
        {Undecided, {3, 0}, Dragging},  {Undecided, {0, 3}, Scrolling},  {Undecided, {0, -3}, Scrolling},
        {Undecided, {3, 3}, Undecided}, {Undecided, {-3, 0}, Undecided}, {Undecided, {0.5f, 0.5f}, Undecided},
        {Dragging, {0, 5}, Dragging},   {Scrolling, {5, 0}, Scrolling},
    };
    // Only a movement to the right starts a drag, while up and down both scroll. Diagonal,
    // leftward and tiny movements leave the question open for the next one, and a mode once
    // decided no longer changes.
    for (const auto& [mode, delta, decided] : cases)
        EXPECT_EQ(decideMethodGesture(mode, delta), decided) << delta.x << "," << delta.y;
}

TEST(MethodRules, TheIconStaysWithinItsReachAndNinetyPointsLevelUp)
{
    // The icon is held between its start and 100 points to the right of it: 50 gives 100, and 400
    // gives 200.
    EXPECT_EQ(methodDragX(100, 50), 100);
    EXPECT_EQ(methodDragX(100, 150), 150);
    EXPECT_EQ(methodDragX(100, 400), 200);
    EXPECT_FALSE(methodDragLevelsUp(100, 189));
    EXPECT_TRUE(methodDragLevelsUp(100, 190));
}

} // namespace
} // namespace wuxia::test
