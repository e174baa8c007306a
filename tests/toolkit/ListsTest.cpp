/*
 * Drives list views with rows, pages and a scroll bar through taps, drags and reloads, and checks
 * what is shown, which events arrive and in which order. Cells write their events into a list that
 * the fixture holds, so a test can compare the whole sequence. Rows count from the top of the view
 * while stage y grows upwards: with a view from y 100 to 400, row 0 lies at 300 to 400. Vertical
 * offsets are negative at the top of a long list and reach 0 at its bottom.
 */
#include "engine/draw/Renderer.h"
#include "tests/toolkit/ViewFixture.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logs each callback with the index the cell has at that moment, so a recycled cell still names
// the row it is leaving. The log belongs to the caller and must outlive the callbacks.
class ReportingCell : public CTableViewCell {
public:
    explicit ReportingCell(std::vector<std::string>& events) : m_events(events) {}

    void onSelectViewCell() override { report("select"); }
    void onTouchViewCell() override { report("touch"); }
    void onLostTouchViewCell() override { report("lose"); }
    void onTableViewRecycle() override { report("recycle"); }

private:
    void report(std::string_view what) { m_events.push_back(fmt::format("{} {}", what, getIndex())); }

    std::vector<std::string>& m_events;
};

class Lists : public ViewFixture {
protected:
    /// Three rows in view, from y = 100 to 400.
    CTableViewLayer* rows(int count)
    {
        // The tap callback writes to the same log as the cells, which makes their relative order
        // visible.
        return stage->add(listView({.view = {300, 300},
                                    .cell = {300, 100},
                                    .count = count,
                                    .makeCell = [this] { return create<ReportingCell>(events); },
                                    .onTap = [this](int index) { events.push_back(fmt::format("tap {}", index)); }}),
                          {.at = {100, 100}});
    }

    CTableViewLayer* pages(int count)
    {
        return stage->add(listView({.view = {300, 200}, .cell = {300, 200}, .count = count, .paged = true}),
                          {.at = {100, 100}});
    }

    std::vector<std::string> events;
};

TEST_F(Lists, ATapSelectsItsRowAndADragDoesNot)
{
    CTableViewLayer* list = rows(10);
    // y 250 is in row 1. The touch is given up before the selection is reported, and the list's
    // own callback comes last.
    driver.tap({200, 250});
    EXPECT_THAT(events, ElementsAre("touch 1", "lose 1", "select 1", "tap 1"));

    events.clear();
    // The drag starts in row 2, which loses its touch without being selected. Moving up by 150
    // pushes row 0 out entirely. The centres of rows 1 and 4, where their numbers stand, come to
    // lie right on the edges of the view, so just 2 and 3 are required.
    dragSlowly({200, 150}, {0, 150});
    EXPECT_THAT(events, ElementsAre("touch 2", "lose 2", "recycle 0"));
    EXPECT_THAT(driver.visibleTexts(), testing::IsSupersetOf({"2", "3"}));

    events.clear();
    // The log is cleared before the reload, so the check covers the reload too: neither it nor a
    // tap on a hidden stage may report anything.
    list->reloadTableView(false, true);
    stage->setVisible(false);
    driver.tap({200, 250});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Lists, ReloadsKeepThePlaceWithinTheNewContent)
{
    CTableViewLayer* list = rows(0);
    EXPECT_TRUE(list->SetTableViewCellNum(10, true));
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("0", "1", "2"));
    // A bare row numbers itself in the system font, in its middle.
    const auto* number = list->cellAtIndex(0)->findChild<Label>(114);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->getStyle().font, "Helvetica");
    EXPECT_EQ(number->getFontSize(), 30);
    EXPECT_EQ(number->getPosition(), (Point{150, 50}));

    // Brings row 4 to the top. Setting the same count again then reports false, and the reload
    // keeps rows 4 to 6 in view.
    list->scrollToCell(4);
    EXPECT_FALSE(list->SetTableViewCellNum(10, false));
    list->reloadTableView(false, true);
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("4", "5", "6"));

    const Point offset = list->getTableView()->getContentOffset();
    // The new row raises the count, but the offset must stay exactly as it was.
    list->AddTableViewCell(0);
    EXPECT_EQ(list->getCellCount(), 11);
    EXPECT_EQ(list->getTableView()->getContentOffset(), offset);

    // Two rows take 200 of the 300 points, so the old offset no longer fits. The rows are set
    // against the top of the view, at 400.
    list->refresh(2);
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("0", "1"));
    EXPECT_EQ(list->cellAtIndex(0)->getWorldBounds().maxY(), 400);
}

TEST_F(Lists, AButtonInARowFiresOnATapButLeavesDragsToTheList)
{
    std::vector<std::string> names{"a", "b", "c", "d", "e", "f"};
    // Declared before the list exists so that fill can refer to it. It is read when a button is
    // tapped, after the assignment below.
    CTableViewLayer* list = nullptr;
    const auto fill = [&](Node& cell, int index) {
        // The index is copied because the parameter is gone by the time of the tap; names and list
        // are shared with the test and outlive the buttons' use of them.
        const auto rename = [&, index] {
            names[index] += "!";
            list->refresh(6);
        };
        cell.add(create<ScrollMenu>(1))
            ->add(tapArea({200, 80}, rename), {.at = centerOf(&cell)})
            ->add(label(names[index], 20), {.at = {100, 40}});
    };
    list = stage->add(listView({.view = {300, 300}, .cell = {300, 100}, .count = 6, .swallows = false, .fill = fill}),
                      {.at = {100, 100}});

    driver.tapText("b");
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("a", "b!", "c"));

    // Neither a move of 4 points nor one of 20 counts as a tap. The check of the names further
    // down covers both, along with the two taps before it.
    driver.drag({250, 250}, {250, 254}, 1);
    driver.drag({250, 250}, {250, 270}, 20);
    driver.runFor(1);
    // The distance is the target less the current offset, whatever the earlier drags left behind.
    // Six rows in a view of 300 start at -300, so the target is -170, with the content raised by
    // 130.
    dragSlowly({250, 150},
               {0, list->getTableView()->minContainerOffset().y + 130 - list->getTableView()->getContentOffset().y});
    // Row 1 shows its lower 70 points, and row 4 its upper 30, which leave its centre out of view.
    driver.tap({250, 105});
    // Row 1's button now spans y 340 to 420, so 410 is on the button but above the view. At 390
    // the tap is inside the view, and the button's centre at 380 is too, so it fires.
    driver.tap({250, 410});
    EXPECT_THAT(names, ElementsAre("a", "b!", "c", "d", "e", "f"));
    driver.tap({250, 390});
    EXPECT_EQ(names[1], "b!!");
}

TEST_F(Lists, TenThousandRowsHoldOnlyTheCellsInViewAndDrawInFewCalls)
{
    std::vector<WeakRef<Node>> cells;
    const auto fill = [&](Node& cell, int index) {
        // Counts the different cells ever filled. The weak reference to a destroyed cell no longer
        // matches, so a new cell at the same address is counted as new.
        if (std::ranges::count(cells, &cell, &WeakRef<Node>::get) == 0)
            cells.emplace_back(&cell);
        cell.add(nineSlice("t_zhutikuang_002.png", {590, 38}), {.at = centerOf(&cell)});
        cell.add(sprite("zhujiemian_hongdian_001.png"), {.at = {30, 20}});
        cell.add(label(fmt::format("第{}位侠客", index), 20), {.at = {60, 20}, .anchor = kLeft});
    };
    auto* list = stage->add(listView({.view = {600, 560}, .cell = {600, 40}, .count = 10'000, .fill = fill}));
    stage->add(create<ScrollBar>(Point{610, 560}, 560))->follow(list->getTableView());

    list->scrollToCell(5000);
    driver.drag({300, 50}, {300, 500}, 5);
    // The list is still coasting, so the limit is tested on moving frames with cells being reused.
    // The lower bound keeps a frame that drew nothing from passing.
    for (int look = 0; look < 10; ++look) {
        driver.step(3);
        driver.capture();
        EXPECT_THAT(director().getRenderer().drawCalls(), testing::AllOf(testing::Gt(0), testing::Le(20)));
    }
    // The drag of 450 points covers about 11 rows of 40, so an index beyond 5020 proves that the
    // list ran on after the release.
    EXPECT_GT(list->getTableView()->getUsedCells().front()->getTableIndex(), 5020);
    // 560 / 40 = 14 rows fill the view, and one more is needed while two are cut at the edges.
    EXPECT_LE(cells.size(), 15u);
}

TEST_F(Lists, PagesTurnOneAtATimeAndStopAtTheEnds)
{
    CTableViewPage* table = pages(3)->getPageView();
    // Each step starts from the page the last one left, so their order matters. With a flip
    // distance of 100, a drag of 60 stays on page 1 and one of 120 turns to page 2. The next drag
    // finds no further page. The page index is read before the slide ends, the offset after it.
    const struct {
        float drag;
        float flipDistance;
        int page;
    } steps[] = {{40, 0, 0}, {-20, 0, 1}, {-60, 100, 1}, {-120, 100, 2}, {-120, 0, 2}, {20, 0, 1}};
    for (const auto& [drag, flipDistance, page] : steps) {
        table->SetScrollOffset(flipDistance);
        dragSlowly({250, 200}, {drag, 0});
        EXPECT_EQ(table->GetPageIndex(), page);
        driver.runFor(0.3f);
        EXPECT_EQ(table->getContentOffset(), Point(-300 * page, 0));
    }
}

TEST_F(Lists, AReloadInMidSlideStillEndsOnAPageThatExists)
{
    CTableViewLayer* list = pages(4);
    list->getPageView()->SetPageIndex(3, true);
    driver.step(2);
    // Two frames into the slide, the reload must show the target page at once.
    list->getPageView()->reloadDataRevert();
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("3"));

    // Page 3 no longer exists among two, so the list falls back to the last one, page 1. The plain
    // reload below returns to page 0 instead.
    list->SetTableViewCellNum(2, true);
    EXPECT_EQ(list->getPageView()->GetPageIndex(), 1);
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("1"));

    list->getPageView()->reloadData();
    EXPECT_EQ(list->getPageView()->GetPageIndex(), 0);
}

TEST_F(Lists, TheScrollBarFollowsShrinksPastAnEndAndFades)
{
    CTableViewLayer* list = rows(12);
    auto* bar = stage->add(create<ScrollBar>(Point{410, 400}, 300));
    bar->follow(list->getTableView());
    const Node* thumb = bar->getThumb();
    // The bar hangs from y 400 and is 300 long. Of 1200 points of rows 300 are in view, so the
    // thumb is 300 * 300 / 1200 = 75 long.
    EXPECT_EQ(thumb->getBounds().maxY(), 400);
    EXPECT_EQ(thumb->getHeight(), 75);

    // 40 points past the bottom end. The thumb stays at the lower end and shrinks by 40 * 300 /
    // 1200 = 10, to 65.
    list->getTableView()->setContentOffset({0, 40});
    EXPECT_EQ(thumb->getBounds().y, 100);
    EXPECT_EQ(thumb->getHeight(), 65);

    driver.runFor(0.45f);
    EXPECT_EQ(thumb->getOpacity(), 255);
    driver.runFor(0.65f);
    EXPECT_EQ(thumb->getOpacity(), 0);

    list->refresh(2);
    EXPECT_FALSE(thumb->isVisible());
    // The list must outlive its bar: the refresh after the removal has no expectation and only has
    // to run without reaching for the bar that is gone.
    bar->removeFromParent();
    list->refresh(12);
}

} // namespace
} // namespace wuxia::test
