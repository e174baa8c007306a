/*
 * Drives a scrolling view and a table with simulated fingers and frames, then checks offsets,
 * visible cells and delegate events. A finger put down by dragThrough() stays down until lift(),
 * so tests can change things in mid-drag. The vertical offset runs from view height minus content
 * height, where the top shows, up to 0, where the bottom shows.
 */
#include "engine/ui/TableCore.h"
#include "tests/engine/Stage.h"

namespace wuxia::test {
namespace {

class ScrollStage : public Stage {
protected:
    /// The finger comes down at (50, 100) and visits these heights.
    void dragThrough(std::initializer_list<float> heights)
    {
        touches.begin(0, {50, 100});
        for (const float y : heights)
            touches.move(0, {50, y});
    }
    void lift() { touches.end(0, {50, 100}); }
};

class ScrollCoreTest : public ScrollStage {
protected:
    ScrollCoreTest()
    {
        view->setDirection(ScrollDirection::Vertical);
        view->setContentSize({200, 1000});
        // The offset ranges from 200 - 1000 = -800 to 0, so -400 leaves room both ways.
        view->setContentOffset({0, -400});
    }
    float offset() const { return view->getContentOffset().y; }

    ScrollCore* view = scene->addChild(create<ScrollCore>(Size{200, 200}));
};

TEST_F(ScrollCoreTest, ADragStartsAtSevenPointsAndGlidesOnAfterTheRelease)
{
    dragThrough({106});
    EXPECT_FALSE(view->isTouchMoved());
    lift();
    // The move to 107 just starts the drag; the 10 points after it are what count, from -400 to
    // -390.
    dragThrough({107, 117});
    EXPECT_EQ(offset(), -390);
    lift();
    step(2);
    // The glide repeats the last move's 10 points and keeps 0.95 of them per frame. At that rate
    // it covers at most 10 / 0.05 = 200 points, so it ends by slowing down, not by reaching the
    // end of the content.
    EXPECT_FLOAT_EQ(offset(), -390 + 10 + 9.5f);
    step(60);
    EXPECT_FALSE(view->isScrollingByItself());
}

TEST_F(ScrollCoreTest, ContentPastAnEndAlwaysComesBack)
{
    const std::vector<std::function<void()>> interruptions = {
        [] {},
        [&] {
            tap({50, 50});
        },
        [&] {
            // An offset set by code stays put when the view is at rest, but here it must not
            // cancel the return that is under way.
            step(2), view->setContentOffset({0, -800}), view->setContentOffset({0, 30});
        },
    };
    for (const auto& interrupt : interruptions) {
        view->setContentOffset({0, 0});
        dragThrough({110, 150});
        lift();
        interrupt();
        EXPECT_GT(offset(), 0);
        step(20);
        EXPECT_EQ(offset(), 0);
    }
}

TEST_F(ScrollCoreTest, WithoutBounceADragStopsAtTheEnd)
{
    view->setBounceable(false);
    view->setContentOffset({0, -10});
    dragThrough({110, 190});
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollCoreTest, OffsetsSetByCodeAreNotClampedAndAnimationsLandExactly)
{
    view->setContentOffset({0, 77});
    tap({50, 50});
    step(20);
    EXPECT_EQ(offset(), 77);
    view->setContentOffsetInDuration({0, -123.4}, 0.11f, noting("arrived"));
    // 0.11 s is 4.4 frames, so the fifth one passes the end and must land on the target itself.
    step(5);
    EXPECT_EQ(offset(), -123.4f);
    EXPECT_EQ(events(), "arrived");
}

TEST_F(ScrollCoreTest, ATouchThatEndsWhileTheViewIsHiddenIsForgotten)
{
    dragThrough({120});
    view->setVisible(false);
    lift();
    view->setVisible(true);
    // If the first drag were still running, the 20 points up to 120 would count as well and lead
    // to -370.
    dragThrough({120, 130});
    EXPECT_EQ(offset(), -390);
}

// Acts as both source and delegate of its table. Cell 0 is 100 points high and the others 50, so a
// view of 200 starts with cells 0, 1 and 2. Members that the source reads belong before `table`,
// which is created with `this` already in hand.
class TableCoreTest : public ScrollStage, public TableSource, public TableDelegate {
protected:
    TableCoreTest()
    {
        table->setDelegate(this);
        table->setVerticalFillOrder(FillOrder::TopDown);
        table->reloadData();
    }

    int numberOfCellsInTableView(TableCore&) override { return count; }
    Size tableCellSizeForIndex(TableCore&, int index) override { return {200, index == 0 ? 100 : 50}; }
    TableCell* tableCellAtIndex(TableCore& view, int) override
    {
        TableCell* cell = view.dequeueCell();
        cellsMade += !cell;
        return cell ? cell : create<TableCell>();
    }
    void tableCellHighlight(TableCore&, TableCell& cell) override { note(fmt::format("down{}", cell.getTableIndex())); }
    void tableCellUnhighlight(TableCore&, TableCell&) override { note("up"); }
    void tableCellTouched(TableCore&, TableCell& cell) override
    {
        note(fmt::format("touched{}", cell.getTableIndex()));
        if (whenTouched)
            whenTouched();
    }

    std::vector<int> indices() const
    {
        std::vector<int> shown;
        for (const TableCell* cell : table->getUsedCells())
            shown.push_back(cell->getTableIndex());
        return shown;
    }

    int count = 1000;
    int cellsMade = 0;
    std::function<void()> whenTouched;
    TableCore* table = scene->addChild(create<TableCore>(this, Size{200, 200}));
};

TEST_F(TableCoreTest, OnlyTheCellsInViewExistAndTheyAreReused)
{
    EXPECT_EQ(indices(), (std::vector{0, 1, 2}));
    EXPECT_EQ(table->cellAtIndex(1)->getWorldPosition(), Point(0, 50));
    for (float y = table->getContentOffset().y; y < 0; y += 30)
        table->setContentOffset({0, y});
    table->setContentOffset({});
    EXPECT_EQ(indices(), (std::vector{996, 997, 998, 999}));
    EXPECT_EQ(table->getContainer()->getChildren().size(), 4u);
    // A window of 200 points touches at most five cells of 50, so five cells serve the whole list.
    EXPECT_EQ(cellsMade, 5);
}

TEST_F(TableCoreTest, AShortListHangsFromTheTopAndAnEmptyOneAsksForNothing)
{
    table->setContentOffset({});
    count = 1;
    table->reloadData();
    EXPECT_EQ(table->cellAtIndex(0)->getWorldPosition(), Point(0, 100));
    count = 0;
    table->reloadData();
    tap({50, 150});
    EXPECT_TRUE(indices().empty());
    EXPECT_EQ(events(), "");
}

TEST_F(TableCoreTest, HorizontalCellsRunFromTheLeft)
{
    table->setDirection(ScrollDirection::Horizontal);
    table->reloadData();
    table->setContentOffset({-250, 0});
    // The view spans 250 to 450 over cells 200 wide; x 160 then means 410, which is in cell 2.
    EXPECT_EQ(indices(), (std::vector{1, 2}));
    tap({160, 160});
    EXPECT_EQ(events(), "down2 up touched2");
}

TEST_F(TableCoreTest, ADragAReleaseOutsideOrAReloadSelectsNothing)
{
    // The finger comes down on the border of cells 0 and 1, which counts as cell 1.
    dragThrough({120});
    lift();
    touches.begin(0, {199, 10});
    // Four points are too few for a drag; what calls the choice off is that 203 lies outside the
    // 200-point width.
    touches.end(0, {203, 10});
    touches.begin(0, {50, 150});
    table->reloadData();
    lift();
    EXPECT_EQ(events(), "down1 up down2 up down0 up");
}

TEST_F(TableCoreTest, ACellsCallbackMayRemoveTheTable)
{
    step();
    const WeakRef<TableCore> watched = table;
    whenTouched = [&] { table->removeFromParent(); };
    tap({50, 150});
    // No frame has passed since the tap, so the table has to go as soon as the touch is handled.
    // The fixture's `table` dangles from here on.
    EXPECT_FALSE(watched);
}

} // namespace
} // namespace wuxia::test
