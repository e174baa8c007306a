/*
 * Operates sliders, switches, a status bar, a drop-down list, touch areas and nine-slice frames by
 * simulated touches, and checks what they report. Small factory methods in the fixture build the
 * controls from plain swatches or pack pictures of known size, so touch points can be worked out
 * from a control's centre and width. Callbacks append to local lists, which show both the values
 * and how often a control reports. The last test puts the controls and the scrolling views on one
 * screen, saves a picture and samples a few pixels of it.
 */
#include "tests/toolkit/ViewFixture.h"
#include "toolkit/controls/CStatusSlider.h"
#include "toolkit/controls/ControlSliderEx.h"
#include "toolkit/controls/ControlSwitchEx.h"
#include "toolkit/controls/DropDownListEx.h"
#include "toolkit/controls/Scale9SpriteEx.h"
#include "toolkit/controls/TouchControl.h"
#include "toolkit/views/ArcTableViewLayer.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/IconGridView.h"
#include "toolkit/views/ScrollBar.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

constexpr Color kTrack{70, 60, 50};

class Controls : public ViewFixture {
protected:
    static ControlSliderEx* slider()
    {
        // A track of 200, a fill of the same length and a thumb 24 wide: one unit of value is 2
        // points of travel.
        return create<ControlSliderEx>(swatch({200, 20}, kTrack), swatch({200, 14}, kGainText), swatch({24, 30}));
    }
    static ControlSwitchEx* toggle()
    {
        // The parts are 120 wide and the thumb 40, which leaves the thumb 80 to travel.
        return create<ControlSwitchEx>(swatch({120, 30}, kTrack), swatch({120, 30}, kGainText),
                                       swatch({120, 30}, kLackText), swatch({40, 36}));
    }
    // A name stands before the numbers in the caption. An empty name leaves the numbers alone, and
    // no name means no caption.
    static CStatusSlider* bar(std::optional<std::string> name)
    {
        return create<CStatusSlider>("changSeneEffect/t_jindu_zhuanchang_01.png",
                                     "changSeneEffect/t_jindu_zhuanchang_02.png", std::move(name));
    }
    static DropDownListEx* dropDown()
    {
        return create<DropDownListEx>(std::vector<std::string>{"充值", "战斗", "其他"}, sprite("t_anniu_001.png"),
                                      nineSlice("t_zhutikuang_002.png", {130, 90}), 30.f);
    }
};

// The axes are judged apart: 10 across with 8 down is still a tap, 12 across or 11 up is not, and
// both far enough make it Free. The finger returns to its start before it lifts, so the type must
// come from the farthest point and not from the last.
TEST(TouchGesture, RemembersTheFarthestThatTheFingerWent)
{
    const std::pair<Point, EGestureType> cases[] = {{{10, -8}, EGestureType::Tap},
                                                    {{-12, 0}, EGestureType::Horizontal},
                                                    {{3, 11}, EGestureType::Vertical},
                                                    {{15, 11}, EGestureType::Free},
                                                    {{0, 0}, EGestureType::Tap}};
    // One gesture serves all the cases. The last, which does not move, is a tap only if touchBegan
    // clears the Free before it.
    TouchGesture gesture;
    for (const auto& [excursion, type] : cases) {
        gesture.touchBegan({50, 50});
        EXPECT_EQ(TouchGesture::isMovGesture(gesture.touchMove(Point{50, 50} + excursion)), type != EGestureType::Tap);
        EXPECT_EQ(gesture.touchEnded({50, 50}), type);
    }
}

TEST_F(Controls, ATouchControlLocksItsRectangleWhileShown)
{
    int below = 0;
    int released = 0;
    stage->add(create<TouchEffectLayer>())->setTouchEnabled(true);
    stage->add(menu(5))->add(tapArea({960, 576}, [&] { ++below; }), {.at = screenCenter()});
    // The rectangle is relative to the node, so on the screen it spans 210 to 310 both ways. A tap
    // at 205 misses it and reaches the menu below.
    auto* lock = stage->add(create<TouchControl>(Rect{10, 10, 100, 100}, [&] { ++released; }), {.at = {200, 200}});

    driver.tap({250, 250});
    // This touch begins inside and ends outside, so it adds no release, yet the menu does not get
    // it either.
    driver.drag({250, 250}, {500, 250});
    EXPECT_EQ(std::pair(released, below), std::pair(1, 0));
    driver.tap({205, 205});
    // Hidden, the control lets the same point through to the menu.
    lock->setVisible(false);
    driver.tap({250, 250});
    EXPECT_EQ(std::pair(released, below), std::pair(1, 2));
}

TEST_F(Controls, ATouchControlTakesANewPriorityOnlyWhenItRegistersAgain)
{
    int below = 0;
    stage->add(menu(5))->add(tapArea({960, 576}, [&] { ++below; }), {.at = screenCenter()});
    auto* lock = stage->add(create<TouchControl>(Rect{0, 0, 100, 100}), {.at = {200, 200}});

    // Lower numbers are asked first, so 10 would put the control behind the menu's 5. The change
    // has no effect on a control that is already registered.
    lock->setPriority(10);
    driver.tap({250, 250});
    EXPECT_EQ(below, 0) << "still asked before the menu";
    // Switching touch off and on registers the control again, now behind the menu.
    lock->setTouchEnabled(false);
    lock->setTouchEnabled(true);
    driver.tap({250, 250});
    EXPECT_EQ(below, 1);

    auto* later = create<TouchControl>(Rect{0, 0, 100, 100});
    // Set before the control is added, the priority holds from the first touch on, and the menu's
    // count stays at 1.
    later->setPriority(-1);
    stage->add(later, {.at = {200, 200}});
    driver.tap({250, 250});
    EXPECT_EQ(below, 1) << "set before it is added";
}

TEST_F(Controls, TheSliderTakesTapsAndSidewaysDragsOfItsThumb)
{
    // Centred on 200, the track runs from 100 to 300, and a touch at x means (x - 100) / 2.
    auto* volume = stage->add(slider(), {.at = {200, 200}});
    std::vector<float> changed;
    std::vector<float> changing;
    volume->setValueChangedCallback([&](float value) { changed.push_back(value); });
    volume->setValueChangingCallback([&](float value) { changing.push_back(value); });

    // The tap sets (250 - 100) / 2 = 75 and is reported as changed without a changing call.
    driver.tap({250, 200});
    // The thumb now stands at 250, so this drag starts beside it and is ignored. The next starts
    // on it but goes mostly upwards, and is ignored as well.
    driver.drag({120, 200}, {180, 200});
    driver.drag({250, 200}, {255, 300});
    // Two steps pass 200 and 150, giving 50 and 25 as changing values; the release reports 25 once
    // as changed. The last drag ends left of the track and is held at 0.
    driver.drag({250, 200}, {150, 200}, 2);
    driver.drag({150, 200}, {20, 200}, 1);
    EXPECT_THAT(changed, ElementsAre(FloatEq(75), FloatEq(25), 0));
    EXPECT_THAT(changing, ElementsAre(FloatEq(50), FloatEq(25), 0));
}

// The callback also runs when the value stays the same, as the run of four false reports shows.
TEST_F(Controls, TheSwitchTogglesOnATapAndSnapsToTheNearerSide)
{
    auto* reminder = stage->add(toggle(), {.at = {200, 200}});
    std::vector<bool> reported;
    reminder->setValueChangedCallback([&] { reported.push_back(reminder->getValue()); });

    driver.tap({160, 200});
    driver.tap({160, 200});
    // The switch's middle is at 200. Releases at 190 and 162 fall back to the left side, which is
    // false, and 210 goes over to true. A finger far above the switch still counts by its x.
    for (const Point release : {Point{190, 200}, Point{162, 260}, Point{210, 200}}) {
        // Gives the previous slide time to end before the thumb is dragged again.
        driver.runFor(0.3f);
        driver.drag({160, 200}, release);
    }
    EXPECT_THAT(reported, ElementsAre(false, false, false, false, true));
}

TEST_F(Controls, AStatusBarIsCutAtItsValueAndCaptionedByItsName)
{
    for (const auto& name : {std::optional<std::string>("气血"), std::optional<std::string>(""), {}}) {
        auto* health = stage->add(bar(name), {.at = screenCenter()});
        // Both numbers are large on purpose: 8,000,000,000 does not fit in 32 bits. The fill must
        // be 2 / 8, a quarter of the full width.
        health->UpdateStatusSlider({.maximum = 8'000'000'000, .current = 2'000'000'000});
        driver.tap(screenCenter());
        EXPECT_FLOAT_EQ(health->getFill()->getWidth(), health->getFullWidth() / 4);
    }
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("气血: 2000000000 / 8000000000", "2000000000 / 8000000000"));
}

TEST_F(Controls, TheDropDownReportsAChoiceButNotAClosing)
{
    auto* kinds = stage->add(dropDown(), {.at = screenCenter()});
    std::vector<int> chosen;
    kinds->setClickedCallback([&] { chosen.push_back(kinds->getSelectedIndex()); });

    driver.tap(kinds);
    // The stage's y grows upwards, so the first choice stands above the last.
    EXPECT_GT(driver.findText("充值").value().bounds.y, driver.findText("其他").value().bounds.y);
    // A second tap on the control closes the list. It must not appear among the reports, which
    // hold just the index 1 of the choice made later.
    driver.tap(kinds);
    EXPECT_FALSE(driver.showsText("战斗"));
    driver.tap(kinds);
    driver.tapText("战斗");
    EXPECT_FALSE(driver.showsText("战斗"));
    EXPECT_THAT(chosen, ElementsAre(1));
}

TEST_F(Controls, ANineSliceOfAMissingFrameIsAFailedCheck)
{
    EXPECT_EQ(Scale9SpriteEx::createWithSpriteFrameName("t_zhutikuang_002.png")->getContentSize(), Size(60, 60));
    // Made from a whole picture with a rectangle, the sprite takes the rectangle's size, 90 by 30.
    EXPECT_EQ(Scale9SpriteEx::create("img/loding_logo3.png", {10, 10, 90, 30})->getContentSize(), Size(90, 30));
    EXPECT_EQ(Scale9SpriteEx::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_EQ(log.failedChecks().size(), 1u);
    // Drops the failed check that this test provoked on purpose.
    log.clear();
}

// The frame takes 0.94 of the cell, which leaves a gap between neighbouring cards.
void fillCard(Node& cell, Size size, int index)
{
    cell.add(nineSlice("t_zhutikuang_002.png", size * 0.94f), {.at = size.center()});
    cell.add(label(fmt::format("侠客 {}", index), 20, kPaleText), {.at = size.center()});
}

class CardCarousel : public ArcTableViewLayer {
public:
    CardCarousel() { init({}, 7, ArcTableViewType::Valley); }

    TableCell* tableCellAtIndex(TableCore& table, int index) override
    {
        TableCell* cell = ArcTableViewLayer::tableCellAtIndex(table, index);
        // Clears the cell before filling it, so that one filled earlier would not show two cards
        // on top of each other.
        cell->removeAllChildren();
        fillCard(*cell, cellSizeForTable(table), index);
        return cell;
    }
};

TEST_F(Controls, AllStandOnOneSheet)
{
    const auto card = [](Node& cell, int index) { fillCard(cell, cell.getContentSize(), index); };
    stage->add(swatch(kDesignSize, {30, 34, 40}), {.at = screenCenter()});
    stage->add(create<CardCarousel>());

    auto* list =
        stage->add(listView({.view = {180, 330}, .cell = {180, 60}, .count = 14, .fill = card}), {.at = {20, 230}});
    // Scrolled before the scroll bar and the slider are attached, so both have to pick up a
    // position that is not the start.
    list->scrollToCell(3);
    stage->add(create<ScrollBar>(Point{206, 560}, 330))->follow(list->getTableView());
    stage->add(create<ScrollViewSlider>(330.f), {.at = {224, 560}})->updateSlider(list->getTableView());

    // A page of 360 holds three cells of 120, so nine cells make three pages, and the call below
    // shows the middle one without animation.
    auto* pages = stage->add(listView({.view = {360, 80}, .cell = {120, 80}, .count = 9, .paged = true, .fill = card}),
                             {.at = {270, 480}});
    pages->getPageView()->SetPageIndex(1, false);
    stage->add(create<ScrollBar>(Point{270, 474}, 360, true))->follow(pages->getTableView());

    auto* grid = stage->add(create<IconGridView>(3, Size{360, 220}), {.at = {270, 230}});
    std::vector<SGoodsIConShow> goods(7);
    for (SGoodsIConShow& entry : goods)
        entry = {nineSlice("t_zhutikuang_002.png", {80, 80}), label("金创药", 20, kGainText)};
    grid->setIcons(goods);
    grid->setHightLight(4);

    stage->add(slider(), {.at = {800, 530}})->setValue(30);
    stage->add(toggle(), {.at = {730, 470}});
    stage->add(toggle(), {.at = {870, 470}})->setValue(false);
    stage->add(bar("气血"), {.at = {480, 180}})->UpdateStatusSlider({.maximum = 900, .current = 350});
    // The tap opens the list, so the sheet shows its choices too.
    driver.tap(stage->add(dropDown(), {.at = {800, 390}}));

    driver.screenshot("toolkit-controls");
    const Image sheet = driver.capture();
    // Takes stage coordinates, whose y grows upwards, and turns them into image rows counted from
    // the top.
    const auto shows = [&](Point point, Color color) {
        const Pixel pixel = sheet.at(static_cast<int>(point.x), sheet.height - static_cast<int>(point.y));
        return pixel == Pixel{color.r, color.g, color.b, 255};
    };
    // The track runs from 700 to 900, and 30 puts the thumb at 760, covering 748 to 772. So 720
    // lies in the fill and 800 in the bare track.
    EXPECT_TRUE(shows({720, 530}, kGainText) && shows({800, 530}, kTrack)) << "the slider's fill ends at its thumb";
    // Both points lie on the side away from the thumb: left of it at 700, where the switch is on,
    // and right of it at 900, where it is off.
    EXPECT_TRUE(shows({700, 470}, kGainText) && shows({900, 470}, kLackText)) << "a switch shows one of its parts";
}

} // namespace
} // namespace wuxia::test
