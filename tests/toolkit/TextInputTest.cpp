/*
 * Drives the toolkit's text inputs through taps, typing and backspaces, and checks the stored
 * string, the texts drawn, the callbacks and the caret. A tap on a field gives it the keyboard,
 * and typed text then goes to that field until a tap elsewhere or, in a one-line field, the Enter
 * key ends the input. The caret is not asked for directly: the tests look for pixels that are not
 * black in a small box beside the text. They therefore need a black stage with nothing else drawn
 * in that box.
 */
#include "engine/ui/Keyboard.h"
#include "tests/toolkit/ViewFixture.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/text/RunLayout.h"
#include "toolkit/text/TextArea.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

class TextInput : public ViewFixture {
protected:
    /// Whether anything is drawn on the black stage within the area.
    bool hasInk(const Rect& area)
    {
        const Image image = driver.capture();
        // The area counts y upwards while image rows count from the top, so y = 0 reads row height
        // - 1. The start is cut to a whole pixel and the end is exclusive: x from 10.5 to 14.5
        // covers columns 10 to 14. Nothing clips the area to the image, so it must lie on the
        // stage.
        for (int y = static_cast<int>(area.y); y < area.maxY(); ++y)
            for (int x = static_cast<int>(area.x); x < area.maxX(); ++x)
                if (image.at(x, image.height - 1 - y) != Pixel{0, 0, 0, 255})
                    return true;
        return false;
    }

    /// Just right of the end of a text that is on screen.
    Rect behind(std::string_view text) const
    {
        const Rect shown = driver.findText(text)->bounds;
        // The half point keeps the cut to whole pixels in hasInk from taking in the last glyph: a
        // text ending at 100.6 is searched from column 101, not from column 100, which it partly
        // covers.
        return {shown.maxX() + 0.5f, shown.center().y - 3, 4, 6};
    }

    // Returns a field that already has the keyboard. A test that must see the attaching itself has
    // to add its own field and set the callbacks before the tap.
    template <class Field>
    Field* focusedField()
    {
        auto* field = stage->add(create<Field>("输入", 20), {.at = screenCenter()});
        driver.tap(screenCenter());
        return field;
    }
};

TEST_F(TextInput, APasswordIsLimitedMaskedAndNeverLogged)
{
    auto* field = focusedField<EditTextField>();
    // The filter drops the x before the limit counts. Thirteen of the fourteen characters typed
    // below are digits, the first twelve are kept, and the last 3 is lost.
    field->setLenghtLimit(12);
    field->setFilter(true, FilterType::Digits);
    field->setPassword(true);
    driver.type("98x76543210123");
    EXPECT_EQ(field->getString(), "987654321012");
    driver.backspace();
    EXPECT_EQ(field->getString(), "98765432101");
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("***********"));

    driver.tap({10, 10});
    EXPECT_FALSE(field->hasKeyboard());
    // The log is searched after the input has ended, so that text logged on closing the keyboard
    // would be found too.
    EXPECT_FALSE(log.contains("9876"));

    // A masked character of three bytes is one asterisk to the keyboard, and goes whole with one backspace.
    field->setFilter(false, FilterType::Any);
    field->setString("剑9");
    // The tap in the corner took the keyboard away, so the field needs a new tap before the
    // backspaces.
    driver.tap(screenCenter());
    driver.backspace();
    EXPECT_EQ(field->getString(), "剑");
    driver.backspace();
    EXPECT_EQ(field->getString(), "");
}

TEST_F(TextInput, LimitsCountCharactersAndTheEnterKeyEndsTheInput)
{
    auto* field = focusedField<EditTextField>();
    field->setLenghtLimit(3);
    // The limit counts characters, not bytes: the fourth is refused, and the backspace then
    // removes the third.
    driver.type("云山剑影");
    driver.backspace();
    EXPECT_EQ(field->getString(), "云山");

    // A limit of 0 lifts the limit, so the text can grow to six characters. The new filter drops
    // the hyphen but leaves the two characters already there, and the newline closes the keyboard
    // without being stored.
    field->setLenghtLimit(0);
    field->setFilter(true, FilterType::Account);
    driver.type("a-_@9\n");
    EXPECT_EQ(field->getString(), "云山a_@9");
    EXPECT_FALSE(field->hasKeyboard());

    field->setTapArea(stage->add(group({50, 50})));
    driver.tap({10, 10});
    EXPECT_TRUE(field->hasKeyboard());
}

TEST_F(TextInput, ANameFieldSaysWhyItRefuses)
{
    auto* field = focusedField<EditTextFieldEx>();
    std::vector<std::string> refusals;
    field->setChineseLenghtLimit(6,
                                 [&](int limit, int length) { refusals.push_back(Strprintf("%d<%d", limit, length)); });
    field->setFilterCallback([&] { refusals.push_back("invalid"); });
    // The ranges add up: a character passes if it lies in either of them.
    field->addUtf16Filter(0x4E00, 0x9FA5);
    field->addUtf16Filter('a', 'z');

    // Each string is one insertion, taken or refused as a whole. Five characters fit; two more
    // would make 7, over the limit of 6, so neither is added. The next three fail the filter, and
    // z still fits as the sixth.
    for (const char* text : {"一二三四五", "六七", "-", "😀", "\xff", "z"})
        keyboard().insertText(text);
    EXPECT_EQ(field->getString(), "一二三四五z");
    EXPECT_THAT(refusals, ElementsAre("6<7", "invalid", "invalid", "invalid"));
}

TEST_F(TextInput, AHiddenChatFieldReportsEverythingAndABackspaceDeletesOneCharacter)
{
    auto* field = stage->add(create<EditTextWithCallback>("输入", 20), {.at = screenCenter(), .visible = false});
    std::vector<std::string> events;
    field->setCallback([&] { events.push_back("=" + field->getString()); });
    field->setAttachCallback([&] { events.push_back("attach"); });
    field->setDetachCallback([&] { events.push_back("detach"); });
    field->setDeleteCallback([&](std::string_view deleted) { events.push_back("-" + std::string(deleted)); });

    driver.tap(screenCenter());
    keyboard().insertText("好[007]");
    driver.backspace(1);
    field->setPassword(true);
    driver.backspace(5);
    driver.tap({10, 10});
    // Attaching and detaching each report the text first, hence the "=" before "attach" and the
    // second of the two "=" before "detach". The insertion is one report for six characters, while
    // each backspace reports the deleted character and then the rest. Password mode, set after the
    // first backspace, does not mask these reports.
    EXPECT_THAT(events, ElementsAre("=", "attach", "=好[007]", "-]", "=好[007", "-7", "=好[00", "-0", "=好[0", "-0",
                                    "=好[", "-[", "=好", "-好", "=", "=", "detach"));
}

TEST_F(TextInput, OnlyTheFieldWithTheKeyboardShowsACaretBehindItsTextAndItBlinks)
{
    // Factories are listed instead of fields because each round needs two fields of the same kind.
    const std::vector<std::pair<std::string, std::function<Node*()>>> kinds{
        {"line", [] { return create<EditTextField>("hint", 20); }},
        {"edit",
         [] {
             return create<SingleLineTextEdit>("hint", Size{200, 40}, 20);
         }},
        {"area",
         [] {
             return create<MultiLineTextField>("hint", Size{300, 100}, 20);
         }},
    };
    for (const auto& [kind, make] : kinds) {
        stage->removeAllChildren();
        Node* typedInto = stage->add(make(), {.at = {100, 300}});
        Node* other = stage->add(make(), {.at = {100, 100}});
        driver.tap(typedInto->getWorldBounds().center());
        driver.type("ab");
        driver.tap(other->getWorldBounds().center());
        driver.type("cd");
        driver.tap(typedInto->getWorldBounds().center());
        driver.type("e");

        EXPECT_TRUE(hasInk(behind("abe"))) << kind;
        EXPECT_FALSE(hasInk(behind("cd"))) << kind;
        // The times fit a caret that changes every half second: hidden 0.6 seconds after the last
        // key, shown again at 1.1.
        driver.runFor(0.6f);
        EXPECT_FALSE(hasInk(behind("abe"))) << kind;
        driver.runFor(0.5f);
        EXPECT_TRUE(hasInk(behind("abe"))) << kind;

        // This point lies outside both fields. The second look half a second later makes sure that
        // the caret is gone and not just in the dark half of its blink.
        driver.tap({900, 550});
        EXPECT_FALSE(hasInk(behind("abe"))) << kind;
        driver.runFor(0.5f);
        EXPECT_FALSE(hasInk(behind("abe"))) << kind;
    }
}

TEST_F(TextInput, AfterANewlineTheCaretOfAnAreaStandsAtTheStartOfTheNextLine)
{
    stage->add(create<MultiLineTextField>("hint", Size{300, 100}, 20), {.at = {100, 100}});
    driver.tap({150, 150});
    driver.type("ab\n");
    const Rect line = driver.findText("ab")->bounds;
    EXPECT_FALSE(hasInk(behind("ab")));
    // The bounds start at the lower edge of the first line, so half a line further down is the
    // middle of the next one. The box starts one point left of the text to take in a caret at the
    // very start.
    EXPECT_TRUE(hasInk(Rect{line.x - 1, line.y - characterCell(20).height / 2 - 3, 4, 6}));
}

TEST_F(TextInput, AnAreaOpensAtATapAndTakesSeveralLines)
{
    auto* area = stage->add(create<MultiLineTextField>("hint", Size{300, 100}, 20), {.at = {100, 100}});
    EXPECT_EQ(driver.findText("hint")->node->getColor(), kHeaderText);
    driver.drag({150, 150}, {180, 150});
    EXPECT_FALSE(area->hasKeyboard());

    driver.tap({150, 150});
    driver.type("ab\ncd\n");
    // A newline does not end the input here, and getString leaves out the one at the end.
    EXPECT_EQ(area->getString(), "ab\ncd");
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("ab", "cd"));
    // Six backspaces match the six characters typed, both newlines included. The hint returns once
    // the field is empty.
    driver.backspace(6);
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("hint"));
}

TEST_F(TextInput, ALongLineKeepsItsEndInView)
{
    auto* line = stage->add(create<SingleLineTextEdit>("hint", Size{100, 40}, 20), {.at = {100, 100}});
    driver.tap({150, 120});
    driver.type("一二三四五六七八\n");
    EXPECT_EQ(line->getString(), "一二三四五六七八");
    EXPECT_FALSE(line->hasKeyboard());
    // The box starts at x = 100 and is 100 wide, so the last character must end at its right edge,
    // even after Enter has closed the keyboard.
    EXPECT_EQ(driver.findText("八")->node->getWorldBounds().maxX(), 200);
}

} // namespace
} // namespace wuxia::test
