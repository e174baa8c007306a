#include "engine/input/TouchDispatcher.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "shell/window/Panel.h"
#include "tests/shell/ShellFixture.h"

namespace wuxia::test {
namespace {

template <EWindowShowId Window, RecordId Record>
class TestPanel : public Panel<TestPanel<Window, Record>> {
public:
    static constexpr PanelTraits kTraits{Window, Record, 100};

    void show(int value)
    {
        this->open([&] { argument = value; });
    }
    void hide() { this->close(); }
    void hideWithPop()
    {
        this->popOut([this] {
            ++closings;
            hide();
        });
    }
    bool isMasked() const { return !this->getChildren().empty(); }

    int argument = 0;
    int closings = 0;
};

using MailPanel = TestPanel<EWindowShowId::Mail, RecordId::Mail>;
using HeroPanel = TestPanel<EWindowShowId::Hero, RecordId::Hero>;
using SettingsPanel = TestPanel<EWindowShowId::Settings, RecordId::Settings>;

class Windows : public ShellFixture {
protected:
    Windows()
    {
        registerPanel(&MailPanel::show);
        registerPanel(&HeroPanel::show);
        registerPanel(&SettingsPanel::show);
    }

    std::ptrdiff_t stills() const
    {
        return std::ranges::count_if(city->getChildren(), [](Node* child) { return dynamic_cast<Sprite*>(child); });
    }
};

TEST_F(Windows, AFullScreenPanelHidesTheSceneAndTheMaskFollowsTheTop)
{
    openWindow(EWindowShowId::Hero);
    auto* hero = HeroPanel::getSingletonPtr();
    EXPECT_FALSE(city->map->isVisible());
    EXPECT_FALSE(city->mainUi->isVisible());
    EXPECT_FALSE(touchDispatcher().canMultiTouch());

    openWindow(EWindowShowId::Mail);
    auto* mail = MailPanel::getSingletonPtr();
    EXPECT_TRUE(hero->isVisible());
    EXPECT_TRUE(mail->isMasked());
    EXPECT_FALSE(hero->isMasked());

    mail->hide();
    EXPECT_TRUE(hero->isMasked());
    EXPECT_FALSE(city->map->isVisible());

    hero->hide();
    EXPECT_TRUE(city->map->isVisible());
    EXPECT_TRUE(city->mainUi->isVisible());
    EXPECT_TRUE(touchDispatcher().canMultiTouch());
    EXPECT_EQ(stills(), 0);
}

TEST_F(Windows, AnOpenPanelSwallowsTouchesAndAHiddenOneLetsThemPass)
{
    int taps = 0;
    city->map->listenToTouches({.priority = 200, .ended = [&](const Touch&) { ++taps; }});
    openWindow(EWindowShowId::Mail);
    driver.tap(Point{100, 100});
    EXPECT_EQ(taps, 0);
    MailPanel::getSingletonPtr()->hide();
    driver.tap(Point{100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(Windows, TheLoaderHandsOnItsArgumentAndItsStill)
{
    openPanel(RecordId::Mail, 7);
    ASSERT_TRUE(driver.runUntil(MailPanel::ifVisible));
    EXPECT_EQ(MailPanel::getSingletonPtr()->argument, 7);
    EXPECT_EQ(stills(), 1);

    showPanel(RecordId::Mail, 8);
    EXPECT_EQ(MailPanel::getSingletonPtr()->argument, 8);
    EXPECT_EQ(stills(), 1);
}

TEST_F(Windows, LoadersThatRunAtOnceLeaveNoStillBehind)
{
    openPanel(RecordId::Mail, 1);
    openPanel(RecordId::Mail, 2);
    ASSERT_TRUE(driver.runUntil([] { return MailPanel::ifVisible() && MailPanel::ifVisible()->argument == 2; }));
    MailPanel::getSingletonPtr()->hide();
    EXPECT_EQ(stills(), 0);

    openPanel(RecordId::Mail);
    openPanel(RecordId::Settings);
    ASSERT_TRUE(driver.runUntil([] { return MailPanel::ifVisible() && SettingsPanel::ifVisible(); }));
    EXPECT_EQ(stills(), 2);
    SettingsPanel::getSingletonPtr()->hide();
    MailPanel::getSingletonPtr()->hide();
    EXPECT_EQ(stills(), 0);
}

TEST_F(Windows, AnUnregisteredRecordIsLoggedAndLeavesNothingUp)
{
    const auto children = city->getChildren().size();
    openPanel(RecordId::Guild);
    EXPECT_TRUE(log.contains("no panel is registered for record 42"));
    EXPECT_EQ(city->getChildren().size(), children);
}

TEST_F(Windows, ASecondTapOnCloseDoesNotCloseTwice)
{
    openWindow(EWindowShowId::Mail);
    auto* mail = MailPanel::getSingletonPtr();
    mail->hideWithPop();
    driver.runFor(0.2f);
    mail->hideWithPop();
    driver.runFor(1);
    EXPECT_EQ(mail->closings, 1);
}

TEST_F(Windows, OnlyTheSettingsWindowsAreBuiltByALookup)
{
    EXPECT_EQ(windows().getWindowNodeById(EWindowShowId::Mail), nullptr);
    EXPECT_NE(windows().getWindowNodeById(EWindowShowId::Settings), nullptr);
    EXPECT_EQ(windows().getWindowNodeById(EWindowShowId{59}), nullptr);
    EXPECT_TRUE(log.contains("WindowsShowManager::getWindowNodeById err"));
}

TEST_F(Windows, PanelsLeaveTheStackWithTheirScene)
{
    openWindow(EWindowShowId::Hero);
    driver.step();
    TempSceneTo(sceneState::City);
    ASSERT_TRUE(driver.runUntil([&] { return !city && GetCurSceneState() == sceneState::City; }));
    EXPECT_EQ(HeroPanel::getSingletonPtr(), nullptr);
    EXPECT_EQ(windows().getPanelNum(), 0);
}

} // namespace
} // namespace wuxia::test
