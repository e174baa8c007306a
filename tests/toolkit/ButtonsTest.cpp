/*
 * Presses, drags and releases buttons through a simulated finger and checks their scale, place,
 * callbacks, captions and disabled look. The fixture shows one empty menu, to which the tests add
 * buttons made from a plain picture in memory. Time moves on through runFor, so a check placed
 * before or after it sees a different stage of the animation. The last test builds sprite sheets
 * in the sandbox and compares captured pixels.
 */
#include "base/PropertyList.h"
#include "engine/assets/FrameCache.h"
#include "engine/draw/Image.h"
#include "tests/driver/Driver.h"
#include "tests/support/DemoPack.h"
#include "tests/support/Sandbox.h"
#include "toolkit/Layout.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

// The driver is declared after the sandbox, so it starts in the fresh folders and is gone before
// they are. The constructor's body runs last: the pack and the texts arrive when the menu is
// already on show.
class Buttons : public testing::Test {
protected:
    Buttons()
    {
        useDemoPack();
        sandbox.setTexts({{"ok", "OK"}, {"no", "No"}});
    }

    Sandbox sandbox;
    Driver driver;
    Menu* buttons = driver.show(menu());
    Picture face = TexturePtr(std::make_shared<Texture>(Image(100, 40, {200, 40, 40, 255})));
};

TEST_F(Buttons, ShrinkAboutTheirMiddleAndComeBackExactlyAfterQuickPresses)
{
    // A press shrinks a button to 0.9 of its own scale, so 2 becomes 1.8. With the anchor in a
    // corner, the position has to move too if the middle is to stay put.
    auto* item = buttons->add(button(face, {}), {.at = {100, 100}, .anchor = kBottomLeft, .scale = 2});
    const Rect atRest = item->getBounds();
    // There is no runFor between the first release and the second press. A button still growing
    // back must not save that passing state as its place of rest.
    for (int press = 0; press < 2; ++press) {
        driver.touchDown(atRest.center());
        driver.runFor(0.2f);
        EXPECT_FLOAT_EQ(item->getScale(), 1.8f);
        EXPECT_NEAR(distance(item->getBounds().center(), atRest.center()), 0, 0.01);
        // The finger leaves the button before it lifts.
        driver.touchMove({900, 500});
        driver.touchUp({900, 500});
    }
    driver.runFor(0.2f);
    EXPECT_EQ(item->getBounds(), atRest);
    EXPECT_EQ(item->getAnchor(), kBottomLeft);
}

TEST_F(Buttons, AreAtRestInTheirCallbackAndStayWhereItPutsThem)
{
    // Declared apart from its assignment because the callback captures it by reference and reads
    // it at the tap, when it is set.
    MenuItemScale* item = nullptr;
    item = buttons->add(button(face,
                               [&] {
                                   // An action still running here could later overwrite the
                                   // position set on the next line.
                                   EXPECT_EQ(item->runningActionCount(), 0);
                                   item->setPosition(300, 300);
                               }),
                        {.at = {100, 100}});
    driver.tap(item);
    // Gives a leftover animation the time to move the button away again, which the last check
    // would notice.
    driver.runFor(0.2f);
    EXPECT_EQ(item->getPosition(), Point(300, 300));
}

/// A release puts back the place the button had before the press, centred or not, but only while it is enabled.
TEST_F(Buttons, AReleaseRestoresWhatThePressSavedWhileTheButtonIsEnabled)
{
    struct Case {
        Point anchor;
        bool disabledMeanwhile;
        Point after;
    };
    // The enabled buttons go back to (100, 100) although they are moved to (150, 150) during the
    // press. The disabled one keeps the new place, and its pressed scale of 0.9.
    for (const auto [anchor, disabled, after] :
         {Case{kCenter, false, {100, 100}}, Case{kBottomLeft, false, {100, 100}}, Case{kCenter, true, {150, 150}}}) {
        SCOPED_TRACE(testing::Message() << anchor.x << (disabled ? " disabled" : ""));
        auto* item = buttons->add(button(face, {}), {.at = {100, 100}, .anchor = anchor});
        driver.touchDown(item->getBounds().center());
        driver.runFor(0.2f);
        item->setPosition(150, 150);
        item->setEnabled(!disabled);
        driver.touchUp({900, 500});
        driver.runFor(0.2f);
        EXPECT_EQ(item->getPosition(), after);
        EXPECT_FLOAT_EQ(item->getScale(), disabled ? 0.9f : 1);
        buttons->removeAllChildren();
    }
}

TEST_F(Buttons, ACaptionKeepsItsOpacityWhenItsImageFades)
{
    auto* item = buttons->add(CControlTools::GetLabelButton2(face, {"ok"}, {}), {.at = {99, 99}});
    // The image is faded to 100 while the caption still shows at 255, so the caption must not
    // inherit the opacity of the image.
    item->getNormalImage()->setOpacity(100);
    const auto caption = driver.findText("OK");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->node->getDisplayedOpacity(), 255);
}

TEST_F(Buttons, AFaceWithASizeIsStretchedToItAndTakesTapsAllOver)
{
    int taps = 0;
    auto* item = buttons->add(button({face, {300, 60}}, [&] { ++taps; }), {.at = {400, 300}});
    EXPECT_EQ(item->getContentSize(), Size(300, 60));
    // Stretched to 300 by 60 about (400, 300), the button spans x 250 to 550 and y 270 to 330. The
    // point lies outside the 100 by 40 that the picture alone would cover.
    driver.tap({540, 320});
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, ADisabledOneIsGreyUnderAColouredCaptionThatCanChange)
{
    // The callback fails the test, so the tap below must not get through to it.
    auto* item =
        buttons->add(CControlTools::GetLabelButton3(face, {"ok"}, kRed, [] { ADD_FAILURE(); }), {.at = {99, 99}});
    item->setEnabled(false);
    CControlTools::SetLabelButtonString(item, "no");
    driver.tap(item);
    const auto caption = driver.findText("No");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->node->getDisplayedColor(), kRed);
    EXPECT_FALSE(caption->node->IsGray());
    EXPECT_TRUE(item->getDisabledImage()->IsGray());
}

// The expected greys fit weights of 0.30, 0.59 and 0.11. For the mixed colour 90, 200, 40 that is
// 27 + 118 + 4.4 = 149.4, hence 149.
TEST_F(Buttons, AGreyCopyOfAFrameWeighsItsRedGreenAndBlue)
{
    Node* stage = driver.show(group(kDesignSize));
    // The frame on the sheet keeps its colour.
    const std::pair<Pixel, std::uint8_t> cases[] = {
        {{0, 0, 255, 255}, 28}, {{0, 255, 0, 255}, 150}, {{255, 0, 0, 255}, 76}, {{90, 200, 40, 255}, 149}};
    for (const auto& [color, gray] : cases) {
        const std::string sheet = fmt::format("gray/{}-{}-{}", color.r, color.g, color.b);
        const std::string dot = sheet + ".dot";
        // Writing an empty file first creates the folder and yields the full path, which savePng
        // then fills.
        ASSERT_TRUE(savePng(Image(1, 1, color), sandbox.resources.write(sheet + ".png", "")));
        const PlistValue::Dictionary frame{
            {"frame", "{{0,0},{1,1}}"}, {"offset", "{0,0}"}, {"sourceSize", "{1,1}"}, {"rotated", "false"}};
        sandbox.resources.write(sheet + ".plist", printPropertyList(PlistValue::Dictionary{
                                                      {"frames", PlistValue::Dictionary{{dot, frame}}},
                                                      {"metadata", PlistValue::Dictionary{{"format", "2"}}}}));
        ASSERT_TRUE(FrameCache::instance()->loadAtlas(sheet + ".plist"));

        Sprite* copy = CControlTools::GetDisableSprite(sheet + ".png", dot);
        ASSERT_TRUE(copy);
        stage->add(copy, {.at = {100, 100}, .anchor = kBottomLeft, .scale = 10});
        stage->add(sprite(dot), {.at = {200, 100}, .anchor = kBottomLeft, .scale = 10});
        const Image screen = driver.capture();
        // The dots are scaled to 10 by 10, so an offset of 5 hits their middle. Image rows count
        // from the top and the stage's y from the bottom, hence the subtraction.
        EXPECT_EQ(screen.at(105, screen.height - 105), (Pixel{gray, gray, gray, 255})) << sheet;
        EXPECT_EQ(screen.at(205, screen.height - 105), color) << sheet;
        stage->removeAllChildren();
    }
    // The frame exists since the loop's first case, so the missing sheet alone makes this null.
    // The next line has it the other way round.
    EXPECT_FALSE(CControlTools::GetDisableSprite("gray/none.png", "gray/0-0-255.dot"));
    EXPECT_FALSE(CControlTools::GetDisableSprite("gray/0-0-255.png", "no such frame"));
}

} // namespace
} // namespace wuxia::test
