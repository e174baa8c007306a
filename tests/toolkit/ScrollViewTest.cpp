/*
 * Checks scroll views for colour cascades, snapping to cells and pages, and hiding of content, and
 * an icon grid for taps and drags. Offsets are zero or negative within the content: a window of
 * 400 on 1070 points runs from 0 at its start to -670 at its end. The drag tests set an offset,
 * move a finger, give the view time to settle and compare where it rests.
 */
#include "tests/toolkit/ViewFixture.h"
#include "toolkit/views/IconGridView.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollViewEx.h"

namespace wuxia::test {
namespace {

class ScrollViews : public ViewFixture {
protected:
    /// A window of 400 points on 1070.
    ScrollView* strip()
    {
        auto* view = stage->add(create<ScrollView>(Size{400, 200}, ScrollDirection::Horizontal));
        view->setContentSize({1070, 200});
        return view;
    }
};

TEST_F(ScrollViews, PassColourAndOpacityOnOnlyWhereTheCascadesAreOn)
{
    auto* view = stage->add(create<ScrollViewEx>());
    EXPECT_EQ(view->getViewSize(), Size(200, 200));
    Node* container = view->getContainer();
    Node* content = container->add(group());
    content->setColor({200, 200, 200});
    content->setOpacity(200);
    // The stage's dark colour and low opacity must not reach the view, whose displayed values stay
    // its own.
    stage->setColor({10, 10, 10});
    stage->setOpacity(10);
    view->setColor({200, 100, 50});
    view->setOpacity(200);

    const auto looks = [](const Node* node) {
        return std::pair(node->getDisplayedColor(), node->getDisplayedOpacity());
    };
    EXPECT_EQ(looks(view), std::pair(Color{200, 100, 50}, std::uint8_t{200}));
    EXPECT_EQ(looks(container), std::pair(kWhite, std::uint8_t{255}));

    // Takes effect on the container at once, without setting the colour again. The content keeps
    // its own look, because the container does not pass anything on yet.
    view->setCascadeColorEnabled(true);
    view->setCascadeOpacityEnabled(true);
    EXPECT_EQ(looks(container), std::pair(Color{200, 100, 50}, std::uint8_t{200}));
    EXPECT_EQ(looks(content), std::pair(Color{200, 200, 200}, std::uint8_t{200}));

    container->setCascadeColorEnabled(true);
    container->setCascadeOpacityEnabled(true);
    // Components multiply and are cut to whole numbers: 200 * 200 / 255 = 156.9 gives 156, 100 *
    // 200 / 255 gives 78, and 50 * 200 / 255 gives 39.
    EXPECT_EQ(looks(content), std::pair(Color{156, 78, 39}, std::uint8_t{156})) << "truncated";
}

TEST_F(ScrollViews, SettleOnTheNearestCellWithinTheContent)
{
    // Exactly halfway between two cells, the one further along the content wins.
    EXPECT_EQ(nearestBoundary(-150, 100), -200);

    ScrollView* view = strip();
    view->setAutoAdapt(true, 100);
    const struct {
        float from, drag, rest;
    } cases[] = {{0, -130, -100}, {0, -170, -200}, {-500, -160, -670}, {-100, 120, 0}};
    // The offset after the drag picks the cell: -130 goes to -100 and -170 to -200. From -500 the
    // drag ends at -660, whose nearest cell at -700 is past the end, so the view rests at -670.
    // The last drag ends at 20, before the start, and returns to 0.
    for (const auto& [from, drag, rest] : cases) {
        view->setContentOffset({from, 0});
        dragSlowly({200, 100}, {drag, 0});
        driver.runFor(2);
        EXPECT_EQ(view->getContentOffset().x, rest) << drag;
    }
}

TEST_F(ScrollViews, AFlingTurnsOnlyOnePageAndAShortDragNone)
{
    ScrollView* view = strip();
    view->setPageAdapt(true, 200);
    view->setAdaptSpeed(20);
    view->setMinAdaptSpeed(16);

    // 380 points are almost two pages of 200, but one fling may turn only one. The slow drag of 60
    // afterwards is too short and springs back to the same page.
    driver.drag({390, 100}, {10, 100}, 4);
    driver.runFor(2);
    EXPECT_EQ(view->getContentOffset().x, -200);

    dragSlowly({200, 100}, {-60, 0});
    driver.runFor(2);
    EXPECT_EQ(view->getContentOffset().x, -200);
}

TEST_F(ScrollViews, ATouchStopsASnapWhereItIs)
{
    ScrollView* view = strip();
    view->setAutoAdapt(true, 100);
    view->setAdaptToCellNum(3, true, 10);
    // Seven frames into the slide towards cell 3 the view is still short of the first cell at
    // -100. While the finger is down it must stay between cells and not finish the snap.
    driver.step(7);
    driver.touchDown({200, 100});
    const float caught = view->getContentOffset().x;
    driver.runFor(1);
    EXPECT_LT(caught, 0);
    EXPECT_GT(caught, -100);
    EXPECT_EQ(view->getContentOffset().x, caught);
}

TEST_F(ScrollViews, ACellSnapStepsSixtyTimesASecondWhateverTheFrameRate)
{
    const float usual = director().getFrameInterval();
    director().setFrameInterval(1.f / 120);
    ScrollView* view = strip();
    view->setAutoAdapt(true, 100);
    view->setAdaptToCellNum(3, true, 10);
    // Twelve frames at 120 a second last 0.1 seconds, which is six steps of 10 points, hence -60.
    // The tolerance allows one step either way.
    driver.step(12);
    // Put back before the check, since the director is shared and later tests rely on the usual
    // interval.
    director().setFrameInterval(usual);
    EXPECT_NEAR(view->getContentOffset().x, -60, 10);
}

TEST_F(ScrollViews, KeepHidingWhatIsOutOfViewAfterASnap)
{
    auto* view = stage->add(create<ScrollView>(Size{200, 200}, ScrollDirection::Vertical));
    std::vector<Node*> rows(10);
    std::ranges::generate(rows, [] { return group({200, 100}); });
    view->setRows(rows);
    // Ten rows of 100 make the content 1000 high with row 0 at 900 to 1000, so the button at 950
    // lies in row 0's place and must be hidden and shown along with it.
    MenuItem* topButton = view->addChild(create<ScrollMenu>())->add(tapArea({50, 50}, {}), {.at = {100, 950}});
    view->setIsHideInvisibleNodes(true);
    view->setAutoAdapt(true, 100);
    driver.step();
    EXPECT_EQ(ScrollView::getVScrollViewState(view), ScrollState::AtStart);
    EXPECT_TRUE(rows[0]->isVisible() && topButton->isShown());
    EXPECT_FALSE(rows[9]->isVisible());

    // From the top at -800 the drag leads to -690, which snaps to -700. Row 0 is then just out of
    // view.
    dragSlowly({100, 20}, {0, 110});
    driver.runFor(1);
    EXPECT_EQ(view->getContentOffset().y, -700);
    EXPECT_EQ(ScrollView::getVScrollViewState(view), ScrollState::Between);

    // Offset 0 is the bottom of the content, so this shows the last rows. The content is no wider
    // than the view, which is why the horizontal state is Fits.
    view->setContentOffset({});
    driver.step();
    EXPECT_EQ(ScrollView::getVScrollViewState(view), ScrollState::AtEnd);
    EXPECT_EQ(ScrollView::getHScrollViewState(view), ScrollState::Fits);
    EXPECT_FALSE(rows[0]->isVisible() || topButton->isShown());
    EXPECT_TRUE(rows[9]->isVisible());
}

TEST_F(ScrollViews, TheIconGridFramesATappedIconAndScrollsOnADrag)
{
    const auto icons = [](int count) {
        std::vector<SGoodsIConShow> made;
        for (int index = 0; index < count; ++index)
            made.push_back({swatch({80, 80}), label("name", 20), index == 4});
        return made;
    };
    auto* grid = create<IconGridView>(3, Size{360, 240});
    std::vector<int> chosen;
    grid->setIcons(icons(7));
    grid->setSelectedCallback([&](int index) { chosen.push_back(index); });
    stage->add(grid);
    EXPECT_EQ(grid->getGoodsIconShow(6)->icon->getWorldBounds(), Rect(15, -70, 80, 80));
    EXPECT_EQ(grid->getGoodsIconShow(7), nullptr);

    // Icons are 80 wide and 120 apart, so icon 0 spans x 15 to 95 and icon 1 starts at 135. The
    // second tap, at 115, falls into the gap and chooses nothing. The third hits icon 4, and the
    // single frame has moved there.
    driver.tap({55, 200});
    driver.tap({115, 200});
    driver.tap({175, 85});
    EXPECT_EQ(driver.visiblePictures(), std::vector<std::string>{"t_xuanzekuang_002.png"});

    // Begins on icon 3 but scrolls, so no choice is added.
    dragSlowly({55, 85}, {0, 50});
    EXPECT_EQ(chosen, (std::vector{0, 4}));
    EXPECT_EQ(grid->getViewState(), IconGridView::ViewState::Between);

    // Fewer icons fit the view, so the earlier scroll must be undone and the first row stand at
    // the top again.
    grid->setIcons(icons(2));
    EXPECT_EQ(grid->getViewState(), IconGridView::ViewState::Fits);
    EXPECT_EQ(grid->getGoodsIconShow(0)->icon->getWorldBounds().maxY(), 240);
}

} // namespace
} // namespace wuxia::test
