/*
 * Checks how the text views break lines, read colour codes, size themselves, take taps, show text
 * over time and scroll, then sets them together on one sheet for a screenshot. Views go onto the
 * stage that ViewFixture supplies; the driver spends time or sends touches, and the test reads
 * back child labels, bounds, visible texts or pixels. The wrapping cases skip the stage and call
 * the layout function directly. Many expected sizes are multiples of one measured character cell,
 * so a case states how many characters fit, not how many points.
 */
#include "engine/text/Label.h"
#include "tests/toolkit/ViewFixture.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/text/CRollNumber.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/FaceLabel.h"
#include "toolkit/text/LightLabel.h"
#include "toolkit/text/LineSpacingLabel.h"
#include "toolkit/text/ScrollLabel.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/text/TextArea.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

class Labels : public ViewFixture {
protected:
    /// Whether anything is drawn on the black stage within the area.
    bool hasInk(const Rect& area)
    {
        // One capture serves the whole scan. Stage y grows upwards while image rows run down from
        // the top, so y 0 reads row height - 1. Nothing clips the area, so it must lie within the
        // picture. Any pixel other than opaque black counts, so a background behind a text would
        // read as ink too.
        const Image image = driver.capture();
        for (int y = static_cast<int>(area.y); y < area.maxY(); ++y)
            for (int x = static_cast<int>(area.x); x < area.maxX(); ++x)
                if (image.at(x, image.height - 1 - y) != Pixel{0, 0, 0, 255})
                    return true;
        return false;
    }

    // Measured at size 20, so its multiples are comparable with texts set at 20 and no other size.
    const Size cell = characterCell(20);
};

/// The pieces, with "|" between those of a line and "/" between lines.
std::string sketch(const RunLayout& layout)
{
    // Sized from the line widths and not from the pieces, since an empty line may have no piece to
    // announce it: the text of two newlines makes three lines and is sketched as "//".
    std::vector<std::string> lines(layout.lineWidths.size());
    for (const RunLayout::Piece& piece : layout.pieces)
        lines[piece.line] += (lines[piece.line].empty() ? "" : "|") + piece.text;
    std::string result;
    // The last line is recognised by its address. Comparing texts would drop the slash after an
    // earlier line that happens to read the same.
    for (const std::string& line : lines)
        result += line + (&line == &lines.back() ? "" : "/");
    return result;
}

// Below keeps a line narrower than the limit, so three cells hold two characters, while UpTo lets
// a line fill the limit and holds three. ByCells breaks five characters after the third, but a
// text of exactly three after the second. At half a cell each of the four rules still puts one
// character on a line, so the layout always moves forward.
TEST_F(Labels, EachRuleWrapsInItsOwnWay)
{
    using enum WrapRule;
    // Under UpTo a width of 0 turns wrapping off and leaves the newline as the one break. A
    // carriage return ends no line: BelowSplitAtReturn drops it and starts a new piece, ByCells
    // keeps it in the text. In the last case the comma may not open a line, so it takes 三 down
    // with it.
    const struct {
        WrapRule rule;
        float widthInCells;
        Segments runs;
        std::string expected;
    } cases[] = {
        {Below, 3, {{"一二三四五"}}, "一二/三四/五"},
        {UpTo, 3, {{"一二三四五"}}, "一二三/四五"},
        {ByCells, 3, {{"一二三四五"}}, "一二三/四五"},
        {ByCells, 3, {{"一二三"}}, "一二/三"},
        {Below, 3.5f, {{"一二"}, {"三四五"}, {"六"}}, "一二|三/四五|六"},
        {BelowSplitAtReturn, 9, {{"a\rb"}}, "a|b"},
        {ByCells, 9, {{"a\rb"}}, "a\rb"},
        {Below, 9, {{"\n\n"}}, "//"},
        {UpTo, 0, {{"一二三\n四"}}, "一二三/四"},
        {Below, 0.5f, {{"一二"}}, "一/二"},
        {BelowSplitAtReturn, 0.5f, {{"一二"}}, "一/二"},
        {ByCells, 0.5f, {{"一二"}}, "一/二"},
        {UpTo, 0.5f, {{"一二"}}, "一/二"},
        // A number or a Latin word moves to the next line whole, across runs too, unless it fills a line alone.
        {Below, 3, {{"一二31"}}, "一二/31"},
        {UpTo, 3, {{"一二三"}, {"4500"}}, "一二三/4500"},
        {ByCells, 4, {{"一二三"}, {"20/"}, {"100"}}, "一二三/20/|100"},
        {BelowSplitAtReturn, 3, {{"一ab\rcd"}}, "一/ab|cd"},
        {Below, 1.5f, {{"123456"}}, "12/34/56"},
        {UpTo, 3, {{"一二三，四"}}, "一二/三，四"},
    };
    for (const auto& [rule, widthInCells, runs, expected] : cases)
        EXPECT_EQ(sketch(layOutRuns(runs, {20, widthInCells * cell.width, rule, cell.width})), expected)
            << "rule " << static_cast<int>(rule);
}

TEST_F(Labels, TheTextLabelsBreakAtWhicheverCharacterFillsALine)
{
    // Reads a line from each child, with an unchecked cast. That fits texts of a single run
    // without faces, where a child is a whole line and a Label.
    const auto lines = [](const Node* text) {
        std::vector<std::string> shown;
        for (const Node* line : text->getChildren())
            shown.push_back(static_cast<const Label*>(line)->getText());
        return shown;
    };
    const float width = 3 * cell.width;
    // Unlike the layout rules above, these labels cut 45000 after its first digit and let a comma
    // open a line.
    EXPECT_THAT(lines(create<CColorLabel>("一二45000", 20, width)), ElementsAre("一二4", "5000"));
    EXPECT_THAT(lines(create<CColorLabel>("一二三，四", 20, width)), ElementsAre("一二三", "，四"));
    EXPECT_THAT(lines(create<LineSpacingLabel>("一二45000", 20, 30, kWhite, width)), ElementsAre("一二4", "5000"));
    EXPECT_THAT(lines(richLabel({{"一二45000"}}, 20, width)), ElementsAre("一二4", "5000"));
    EXPECT_THAT(lines(create<ColorMultiLabel2>(Segments{{"一二45000"}}, 20, width)), ElementsAre("一二4", "5000"));
}

TEST_F(Labels, ColourCodesStartRunsAndBrokenOnesAreText)
{
    // A code is "#" and six hex digits in either case. It starts a run even if no text follows, so
    // the red run before a green code stays, with empty text. "#1 of many" has six characters
    // after its "#", but they are not all hex digits, so it stays text.
    const std::pair<std::string, Segments> cases[] = {
        {"abc", {{"abc", kWhite}}},
        {"a#ff0000AB#00FF00XY", {{"a", kWhite}, {"AB", kRed}, {"XY", kGreen}}},
        {"#ff0000#00ff00x", {{"", kRed}, {"x", kGreen}}},
        {"#0000ffno. #", {{"no. #", kBlue}}},
        {"a#ff", {{"a#ff", kWhite}}},
        {"#1 of many", {{"#1 of many", kWhite}}},
    };
    for (const auto& [text, runs] : cases)
        EXPECT_EQ(CColorLabel::getColorString(text), runs) << text;
    // With another marker a "#" is plain text. The components 0 and 10 matter, since each must be
    // written with two digits for the code to reach its six.
    EXPECT_EQ(CColorLabel::getColorString("%c" + CColorLabel::colorByteToString({0, 10, 255}) + "#", "%c"),
              (Segments{{"#", {0, 10, 255}}}));
}

TEST_F(Labels, SizesFollowTheLines)
{
    const Segments runs{{"一二三\n四"}};
    // A rich label is as wide as its longest line, here three cells and not the 200 allowed, and
    // as high as its lines: 2 * 30 = 60.
    auto* rich = richLabel(runs, 20, 200, 30);
    EXPECT_EQ(rich->getContentSize(), Size(3 * cell.width, 60));
    // Clearing the runs removes the child nodes but leaves the last height in place, so a height
    // of 60 does not prove that there is text.
    rich->setVecSegment({});
    EXPECT_TRUE(rich->getChildren().empty());
    EXPECT_EQ(rich->getHeight(), 60);

    // Given a width, the other labels report all of it. Without one, CColorLabel falls back to its
    // longest line, and its two lines of 30 make 60.
    EXPECT_EQ(create<ColorMultiLabel2>(runs, 20, 200)->getContentSize(), Size(200, 2 * cell.height));
    EXPECT_EQ(create<CColorLabel>("一二三\n四", 20, 200, 25)->getLabelSize(), Size(200, 50));
    EXPECT_EQ(create<CColorLabel>("一二三\n四", 20)->getLabelSize(), Size(3 * cell.width, 60));
    EXPECT_EQ(create<LineSpacingLabel>("a\nb\nc", 20, 30, kWhite, 100)->getContentSize(), Size(100, 90));
}

TEST_F(Labels, OnlyRunsWithBothValuesTakeTapsAndOnlyInView)
{
    auto* view = stage->add(create<ScrollCore>(Size{300, 100}), {.at = {100, 100}});
    auto* rich = view->getContainer()->add(
        richLabel({{"hidden\n", kWhite, 9, 9}, {"plain", kWhite, 5, 0}, {"link", kWhite, 1, 2}}, 20, 300, 50),
        {.at = {0, 150}});
    std::vector<std::pair<int, int>> taps;
    rich->setCallback([&](int kind, int value) { taps.emplace_back(kind, value); });

    // This run has a kind but a value of 0, so it must not report. The next tap, at y 210, lands
    // on "hidden", which has both values but is out of view.
    driver.tapText("plain");
    driver.tap({110, 210});
    driver.tapText("link");
    EXPECT_THAT(taps, ElementsAre(std::pair(1, 2)));
}

TEST_F(Labels, TheTypewriterUncoversLineByLineAndCallsBackOnce)
{
    // Width 0 means no wrapping, so the newline alone makes two lines of ten characters: the first
    // at y 350 to 400, the second at 300 to 350.
    auto* rich = stage->add(richLabel({{"一二三四五六七八九十\n一二三四五六七八九十"}}, 20, 0, 50), {.at = {100, 400}});
    int shown = 0;
    rich->showContentGradually([&] { ++shown; });
    // After 1.5 seconds the tenth character above, at x 280, has been uncovered, and the fourth
    // below, at x 160, but nothing below from x 220 on. The callback waits for the end.
    driver.runFor(1.5f);
    EXPECT_TRUE(hasInk({280, 350, 20, 50}));
    EXPECT_TRUE(hasInk({160, 300, 20, 50}));
    EXPECT_FALSE(hasInk({220, 300, 80, 50}));
    EXPECT_EQ(shown, 0);

    driver.runFor(0.6f);
    EXPECT_TRUE(hasInk({280, 300, 20, 50}));
    // The count is read after this call, so running to the end and then asking for everything must
    // add up to one callback, not two.
    rich->showAllContent();
    EXPECT_EQ(shown, 1);
}

TEST_F(Labels, FacesTakeABoxAndOtherCodesStayText)
{
    // A face takes a box of 32 by 32, which also sets the height of the line.
    auto* chat = stage->add(create<FaceLabel>(Segments{{"你"}, {"[001]"}}, 20, 300), {.at = {100, 400}});
    EXPECT_EQ(chat->getContentSize(), Size(cell.width + 32, 32));

    // None of these becomes a face: two digits, a letter among the digits, a trailing space within
    // the run, and a number that is well formed but still shown as text.
    chat->setVecSegment({{"[01]"}, {"[0a1]"}, {"[001] "}, {"[999]"}});
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("[01]", "[0a1]", "[001] ", "[999]"));

    // The second face would bring the line to 32 + 32 = 64, which fills the width, so it wraps. 好
    // then follows it on the second line at 100 + 32 = 132, and two lines of 32 make the height
    // 64.
    chat->setDimensions({64, 0});
    chat->setVecSegment({{"[001]"}, {"[002]"}, {"好"}});
    EXPECT_EQ(chat->getContentSize(), Size(64, 64));
    EXPECT_EQ(driver.findText("好")->bounds.x, 132);
}

TEST_F(Labels, AnInputLineHasOneCursorBehindItsText)
{
    auto* line = stage->add(create<FaceLabel>(Segments{}, 20, 300), {.at = {100, 400}});
    // Set twice on purpose: a second cursor would show up below as another "|" in the visible
    // texts.
    line->setIsEditInput(true);
    line->setIsEditInput(true);
    line->addFace(7);
    EXPECT_EQ(line->getWidth(), 42);
    EXPECT_FALSE(driver.showsText("|"));

    // The cursor stays hidden until this call and then blinks: shown after 0.25 seconds, gone
    // after 0.75. It stands at 100 + 32 = 132, right behind the face.
    line->resumeCursor();
    driver.runFor(0.25f);
    ASSERT_THAT(driver.visibleTexts(), ElementsAre("|"));
    EXPECT_EQ(driver.findText("|")->bounds.x, 132);
    driver.runFor(0.5f);
    EXPECT_FALSE(driver.showsText("|"));
}

TEST_F(Labels, ARollingNumberEndsOnItsTarget)
{
    // The end callback takes the roller off the stage, and the empty stage is the sign that the
    // roll is over. So nothing else may be on the stage when a roll starts, or the wait runs out
    // after two seconds.
    const auto roll = [&](std::int64_t from, std::int64_t to) {
        std::vector<std::int64_t> values;
        auto* roller = stage->add(create<CRollNumber>());
        roller->RollScore(
            from, to, 1, [&](std::int64_t value) { values.push_back(value); }, [=] { roller->removeFromParent(); });
        EXPECT_TRUE(driver.runUntil([&] { return stage->getChildren().empty(); }, 2));
        return values;
    };
    EXPECT_THAT(roll(0, 5), ElementsAre(0, 1, 2, 3, 4, 5));
    // Start and target are both reported, even when they are equal, so a roll that goes nowhere
    // still gives two values.
    EXPECT_THAT(roll(7, 7), ElementsAre(7, 7));
    // Five trillion does not fit in 32 bits, so a narrower type on the way would break the order
    // or the end. Sorting by greater allows repeated values but no step upwards.
    const auto down = roll(5'000'000'000'000, 0);
    EXPECT_TRUE(std::ranges::is_sorted(down, std::greater{}));
    EXPECT_EQ(down.back(), 0);
}

TEST_F(Labels, AScrollingTextGrowsAndStartsAtItsTop)
{
    auto* box = stage->add(create<ScrollLabel>("a", 20, kWhite, HAlign::Left, Size{300, 100}), {.at = {100, 100}});
    // Appends to the text and does not replace it; resetString below is what empties the box.
    box->setString("b", kWhite);
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("ab"));
    EXPECT_FALSE(box->getIsNeedToShowScrollBar());
    EXPECT_EQ(box->getScrollPercentage(), 0);

    box->resetString();
    box->setString("1\n2\n3\n4\n5\n6\n7", kWhite);
    EXPECT_FALSE(driver.showsText("ab"));
    EXPECT_TRUE(box->getIsNeedToShowScrollBar());
    EXPECT_EQ(box->getScrollPercentage(), 0);
    // The finger moves up by 80 points, which brings up the end of the text. The second that
    // follows lets the motion settle, and percentage 1 is the very bottom.
    dragSlowly({200, 105}, {0, 80});
    driver.runFor(1);
    EXPECT_EQ(box->getScrollPercentage(), 1);
}

TEST_F(Labels, ScrollingRunsAreSetInWholePoints)
{
    // A size of 18.7 is cut to 18, not rounded to 19.
    auto* box = stage->add(create<ScrollColorLabel>(Segments{{"abc", kWhite}}, 18.7f, Size{300, 100}));
    const auto* runs =
        dynamic_cast<const ColorMultiLabel*>(box->getScrollView()->getContainer()->getChildren().front().get());
    ASSERT_NE(runs, nullptr);
    EXPECT_EQ(runs->getFontSize(), 18);
}

TEST_F(Labels, AllStandOnOneSheet)
{
    const std::string poem = "十步杀一人，千里不留行。事了拂衣去，深藏身与名。闲过信陵饮，脱剑膝前横。";
    const Segments runs{{"少侠", kPlainText}, {"叶孤鸿", kGoldText, 1, 1}, {"吟道：", kPlainText}, {poem, kGainText}};
    const Size box{280, 64};
    // The swatch is added before the node so that it lies behind it. The node comes back as a
    // plain Node, which is why the callers that set a text cast it to TextArea.
    const auto onBoard = [&](Node* node, Point at) {
        stage->add(swatch(box, {50, 56, 66}), {.at = at, .anchor = kBottomLeft});
        return stage->add(node, {.at = at});
    };
    stage->add(swatch(kDesignSize, {30, 34, 40}), {.at = screenCenter()});

    stage->add(richLabel(runs, 20, 280), {.at = {20, 560}})->setIsDrawUnderline(true);
    stage->add(create<ColorMultiLabel2>(runs, 20, 280), {.at = {340, 560}})->showContentGradually();
    stage->add(create<CColorLabel>("白字#ff8040" + poem + "#40c0ff蓝字 #", 20, 280), {.at = {660, 560}});
    auto* chat = stage->add(
        create<FaceLabel>(Segments{{"你好"}, {"[001]"}, {poem, kPlainText}, {"[002]"}, {"[003]"}, {"再会"}}, 20, 280),
        {.at = {20, 430}});
    stage->add(create<LineSpacingLabel>(poem, 20, 40, kValueText, 280), {.at = {340, 430}});
    stage->add(strokeLabel("云山剑影 lv12", 36, kGoldText, 2, kLackText), {.at = {660, 410}, .anchor = kLeft});
    stage->add(create<RollingLightLabel>("正在连接服务器，请稍候", 24), {.at = {660, 340}});

    onBoard(create<ScrollLabel2>(poem, 20, kPlainText, HAlign::Center, box), {20, 220});
    onBoard(create<ScrollLabelEx>(poem, 20, kValueText, 36, box), {340, 220});
    onBoard(create<ScrollColorLabel>(runs, 20, box), {660, 220});
    onBoard(create<MultiLineTextField>("请描述遇到的问题", box, 20), {20, 120});
    static_cast<TextArea*>(onBoard(create<MultiLineTextField>("", box, 20), {340, 120}))->setString(poem);
    static_cast<TextArea*>(onBoard(create<SingleLineTextEdit>("", box, 20), {660, 120}))->setString(poem);

    // Lets the typewriter, the rolling light and the layouts advance before the picture is taken.
    driver.runFor(2);
    driver.screenshot("toolkit_labels");
    EXPECT_LE(chat->getWidth(), 280);
    // The sheet holds about twenty views and swatches, many with several runs, so ten calls are
    // possible only if neighbours are drawn in batches.
    EXPECT_LE(director().getRenderer().drawCalls(), 10) << "texts and outlines share their draw calls";
}

} // namespace
} // namespace wuxia::test
