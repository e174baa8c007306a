/*
 * Checks where an arc of cells stands while it is touched, dragged, extended and shortened. The
 * expected numbers follow from cells 128 wide in a view 960 wide: a short row is centred, a long
 * one starts at the left edge. Adding and removing run in stages, so the tests look at the places
 * both at once and after runFor.
 */
#include "tests/toolkit/ViewFixture.h"
#include "toolkit/views/ArcTableViewLayer.h"

namespace wuxia::test {
namespace {

// Records the indexes of the tapped cells, and gives places relative to the layer, which stands
// 100 above the bottom.
class Picker : public ArcTableViewLayer {
public:
    explicit Picker(int count) { init({0, 100}, count, ArcTableViewType::Valley); }

    void tableCellTouched(TableCore& /*table*/, TableCell& cell) override { tapped.push_back(cell.getTableIndex()); }
    TableCell* cell(int index) const { return getTableView()->cellAtIndex(index); }
    Point place(int index) const { return cell(index)->getWorldPosition() - Point{0, 100}; }

    std::vector<int> tapped;
};

using Carousel = ViewFixture;

// Three cells take 384, which leaves (960 - 384) / 2 = 288 on the left.
TEST_F(Carousel, CentresAFewCellsOnTheArcAndTakesTouchesOnlyOnThem)
{
    auto* picker = stage->add(create<Picker>(3));
    EXPECT_EQ(picker->place(1), Point(416, 0));
    EXPECT_EQ(picker->place(0).x, 288);
    EXPECT_NEAR(picker->place(0).y, 7.47, 0.01);

    driver.tap({600, 150});
    // Cell 0 is raised to about 107.5 on the screen, so a tap at y 103 passes below it. The drag
    // after it begins left of the cells and moves nothing.
    driver.tap({300, 103});
    driver.drag({100, 150}, {300, 150});
    EXPECT_EQ(picker->tapped, std::vector{2});
    EXPECT_EQ(picker->place(0).x, 288);
}

TEST_F(Carousel, TheArcFollowsADragWhichGlidesOnOnlyWhenReleasedInside)
{
    auto* picker = stage->add(create<Picker>(20));
    EXPECT_EQ(picker->place(0).x, 0);

    driver.touchDown({500, 150});
    for (const Point point : {Point{490, 150}, Point{394, 150}, Point{380, 400}})
        driver.touchMove(point);
    driver.touchUp({380, 400});
    driver.runFor(1);
    // Cell 4 began at 4 x 128 = 512, so the strip moved by 96, the step from 490 to 394. The first
    // 10 and the step out of the view add nothing, and no glide follows.
    EXPECT_EQ(picker->place(4), Point(416, 0));

    // Released inside, the strip is still gliding when the next line asks for a new cell, so the
    // request is refused and the count stays.
    driver.drag({500, 150}, {400, 150}, 4);
    EXPECT_FALSE(picker->addArcTableView(0));
    EXPECT_TRUE(log.contains("addArcTableView false:isScrolled"));
    EXPECT_EQ(picker->getCellCount(), 20);
    EXPECT_TRUE(picker->tapped.empty());
}

TEST_F(Carousel, NeighboursMakeRoomBeforeANewCellShowsAndCloseUpAfterARemoval)
{
    auto* picker = stage->add(create<Picker>(2));
    ASSERT_TRUE(picker->addArcTableView(1));
    // The new cell counts at once, so the old cell 1 is now cell 2. Both neighbours still stand
    // where a row of two stands, and move outwards to 288 and 544 to open the gap.
    EXPECT_EQ(picker->place(0).x, 352);
    EXPECT_EQ(picker->place(2).x, 480);
    EXPECT_FALSE(picker->cell(1)->isVisible());
    // While the gap opens, a removal is refused and taps are ignored.
    EXPECT_FALSE(picker->removeArcTableView(0));
    driver.tap({380, 150});
    EXPECT_TRUE(picker->tapped.empty());

    driver.runFor(0.25f);
    EXPECT_EQ(picker->place(0).x, 288);
    EXPECT_EQ(picker->place(2).x, 544);
    EXPECT_TRUE(picker->cell(1)->isVisible());

    ASSERT_TRUE(picker->removeArcTableView(1));
    // The gap is still open right after the removal, with the last cell renumbered from 2 to 1.
    EXPECT_EQ(picker->place(0).x, 288);
    EXPECT_EQ(picker->place(1).x, 544);
    driver.runFor(0.3f);
    EXPECT_EQ(picker->place(1).x, 480);
}

TEST_F(Carousel, ALongStripSlidesToTheNewCellFirst)
{
    auto* picker = stage->add(create<Picker>(12));
    ASSERT_TRUE(picker->addArcTableView(8));
    EXPECT_FALSE(log.contains("stoppedAnimatedScroll"));
    driver.runFor(0.3f);
    // At this offset cell 8 stands at 8 x 128 - 640 = 384, inside the view. It stays hidden until
    // its neighbours have made room, a second stage that the next runFor covers.
    EXPECT_EQ(picker->getTableView()->getContentOffset().x, -5 * 128);
    EXPECT_TRUE(log.contains("stoppedAnimatedScroll"));
    EXPECT_FALSE(picker->cell(8)->isVisible());
    EXPECT_TRUE(picker->isBusy());
    driver.runFor(0.5f);
    EXPECT_TRUE(picker->cell(8)->isVisible());
    EXPECT_EQ(picker->place(9).x - picker->place(8).x, 128);
}

TEST_F(Carousel, EmptiesAndFillsAgain)
{
    auto* picker = stage->add(create<Picker>(1));
    EXPECT_TRUE(picker->removeArcTableView(0));
    // Without cells, the layer keeps no children at all, and adding a cell has to build them anew.
    EXPECT_TRUE(picker->getChildren().empty());
    EXPECT_FALSE(picker->removeArcTableView(0));
    EXPECT_TRUE(picker->addArcTableView(0));
    EXPECT_EQ(picker->place(0), Point(416, 0));
}

} // namespace
} // namespace wuxia::test
