#include "base/Strings.h"
#include "data/city/CityRecords.h"
#include "engine/ui/MenuItem.h"
#include "shell/loading/SceneBase.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/Exhibits.h"
#include "tests/play/PlayTest.h"

#include <fmt/format.h>

#include <cstdlib>
#include <regex>
#include <set>

namespace wuxia::test {
namespace {

constexpr std::string_view kLeftToggle = "zhujiemian_kuaijiezhankai_001.png";
constexpr std::string_view kRightToggle = "zhujiemian_sanjiaodikuang_001.png";
constexpr float kLinger = 1.5f;

bool isWithin(const Node* node, const Node* root)
{
    for (; node; node = node->getParent())
        if (node == root)
            return true;
    return false;
}

/// What a player could see change after a tap.
struct Snapshot {
    sceneState scene;
    std::vector<int> windows;
    std::size_t requests;
    std::size_t hostCalls;
    std::multiset<std::string> screen;
};

/// Taps every button of every screen of the veteran once, and lists those after which nothing at all changed: no
/// scene, window, request, call to the host, text or picture.
class ButtonSweep : public PlayTest {
protected:
    ~ButtonSweep() override
    {
        if (m_traces)
            for (const FailedCheck& failure : log.failures())
                fmt::print("check: {}\n", failure.describe());
    }

    struct Screen {
        std::string name;
        sceneState scene;
        std::function<void()> open;
        /// The buttons to tap lie within it; null for the whole scene.
        std::function<Node*()> root;
    };

    Snapshot snapshot()
    {
        Snapshot shot{GetCurSceneState(), {}, server.requests().size(), host.calls.size(), {}};
        for (int id = 0; id <= static_cast<int>(EWindowShowId::HeroList); ++id)
            if (windows().isVisible(static_cast<EWindowShowId>(id)))
                shot.windows.push_back(id);
        // Clocks tick and figures play their frames by themselves.
        static const std::regex kDigits("[0-9]+");
        // Where it stands, too: a row of tabs swaps two pictures.
        const auto add = [&](std::string_view kind, const std::vector<Sighting>& seen, const std::regex& ticking) {
            for (const Sighting& each : seen) {
                const Point at = each.bounds.center();
                shot.screen.insert(fmt::format("{}:{}@{:.0f},{:.0f}", kind, std::regex_replace(each.name, ticking, "#"),
                                               at.x / 10, at.y / 10));
            }
        };
        static const std::regex kFrames("frame[0-9]+");
        add("t", driver->texts(), kDigits);
        add("p", driver->pictures(), kFrames);
        return shot;
    }

    static std::set<std::string> changed(const std::multiset<std::string>& a, const std::multiset<std::string>& b)
    {
        std::set<std::string> out;
        for (const std::string& key : a)
            if (a.count(key) != b.count(key))
                out.insert(key);
        for (const std::string& key : b)
            if (a.count(key) != b.count(key))
                out.insert(key);
        return out;
    }

    std::vector<MenuItem*> buttonsWithin(Node* root)
    {
        std::vector<MenuItem*> buttons;
        runningScene()->forEachInTree([&](Node& node) {
            auto* item = dynamic_cast<MenuItem*>(&node);
            if (!item || !item->isEnabled() || !item->isShown() || !item->getParent()->isTouchEnabled())
                return;
            if (root && !isWithin(item, root))
                return;
            if (const Point middle = item->getWorldBounds().center(); Rect({}, visibleSize()).contains(middle))
                buttons.push_back(item);
        });
        return buttons;
    }

    /// Its texts and pictures; where it has none, where it stands.
    std::string describe(MenuItem* item) const
    {
        static const std::regex kFrames("frame[0-9]+");
        std::vector<std::string> names;
        for (const Sighting& seen : driver->texts())
            if (isWithin(seen.node, item))
                names.push_back("'" + seen.name + "'");
        for (const Sighting& seen : driver->pictures())
            if (isWithin(seen.node, item))
                names.push_back(std::regex_replace(seen.name, kFrames, "frame#"));
        const Point at = item->getWorldBounds().center();
        // The page arrows are alike but for the side that they stand on.
        if (names.empty() || names.front() == "t_yemaanniu_001.png")
            names.push_back(fmt::format("@({:.0f},{:.0f})", at.x, at.y));
        return fmt::format("{}", fmt::join(names, " "));
    }

    static bool isCutOff()
    {
        return GetCurSceneState() == sceneState::Login || GetGameSystemPtr()->isAskingToRelogin();
    }

    bool enter(const Screen& screen)
    {
        // Logging out and a refused build end the session; the next screen starts a new one.
        if (isCutOff()) {
            launch();
            if (!logIn("master"))
                return false;
            driver->runFor(1);
        }
        TempSceneTo(screen.scene);
        driver->step();
        if (!waitForScene(screen.scene))
            return false;
        driver->runFor(1);
        screen.open();
        // Windows slide in.
        driver->runFor(2);
        return true;
    }

    /// Taps each button of the screen once, each on a fresh copy of it, and notes those that changed nothing.
    void sweep(const Screen& screen)
    {
        ASSERT_TRUE(enter(screen)) << screen.name;
        // What moves or changes by itself is left out by name, wherever it stands.
        const Snapshot calm = snapshot();
        std::set<std::string> restless;
        for (float waited = 0; waited < 2 * kLinger; waited += 0.1f) {
            driver->runFor(0.1f);
            for (const std::string& key : changed(calm.screen, snapshot().screen))
                restless.insert(key.substr(0, key.find('@')));
        }
        const std::size_t count = buttonsWithin(screen.root ? screen.root() : nullptr).size();
        m_tapped += count;
        bool fresh = true;
        for (std::size_t index = 0; index < count; ++index) {
            if (!fresh) {
                ASSERT_TRUE(enter(screen)) << screen.name;
            }
            Node* root = screen.root ? screen.root() : nullptr;
            ASSERT_TRUE(!screen.root || root) << screen.name;
            const auto buttons = buttonsWithin(root);
            if (index >= buttons.size())
                break;
            Ref<MenuItem> item(buttons[index]);
            const std::string name = describe(item);
            const Snapshot before = snapshot();
            const Point at = item->getWorldBounds().center();
            driver->touchDown(at);
            // Rows that a list has scrolled or clipped away are not pressed; a scrolling list may still take the tap.
            const bool pressed = item->isSelected();
            driver->touchUp(at);
            // A floating message may come and go within the wait: every look counts.
            std::set<std::string> shown;
            for (float waited = 0; waited < kLinger; waited += 0.1f) {
                driver->runFor(0.1f);
                shown.merge(changed(before.screen, snapshot().screen));
            }
            (void)waitForUnlock();
            const Snapshot after = snapshot();
            shown.merge(changed(before.screen, after.screen));
            std::erase_if(shown,
                          [&](const std::string& key) { return restless.contains(key.substr(0, key.find('@'))); });
            const bool didSomething = after.scene != before.scene || after.windows != before.windows ||
                                      after.requests != before.requests || after.hostCalls != before.hostCalls ||
                                      isCutOff() || !shown.empty();
            fresh = !didSomething;
            if (m_traces)
                fmt::print("{} {} #{} {}\n",
                           didSomething ? "ok"
                           : pressed    ? "INERT"
                                        : "unpressed",
                           screen.name, index, name);
            if (!didSomething && pressed)
                m_inert.push_back(screen.name + " " + name);
        }
    }

    void sweepBuildings()
    {
        using namespace building;
        const Screen city{"city", sceneState::City, [] {}, {}};
        for (const int id :
             {kMainHall, kWall, kStorage, kInn, kMethodHall, kForge, kSpiritHall, kHeartHill, kFlowerBoard, kMailbox,
              kCampaign, kTower, kUnity, kInvestiture, kArena, kPoemPavilion, kMerchant}) {
            ASSERT_TRUE(enter(city));
            const std::optional<Point> at = scrollToBuilding(id);
            if (!at)
                continue;
            const Snapshot before = snapshot();
            driver->tap(*at);
            driver->runFor(kLinger);
            (void)waitForUnlock();
            const Snapshot after = snapshot();
            if (after.scene == before.scene && after.windows == before.windows && after.requests == before.requests &&
                changed(before.screen, after.screen).empty())
                m_inert.push_back(Strprintf("building %d", id));
        }
    }

    const bool m_traces = std::getenv("WUXIA_SWEEP_TRACE") != nullptr;
    std::vector<std::string> m_inert;
    std::size_t m_tapped = 0;
};

// The veteran's screens: the city with its bars folded and unfolded, the campaign map and every window that the
// game registers, each opened as the gallery opens it. WUXIA_SWEEP_TRACE=1 prints every tap.
TEST_F(ButtonSweep, EveryButtonOfTheVeteranDoesSomethingButTheFewThatShowNothing)
{
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    std::vector<Screen> screens;
    screens.push_back({"city", sceneState::City, [] {}, {}});
    screens.push_back({"city-right", sceneState::City, [this] { driver->tapPicture(kRightToggle); }, {}});
    screens.push_back({"city-fan", sceneState::City, [this] { driver->tapPicture(kLeftToggle); }, {}});
    screens.push_back({"campaign", sceneState::Campaign, [] {}, {}});
    for (const PanelOpener& opener : panelOpeners()) {
        const Exhibit place = exhibitOf(opener.window);
        const bool stacked = opener.window != EWindowShowId::None;
        const std::string name =
            stacked ? Strprintf("window-%02d", place.window) : Strprintf("record-%02d", opener.record);
        // A new launch registers the openers anew.
        const auto open = [this, place, record = opener.record] {
            if (place.prepare) {
                place.prepare(place.argument);
                (void)waitForUnlock();
            }
            for (const PanelOpener& each : panelOpeners())
                if (each.window == place.window && each.record == record)
                    return each.open(place.argument);
        };
        std::function<Node*()> root = [] { return GetCurScenePanel(); };
        if (stacked)
            root = [window = place.window] { return windows().findWindow(window); };
        screens.push_back({name, place.scene, open, root});
    }
    for (const Screen& screen : screens)
        ASSERT_NO_FATAL_FAILURE(sweep(screen));
    ASSERT_NO_FATAL_FAILURE(sweepBuildings());
    EXPECT_GT(m_tapped, 300u);

    EXPECT_THAT(m_inert, testing::UnorderedElementsAreArray(std::vector<std::string>{
                             // The tab, page or gate that is shown already; the first page has no page before it.
                             "window-46 '决战桃溪村' '扫荡' under_tubiao_02.png head/20002.png t_shuzhiditu_001.png "
                             "ico_star_big_01_1.png ico_star_big_01_1.png ico_star_big_01_1.png t_anniu_047.png",
                             "window-14 t_yemaanniu_001.png @(160,37)",
                             "window-54 wupin_xuanzhong_01.png wupin_wenzi_qita_001.png",
                             "window-17 '强化' t_cibiaoti_004.png",
                             "window-17 qilianchi_biaoqian_001.png qilianchi_xiaketubiao_001.png",
                             "window-57 @(44,534)",
                             "window-57 '装备' xiakecaoz_anniu_02.png",
                             "window-16 t_yemaanniu_001.png @(257,35)",
                             "window-52 '属性' t_cibiaoti_004.png",
                             "window-07 chongzhi_biaoqian_002.png liaotian_wenzi_02.png",
                             // Buttons that the game gives nothing to show.
                             "window-27 '城防阵形' t_anniu_047.png",
                             "window-14 xiangke_anniu_001.png",
                             "window-21 @(721,250)",
                             "window-21 @(656,85)",
                             "window-21 @(309,257)",
                             "window-21 @(235,88)",
                             "window-07 icon_userface/wanjia_01.png",
                             "window-33 img/hd_jingqingqidai_01.jpg",
                         }));
}

} // namespace
} // namespace wuxia::test
