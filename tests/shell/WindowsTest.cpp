/*
 * Opens and closes small test panels over an empty city and checks the window stack, the mask, the
 * stills behind panels, touches and the loaders. Panels are opened in two ways: by window id,
 * where the panel is there at once, or by record, where a loader first brings in the recorded
 * pictures and then calls the registered show method. The panels are singletons, so the tests
 * reach them through their class after opening. Closing matters as much as opening: many checks
 * make sure that no still, cover or stack entry is left behind.
 */
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/draw/Renderer.h"
#include "engine/graph/TouchDispatcher.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/Sprite.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panel.h"
#include "shell/window/PerUiLoading.h"
#include "tests/shell/ShellFixture.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/resources/ResPerInitManager.h"

#include <gmock/gmock.h>

#include <span>

namespace wuxia::test {
namespace {

// Each pair of window and record makes a class of its own, and with it a singleton of its own, so
// several test panels can be open together.
template <EWindowShowId Window, RecordId Record>
class TestPanel : public Panel<TestPanel<Window, Record>> {
public:
    static constexpr PanelTraits kTraits{Window, Record, 100};

    void show(int value)
    {
        // The argument is stored by the callback given to the base, so a test that reads it also
        // learns that the opening ran. The base depends on the template's parameters, hence the
        // explicit "this".
        this->open([&] { argument = value; });
    }
    void hide() { this->close(); }
    void hideWithPop()
    {
        // The count goes up in the callback and not in the call, so a request that the base
        // ignores leaves it unchanged.
        this->popOut([this] {
            ++closings;
            hide();
        });
    }
    // The test panel adds no children itself, so a child means the mask.
    bool isMasked() const { return !this->getChildren().empty(); }

    int argument = 0;
    int closings = 0;
};

constexpr std::array<std::string_view, 10> kHeartIcons{
    "icon_heart/ico_xinfa_baoji.png",   "icon_heart/ico_xinfa_gongji.png",    "icon_heart/ico_xinfa_juefang.png",
    "icon_heart/ico_xinfa_juegong.png", "icon_heart/ico_xinfa_mingzhong.png", "icon_heart/ico_xinfa_qixue.png",
    "icon_heart/ico_xinfa_qixue2.png",  "icon_heart/ico_xinfa_renxing.png",   "icon_heart/ico_xinfa_shanbi.png",
    "icon_heart/ico_xinfa_wufang.png"};

using MailPanel = TestPanel<EWindowShowId::Mail, RecordId::Mail>;
using HeroPanel = TestPanel<EWindowShowId::Hero, RecordId::Hero>;
using SettingsPanel = TestPanel<EWindowShowId::Settings, RecordId::Settings>;

class Windows : public ShellFixture {
protected:
    // The method's type names the panel class, and its int is the argument a loader passes on.
    // Guild is left out, and one test depends on that.
    Windows()
    {
        registerPanel(&MailPanel::show);
        registerPanel(&HeroPanel::show);
        registerPanel(&SettingsPanel::show);
    }

    /// Gives the record that many pictures to load.
    static void recordFiles(RecordId record, std::size_t count,
                            std::span<const std::string_view> pictures = kHeartIcons)
    {
        // Files are added to whichever record the scope names, so the scope must be alive during
        // the loop. The count must not exceed the number of pictures given.
        auto* records = ResPerInitManager::instance();
        const RecordingScope recording(record);
        for (const std::string_view picture : pictures.first(count))
            records->AddTextureFile(picture);
    }

    std::ptrdiff_t stills() const
    {
        // The bare city holds no sprites of its own, so each sprite among its direct children is a
        // still.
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

    // The second window takes over the mask but leaves the full-screen one visible beneath it.
    // Closing it gives the mask back, and the map stays hidden until the full-screen panel goes
    // too.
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

TEST_F(Windows, AClosingWindowSoundsOnceAndOneOffTheStackIsOnlyHidden)
{
    // Playing the sound gives it a new effect id, so a changed id means it was played and an equal
    // id means silence.
    const auto closings = [] { return musicPlayer().getMusicWithID(sound::kWindowClosed)->effectId; };
    ASSERT_NE(musicPlayer().getMusicWithID(sound::kWindowClosed), nullptr);
    openWindow(EWindowShowId::Mail);
    const auto before = closings();
    windows().hide(EWindowShowId::Mail);
    const auto closed = closings();
    EXPECT_NE(closed, before);

    // Making the panel visible directly goes round the stack. The hide that follows finds no entry
    // for it, so it logs the id and hides the panel without a sound.
    MailPanel::getSingletonPtr()->setVisible(true);
    windows().hide(EWindowShowId::Mail);
    EXPECT_EQ(closings(), closed);
    EXPECT_FALSE(MailPanel::getSingletonPtr()->isVisible());
    EXPECT_TRUE(log.contains("window id is not in stack : 13"));
}

TEST_F(Windows, WhileAStillStandsTheMapAndMainUiUnderItAreNotDrawnButStayShown)
{
    // Covered and visible are separate states: a covered layer is not drawn, yet still counts as
    // shown.
    const auto covered = [&] { return city->map->isCovered() && city->mainUi->isCovered(); };
    openWindow(EWindowShowId::Mail);
    EXPECT_TRUE(covered());
    EXPECT_TRUE(city->map->isShown()) << "a window over the city does not hide it";

    openWindow(EWindowShowId::Settings);
    openWindow(EWindowShowId::Hero);
    EXPECT_FALSE(city->map->isVisible());
    // Closing the full-screen panel makes the map visible again, but the mail's still stands and
    // must keep it covered. The cover is lifted when the last window closes.
    HeroPanel::getSingletonPtr()->hide();
    EXPECT_TRUE(city->map->isVisible());
    EXPECT_TRUE(covered()) << "the window stack shows the city again, under the still of the mail";
    SettingsPanel::getSingletonPtr()->hide();
    EXPECT_TRUE(covered());

    MailPanel::getSingletonPtr()->hide();
    // Both layers are checked one by one, since a negated covered() would already hold with just
    // one of them uncovered.
    EXPECT_FALSE(city->map->isCovered());
    EXPECT_FALSE(city->mainUi->isCovered());
    EXPECT_EQ(stills(), 0);
}

TEST_F(Windows, AnOpenPanelSwallowsTouchesAndAHiddenOneLetsThemPass)
{
    int taps = 0;
    // The same point is tapped with the panel open and then closed, so the panel alone decides
    // whether the map's listener counts the tap.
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

    // Showing a panel that is already open must replace its argument and reuse its still, not add
    // a second one.
    showPanel(RecordId::Mail, 8);
    EXPECT_EQ(MailPanel::getSingletonPtr()->argument, 8);
    EXPECT_EQ(stills(), 1);
}

TEST_F(Windows, LoadersThatRunAtOnceLeaveNoStillBehind)
{
    openPanel(RecordId::Mail, 1);
    openPanel(RecordId::Mail, 2);
    // Waiting for the argument 2 makes sure the second loader has finished as well. Visibility
    // alone could already come from the first.
    ASSERT_TRUE(driver.runUntil([] { return MailPanel::ifVisible() && MailPanel::ifVisible()->argument == 2; }));
    MailPanel::getSingletonPtr()->hide();
    EXPECT_EQ(stills(), 0);

    openPanel(RecordId::Mail);
    openPanel(RecordId::Settings);
    ASSERT_TRUE(driver.runUntil([] { return MailPanel::ifVisible() && SettingsPanel::ifVisible(); }));
    // Two different panels have a still each, and each close must take its own away.
    EXPECT_EQ(stills(), 2);
    SettingsPanel::getSingletonPtr()->hide();
    MailPanel::getSingletonPtr()->hide();
    EXPECT_EQ(stills(), 0);
}

TEST_F(Windows, AnUnregisteredRecordIsLoggedLoadedAndLeavesNothingUp)
{
    recordFiles(RecordId::Guild, 1);
    // The count is taken before the loader is added, so an equal count at the end shows that the
    // loader has removed itself.
    const auto children = city->getChildren().size();
    openPanel(RecordId::Guild);
    EXPECT_TRUE(log.contains("no panel is registered for record 42"));
    EXPECT_TRUE(
        std::ranges::any_of(city->getChildren(), [](Node* child) { return dynamic_cast<PerUiLoading*>(child); }));
    // One frame asks for the picture, the next has it.
    driver.step(2);
    EXPECT_TRUE(TextureCache::instance()->contains(kHeartIcons[0]));
    EXPECT_EQ(city->getChildren().size(), children);
}

TEST_F(Windows, TheRingOpensItsPanelOnceItsPicturesAreInGlAndSwallowsTouchesMeanwhile)
{
    int taps = 0;
    city->map->listenToTouches({.priority = 200, .ended = [&](const Touch&) { ++taps; }});
    recordFiles(RecordId::Mail, 10);
    openPanel(RecordId::Mail);
    driver.step();
    EXPECT_FALSE(MailPanel::ifVisible()) << "the frame that asks for the icons has none of them";
    // The first step asks for the icons and the second has them, which is when the panel may open.
    driver.step();
    EXPECT_TRUE(MailPanel::ifVisible()) << "ten icons are less than a frame's slice";
    MailPanel::getSingletonPtr()->hide();

    // Together more than a frame hands to GL.
    constexpr std::array<std::string_view, 6> kPortraits{
        "icon_userface/wanjia_L_01.png", "icon_userface/wanjia_L_02.png", "icon_userface/wanjia_L_03.png",
        "icon_userface/wanjia_L_04.png", "icon_userface/wanjia_L_05.png", "icon_userface/wanjia_L_06.png"};
    recordFiles(RecordId::Hero, 3, kPortraits);
    openPanel(RecordId::Hero);
    // Asks the renderer whether any of the three portraits is still on its way to GL.
    const auto anyLoading = [&] {
        return std::ranges::any_of(std::span(kPortraits).first(3), [](std::string_view file) {
            return director().getRenderer().isLoading(*TextureCache::instance()->load(file));
        });
    };
    int frames = 0;
    // The limit of 20 frames makes a load that never ends fail the test instead of hanging it.
    for (; !HeroPanel::ifVisible() && frames < 20; ++frames) {
        driver.step();
        // The panel must be up in exactly those frames where nothing is loading any more, so
        // opening too early and too late both fail.
        EXPECT_EQ(HeroPanel::ifVisible() != nullptr, !anyLoading()) << frames;
    }
    EXPECT_GT(frames, 3);
    EXPECT_TRUE(HeroPanel::ifVisible());
    HeroPanel::getSingletonPtr()->hide();

    // The first three portraits are loaded by now, so the other three are used to keep the ring up
    // for the tap.
    recordFiles(RecordId::Settings, 3, std::span(kPortraits).last(3));
    openPanel(RecordId::Settings);
    driver.step();
    EXPECT_THAT(driver.visibleTexts(), testing::Contains(testing::EndsWith("%")));
    driver.tap(Point{100, 100});
    EXPECT_EQ(taps, 0);
    // The panel is not open yet, so it was the ring that kept the tap from the map.
    EXPECT_FALSE(SettingsPanel::ifVisible());
}

TEST_F(Windows, ASecondTapOnCloseDoesNotCloseTwice)
{
    openWindow(EWindowShowId::Mail);
    auto* mail = MailPanel::getSingletonPtr();
    mail->hideWithPop();
    driver.runFor(0.2f);
    // The second request comes 0.2 seconds into the first closing and must be dropped.
    mail->hideWithPop();
    driver.runFor(1);
    EXPECT_EQ(mail->closings, 1);
}

TEST_F(Windows, OnlyTheSettingsWindowsAreBuiltByALookup)
{
    // Mail has not been opened, and a lookup must not build it. Settings is built by the lookup
    // itself. The id 59 also gives null, but logs an error.
    EXPECT_EQ(windows().getWindowNodeById(EWindowShowId::Mail), nullptr);
    EXPECT_NE(windows().getWindowNodeById(EWindowShowId::Settings), nullptr);
    EXPECT_EQ(windows().getWindowNodeById(EWindowShowId{59}), nullptr);
    EXPECT_TRUE(log.contains("WindowsShowManager::getWindowNodeById err"));
}

TEST_F(Windows, AContainerWithoutAPanelIsAFailedCheckAndStandsEmpty)
{
    auto* container = city->add(create<PanelContainer>(nullptr));
    EXPECT_EQ(container->GetPanel(), nullptr);
    // The mark works without a panel and becomes the container's one child.
    container->SetMarkVisible(true);
    EXPECT_EQ(container->getChildren().size(), 1u);
    EXPECT_EQ(log.failedChecks().size(), 1u);
    log.clear();
}

TEST_F(Windows, PanelsLeaveTheStackWithTheirScene)
{
    openWindow(EWindowShowId::Hero);
    driver.step();
    TempSceneTo(sceneState::City);
    // The city state is the same before and after the switch, so the test also waits for the weak
    // reference to the old scene to go empty.
    ASSERT_TRUE(driver.runUntil([&] { return !city && GetCurSceneState() == sceneState::City; }));
    EXPECT_EQ(HeroPanel::getSingletonPtr(), nullptr);
    EXPECT_EQ(windows().getPanelNum(), 0);
}

} // namespace
} // namespace wuxia::test
