/*
 * Plays the flower rankings against the demo server, which pushes day and week lists into the
 * session of the player "master", and compares the rows that the board shows. A pushed list takes
 * effect only after the driver has run for a while, so pushBoard() waits before its caller reads
 * any row. The one test is a single long walk, and its steps rest on each other: day list, week
 * tab, selection, friends' ranking, back to the world board, and at last the dialog for giving
 * flowers.
 */
#include "features/social/friends/FlowerBoards.h"

#include "data/UserInfo.h"
#include "data/social/FriendManager.h"
#include "demo/server/Session.h"
#include "features/social/friends/GiveFlowerDialog.h"
#include "protocol/messages/Friends.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/buttons/MenuItemScale.h"

#include <algorithm>

namespace wuxia::test {
namespace {

class FlowerBoards : public PlayTest {
protected:
    // Dereferences the pointer unchecked, so a test first waits until ifVisible() returns the
    // board.
    static WorldFlowerBoard& world() { return *WorldFlowerBoard::getSingletonPtr(); }

    // Nicknames in the order of the rows, so comparing the result checks the ranking's order as
    // well as who is in it.
    static std::vector<std::string> names(const FlowerBoardScroll& scroll)
    {
        std::vector<std::string> names;
        for (const FlowerBoardItem* row : scroll.rows())
            names.push_back(row->getFlowerBoardInfo().nickname);
        return names;
    }

    /// A list as the server would send it, from the test.
    void pushBoard(bool day, std::vector<msg::FlowerBoardRow> rows)
    {
        ASSERT_TRUE(server.withPlayer("master", [&](demo::Session& session) {
            if (day)
                session.push(msg::DayFlowerBoard{.rows = rows, .ownRank = -1});
            else
                session.push(msg::WeekFlowerBoard{.rows = rows, .ownRank = -1});
        }));
        // Lets the list arrive and the rows be rebuilt before the caller looks at them.
        driver->runFor(0.3f);
    }
};

TEST_F(FlowerBoards, EachListRedrawsTheBoardWithThePlayerFirstAndSelectsByATap)
{
    ASSERT_TRUE(logIn());
    showPanel(RecordId::WorldFlowers);
    ASSERT_TRUE(driver->runUntil([] { return WorldFlowerBoard::ifVisible() != nullptr; }));
    ASSERT_TRUE(waitForUnlock());
    pushBoard(true, {{.playerId = 90001, .nickname = "花魁", .rank = 0, .flowers = 30},
                     {.playerId = 90002, .nickname = "无花", .rank = -1, .flowers = 0}});
    // Two rows were pushed and two are shown, but not the same two: the one with rank -1 and 0
    // flowers is dropped, and the player, who is not in the pushed list, is put in front.
    EXPECT_EQ(names(*world().getScroll()), (std::vector<std::string>{user().name, "花魁"}))
        << "the player first, and nobody without flowers";
    EXPECT_TRUE(driver->showsText(text("baimingzhihou")));
    driver->screenshot("flowers/day");

    driver->tap(world().tab(WorldFlowerBoardPanel::Week));
    driver->runFor(0.5f);
    EXPECT_EQ(world().getSelectedPanel(), WorldFlowerBoardPanel::Week);
    // What redraws the board is the list that came last, not the chosen tab.
    pushBoard(true, {{.playerId = 90004, .nickname = "日冠", .rank = 0, .flowers = 5}});
    EXPECT_EQ(names(*world().getScroll()), (std::vector<std::string>{user().name, "日冠"}))
        << "a day list under the week tab redraws the board with it";
    pushBoard(false, {{.playerId = 90003, .nickname = "周冠", .rank = 0, .flowers = 99}});
    EXPECT_EQ(names(*world().getScroll()), (std::vector<std::string>{user().name, "周冠"}));

    // The player's own row gives no flowers; another's does.
    const auto rows = world().getScroll()->rows();
    // Guards the indexing below. The row pointers serve until the drag, with no push in between;
    // after the next push the rows are fetched anew.
    ASSERT_EQ(rows.size(), 2u);
    driver->tap(rows[0]);
    driver->runFor(0.3f);
    EXPECT_EQ(world().getSelectedId(), user().userId);
    EXPECT_FALSE(world().giveFlowersButton()->isEnabled());
    ASSERT_NE(world().giveFlowersButton()->getDisabledImage(), nullptr);
    EXPECT_TRUE(world().giveFlowersButton()->getDisabledImage()->isVisible())
        << "a disabled button shows its grey copy";
    driver->tap(rows[1]);
    driver->runFor(0.3f);
    EXPECT_EQ(world().getSelectedId(), 90003);
    EXPECT_TRUE(world().giveFlowersButton()->isEnabled());
    driver->screenshot("flowers/week-selected");
    // The drag starts on the player's own row while 90003 is selected, so taking it for a tap
    // would change the selected id and be noticed.
    const Point own = rows[0]->getWorldBounds().center();
    driver->drag(own, own + Point{0, 20});
    driver->runFor(0.5f);
    EXPECT_EQ(world().getSelectedId(), 90003) << "a drag selects nothing";

    // The friends' ranking, and back.
    ASSERT_TRUE(tapKey("haoyoupaiming"));
    ASSERT_TRUE(driver->runUntil([] { return FriendFlowerBoard::ifVisible() != nullptr; }));
    driver->runFor(0.5f);
    const FriendFlowerBoard& board = *FriendFlowerBoard::getSingletonPtr();
    EXPECT_EQ(names(*board.getScroll()).front(), user().name);
    EXPECT_FALSE(board.chatButton()->isEnabled());
    ASSERT_NE(board.chatButton()->getDisabledImage(), nullptr);
    EXPECT_TRUE(board.chatButton()->getDisabledImage()->isVisible());
    driver->screenshot("flowers/friends");
    driver->tapPicture("t_guanbi_001.png");
    // Closing the friends' ranking leads back to the world board. The push that follows sends the
    // kind of list that fits the tab selected now, so nothing depends on which tab the board came
    // back with.
    ASSERT_TRUE(driver->runUntil([] { return WorldFlowerBoard::ifVisible() != nullptr; }));

    // Flowers for the selected player are given in the friends' dialog, over the board.
    pushBoard(world().getSelectedPanel() == WorldFlowerBoardPanel::Day,
              {{.playerId = 90003, .nickname = "周冠", .rank = 0, .flowers = 99}});
    // Index 1 is again the pushed player, since the player's own row takes index 0.
    const auto again = world().getScroll()->rows();
    ASSERT_GE(again.size(), 2u);
    driver->tap(again[1]);
    driver->runFor(0.3f);
    // With the player's own row selected the button would be disabled and the tap on it would open
    // nothing.
    ASSERT_NE(world().getSelectedId(), user().userId);
    driver->tap(world().giveFlowersButton()->getWorldBounds().center());
    driver->runFor(0.5f);
    // The dialog is looked for among the board's direct children and known by its type.
    EXPECT_TRUE(std::ranges::any_of(world().getChildren(), [](const Ref<Node>& child) {
        return dynamic_cast<const GiveFlowerDialog*>(child.get()) != nullptr;
    }));
}

} // namespace
} // namespace wuxia::test
