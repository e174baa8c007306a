/*
 * Plays small scenes through the driver to test the driver itself as well as scrolling, the slider
 * and the text field. Taps, drags and typing pass through the engine's own dispatch, and the tests
 * then look at the texts in view, the pixels or the widget's state. The fixture shows an empty
 * scene, to which the tests add their nodes.
 */
#include "tests/driver/Driver.h"

#include "engine/action/Actions.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollCore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

class DriverTest : public testing::Test {
protected:
    // The driver and the scene are built before this body, the members of derived fixtures after
    // it, so a field made there already finds the default font.
    DriverTest() { FontCache::instance()->setDefaultFont(WUXIA_TEXT_FONT); }
    ~DriverTest() override { FontCache::freeInstance(); }

    Driver driver;
    Scene* scene = driver.show(create<Scene>());
};

TEST_F(DriverTest, TapsAButtonByItsTextOnceItHasSlidIn)
{
    int presses = 0;
    auto* button = create<ImageMenuItem>(create<Label>("进入江湖", 24), nullptr, nullptr, [&] { ++presses; });
    scene->addChild(create<Menu>(button));
    button->setPosition(-300, 200);
    // The button waits off screen for 3 s and then slides for 0.2 s. A tap at its first appearance
    // would aim at a place it has already left.
    button->run(act::sequence(act::delay(3), act::moveTo(0.2f, {800, 200})));
    EXPECT_TRUE(driver.tapText("江湖"));
    EXPECT_EQ(presses, 1);
    // The failure must name what was on screen, here the button's own text.
    EXPECT_NONFATAL_FAILURE(driver.tapText("退出"), "进入江湖");
}

TEST_F(DriverTest, SeesAndCapturesOnlyWhatIsInView)
{
    scene->add(create<Label>("hidden", 20), {.at = {500, 500}, .visible = false});
    // The view covers the top left 200 x 100 points of the frame; "far", at 300, begins outside
    // it.
    auto* view = scene->add(create<ScrollCore>(Size{200, 100}), {.at = {0, 476}});
    view->setContentSize({400, 100});
    view->add(create<ColorLayer>(kRed, 255));
    view->add(create<Label>("near", 20), {.at = {10, 10}});
    view->add(create<Label>("far", 20), {.at = {300, 10}});
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("near"));

    driver.drag({190, 500}, {10, 500});
    EXPECT_TRUE(driver.waitForText("far"));
    const Image frame = driver.capture();
    // Row 0 of the image is the top. The red layer is larger than the view, so black at x 210
    // shows that it is cut off at 200.
    EXPECT_EQ(frame.at(100, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(frame.at(210, 10), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(std::filesystem::exists(driver.screenshot("driver")), Driver::kKeepsScreenshots);
}

TEST_F(DriverTest, TheProcessClockFollowsTheFrames)
{
    const std::int64_t start = unixTime();
    driver.runFor(600);
    EXPECT_EQ(unixTime() - start, 600);
}

using SliderTest = DriverTest;

TEST_F(SliderTest, FollowsTheFingerAndCutsItsFill)
{
    const Picture bar(std::make_shared<Texture>(Image(200, 20, {255, 255, 255, 255}), Size{200, 20}));
    auto* slider =
        scene->add(create<Slider>(create<Sprite>(bar), create<Sprite>(bar), create<Sprite>()), {.at = {200, 100}});
    slider->setRange(0, 80);
    // The bar is centred on 200 and reaches from 100 to 300. A tap at 150 is a quarter of the way:
    // 20 of 80, and 50 of the 200 points of fill.
    driver.tap({150, 100});
    EXPECT_EQ(slider->getValue(), 20);
    EXPECT_EQ(slider->getFill()->getWidth(), 50);
    // The finger ends far outside the bar; the slider still follows it and stops at the end of its
    // range.
    driver.drag({150, 100}, {900, 300});
    EXPECT_EQ(slider->getValue(), 80);
    // An empty range has no fraction to compute, and the fill must come out as zero.
    slider->setRange(0, 0);
    EXPECT_EQ(slider->getFill()->getWidth(), 0);
}

class TextFieldTest : public DriverTest, public TextFieldDelegate {
protected:
    // Returning true refuses the text, so "-" never reaches the field.
    bool onTextFieldInsertText(TextField&, std::string_view text) override
    {
        offered.emplace_back(text);
        return text == "-";
    }

    std::vector<std::string> offered;
    TextField* field = scene->add(create<TextField>("name?", "", 20), {.at = {300, 300}});
};

TEST_F(TextFieldTest, TakesWhatItsDelegateAllowsUntilEnter)
{
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("name?"));
    field->setDelegate(this);
    field->attachWithIME();
    driver.type("a-少侠");
    // Takes away a whole character, not one byte of its UTF-8 form.
    driver.backspace();
    keyboard().setComposition("lin");
    EXPECT_THAT(driver.visibleTexts(), ElementsAre("a少lin"));
    // The inserted text replaces the composition. The line break ends the input: what follows it
    // is dropped and the keyboard is given up.
    keyboard().insertText("林\nlost");
    EXPECT_EQ(field->getString(), "a少林");
    EXPECT_FALSE(field->hasKeyboard());
}

TEST_F(TextFieldTest, MayReportItsWholeText)
{
    field->setDelegate(this);
    field->setReportsWholeText(true);
    field->attachWithIME();
    driver.type("a江");
    driver.backspace(2);
    // Four edits but three reports: the last backspace leaves an empty text, which is not offered.
    EXPECT_THAT(offered, ElementsAre("a", "a江", "a"));
    EXPECT_EQ(field->getString(), "");
}

TEST_F(TextFieldTest, OneFieldHasTheKeyboardEvenHiddenAndUntilItLeaves)
{
    // The strong reference keeps the field alive after its removal, so the focus is lost by
    // leaving the scene and not by destruction.
    const Ref<TextField> hidden = scene->add(create<TextField>("", "", 20), {.visible = false});
    field->attachWithIME();
    hidden->attachWithIME();
    driver.type("x");
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(hidden->getString(), "x");
    hidden->removeFromParent();
    EXPECT_EQ(keyboard().getFocus(), nullptr);
}

} // namespace
} // namespace wuxia::test
