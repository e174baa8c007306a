// Plays the whole game as a veteran and measures its launch, the frames of every screen, and its memory.
// The demo server runs in this process, so the memory figures include it.

#include "base/AllocatorPolicy.h"
#include "bench/FrameTiming.h"
#include "bench/ProcessMeasures.h"
#include "config/CampaignTables.h"
#include "config/XinfaTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/Lineup.h"
#include "demo/pack/world/Numbers.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "engine/draw/Renderer.h"
#include "engine/graph/TouchDispatcher.h"
#include "features/battle/FightScene.h"
#include "features/battle/result/CFightBalancePanel.h"
#include "features/items/equipment/CEquipChangePanel.h"
#include "features/story/StorySystem.h"
#include "protocol/messages/Gates.h"
#include "protocol/messages/Hearts.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/net/Network.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/Exhibits.h"
#include "tests/play/PlayTest.h"

#include <GLES2/gl2.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <span>

namespace wuxia::bench {
namespace {

constexpr auto kAccount = "master";
constexpr int kLaunches = 5;
constexpr int kRuns = 3;
constexpr int kDragFrames = 180;
constexpr float kSceneSeconds = 2;
constexpr float kWindowSeconds = 1;
constexpr float kClosingSeconds = 0.5f;
constexpr float kLongestFight = 900;
constexpr int kLongestFightFrames = 30'000;
constexpr int kFramesPerGlance = 30;
constexpr int kSettledRound = 5;
constexpr int kLastRound = 50;
constexpr int kShownScreens = 8;
constexpr int kShownFrames = 12;
constexpr Point kAnywhere{480, 400};

struct Gate {
    int copyId;
    int number;
};

/// Three waves and a boss.
constexpr Gate kBusyGate{8, 5};
constexpr Gate kQuickGate{2, 1};

/// The scenes that the loading leads to, with the name of their screen. The melee's scene only replays a recorded
/// fight, whose frames are those of the battle.
struct SceneVisit {
    sceneState state;
    SceneInitType through;
    const char* name;
    bool dragged = false;
};

constexpr SceneVisit kScenes[] = {
    {sceneState::City, SceneInitType::City, "city", true},
    {sceneState::Campaign, SceneInitType::Campaign, "campaign", true},
    {sceneState::Arena, SceneInitType::Arena, "arena"},
    {sceneState::Tower, SceneInitType::Tower, "tower"},
    {sceneState::Boss, SceneInitType::Boss, "boss"},
};

/// A window that the game opens only from another one, which then stands under it, as in play: the tour opens the
/// parent with its gallery argument, then each of these windows over it with its own, and then closes the parent.
/// Every other window opens straight over its scene, as from the city's buildings, its main screen or its top bar.
/// Nothing in the game opens the about, questions and bug report pages: they are drawn in the settings' frame, and
/// stand over the settings.
struct OpenedFrom {
    EWindowShowId window;
    EWindowShowId parent;
    /// Names a panel outside the window stack, which closes this way.
    RecordId record = RecordId::None;
    void (*close)() = nullptr;

    bool opens(const PanelOpener& opener) const
    {
        return window != EWindowShowId::None ? window == opener.window : record == opener.record;
    }
};

const OpenedFrom kOpenedFrom[] = {
    {EWindowShowId::About, EWindowShowId::Settings},
    {EWindowShowId::Questions, EWindowShowId::Settings},
    {EWindowShowId::BugReport, EWindowShowId::Settings},
    {EWindowShowId::HillTechnique, EWindowShowId::Storage},
    {EWindowShowId::EquipCombine, EWindowShowId::Bag},
    {EWindowShowId::None, EWindowShowId::Bag, RecordId::EquipChange,
     [] {
         if (CEquipChangePanel* panel = CEquipChangePanel::getSingletonPtr())
             panel->HideEquipChangePanel();
     }},
    {EWindowShowId::EquipStrengthen, EWindowShowId::Hero},
    {EWindowShowId::Invest, EWindowShowId::Hero},
    {EWindowShowId::FriendFlowers, EWindowShowId::Friends},
    {EWindowShowId::Melee, EWindowShowId::Entrances},
    {EWindowShowId::SkillSettings, EWindowShowId::Formation},
};

/// Without what the allocator merely keeps at hand.
double residentMegabytes()
{
    malloc_trim(0);
    return statusMegabytes("VmRSS:");
}

double emptyWindowMegabytes()
{
    const test::OffscreenContext context;
    glClear(GL_COLOR_BUFFER_BIT);
    context.finish();
    return statusMegabytes("VmRSS:");
}

/// What the GL driver spends on a new context compiling the renderer's shaders for the states it draws in, which the
/// first frame of the context takes.
double shaderMilliseconds()
{
    const test::OffscreenContext context;
    GlDevice device;
    const auto begin = [&] {
        return cpuMilliseconds([&] {
            device.begin({{}, kDesignSize});
            glFinish();
        });
    };
    const double first = begin();
    return first - begin();
}

double percentile(std::vector<double> values, std::size_t percent)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

/// The frames of one screen in one run, in milliseconds of the measuring thread: with their pixels in a run that
/// draws them, and without in one that does not.
struct ScreenFrames {
    std::string name;
    std::vector<double> ms;
    /// With pixels, of each frame: the one-call frame drawn right after it. The machine's speed wanders from moment
    /// to moment (a neighbour's work slows every frame for a while), and a floor drawn beside each frame is slowed
    /// alike, where one drawn as the screen opened was not.
    std::vector<double> floorMs;
    /// Of each frame: which visit to the screen it belongs to, from 1, and its place in that visit, from 0.
    std::vector<std::pair<int, int>> places;
    /// Of each frame: whether it is the first after a launch made the GL context.
    std::vector<bool> firstAfterLaunch;
    int visits = 0;
    int drawCalls = 0;
};

/// What one screen costs, or the worst of several. The ratio, each frame's time over the floor's beside it, and the
/// processor time are the 99th percentile of the screen's frames, which leaves out the few that decode a new picture;
/// the longest frame counts those, and the longest after the launch all but the first frame after a launch made the GL
/// context, which compiles its shaders.
struct FrameCost {
    double ratio = 0;
    int drawCalls = 0;
    double cpuMs = 0;
    double longestCpuMs = 0;
    double longestAfterLaunchMs = 0;

    void worsen(const FrameCost& other)
    {
        ratio = std::max(ratio, other.ratio);
        drawCalls = std::max(drawCalls, other.drawCalls);
        cpuMs = std::max(cpuMs, other.cpuMs);
        longestCpuMs = std::max(longestCpuMs, other.longestCpuMs);
        longestAfterLaunchMs = std::max(longestAfterLaunchMs, other.longestAfterLaunchMs);
    }
};

/// The figures of each screen, in the order the tour first met them, for each run.
using RunCosts = std::vector<std::pair<std::string, FrameCost>>;

void drawFrame()
{
    director().step(director().getFrameInterval());
}

class GameBench : public test::PlayTest {
public:
    explicit GameBench(int runs = kRuns) : m_runs(runs) {}

    void TestBody() override
    {
        // The memory of one game that has opened every window once and then fought round after round, before the
        // tours launch the game again and again.
        const double emptyWindow = emptyWindowMegabytes();
        fmt::print(stderr, "shaders: {:.1f} ms of a new GL context's first frame\n", shaderMilliseconds());
        ASSERT_TRUE(logIn(kAccount));
        user().SetAutoSkill(true);
        m_withoutPixels.emplace();
        driver->setStepWrapper(
            [](const std::function<void()>& step) {
                step();
                glFinish();
            },
            true);
        for (const PanelOpener& opener : panelOpeners())
            ASSERT_NO_FATAL_FAILURE(openAndClose(opener));
        ASSERT_NO_FATAL_FAILURE(fullBagAndFight());
        driver->setStepWrapper({}, false);
        m_withoutPixels.reset();
        ASSERT_NO_FATAL_FAILURE(measureRounds());
        fmt::print("memory_mb {:.0f}\n", statusMegabytes("VmHWM:") - emptyWindow);

        ASSERT_NO_FATAL_FAILURE(measureScreens());
    }

    /// By the wall clock, since waiting counts too.
    double launchMilliseconds()
    {
        // Loads the GL driver, which a host has done by the time it starts the game.
        emptyWindowMegabytes();
        const auto start = std::chrono::steady_clock::now();
        const double cpu = cpuMilliseconds([this] {
            launch();
            drawFrame();
            glFinish();
        });
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        fmt::print(stderr, "launch: {:.0f} ms, {:.0f} of them on the processor\n", taken.count(), cpu);
        return GetCurSceneState() == sceneState::Login ? taken.count() : HUGE_VAL;
    }

private:
    /// Tours the game in turns with and without pixels, and prints the worst screen of the best run and of the
    /// median one.
    void measureScreens()
    {
        std::vector<RunCosts> runs;
        for (int run = 0; run < m_runs; ++run) {
            std::vector<ScreenFrames> withPixels;
            std::vector<ScreenFrames> withoutPixels;
            ASSERT_NO_FATAL_FAILURE(tour(run, true, withPixels));
            ASSERT_NO_FATAL_FAILURE(tour(run, false, withoutPixels));
            runs.push_back(costsOf(withPixels, withoutPixels));
            fmt::print(stderr, "run {} of {} done; the first frames after its launches:", run + 1, m_runs);
            for (const ScreenFrames& screen : withoutPixels)
                for (std::size_t i = 0; i < screen.ms.size(); ++i)
                    if (screen.firstAfterLaunch[i])
                        fmt::print(stderr, " {} {:.1f} ms", screen.name, screen.ms[i]);
            fmt::print(stderr, "\n");
            printLongestFrames(withoutPixels);
            printWorstRatios(withPixels);
        }
        printScreens(runs);

        std::vector<FrameCost> worst(runs.size());
        std::vector<FrameCost> fullBag(runs.size());
        for (std::size_t run = 0; run < runs.size(); ++run)
            for (const auto& [screen, cost] : runs[run]) {
                worst[run].worsen(cost);
                if (screen == "full hearts")
                    fullBag[run] = cost;
            }
        const auto figure = [&](std::string_view name, const std::vector<FrameCost>& costs, auto member, int digits) {
            std::vector<double> values;
            for (const FrameCost& cost : costs)
                values.push_back(static_cast<double>(cost.*member));
            fmt::print("{} {:.{}f}\n{}_median {:.{}f}\n", name, percentile(values, 0), digits, name,
                       percentile(values, 50), digits);
        };
        figure("full_heart_bag_frame_ratio", fullBag, &FrameCost::ratio, 2);
        figure("full_heart_bag_draw_calls", fullBag, &FrameCost::drawCalls, 0);
        figure("frame_ratio_worst", worst, &FrameCost::ratio, 2);
        figure("draw_calls_worst", worst, &FrameCost::drawCalls, 0);
        figure("frame_cpu_ms_worst", worst, &FrameCost::cpuMs, 2);
        figure("frame_cpu_ms_longest", worst, &FrameCost::longestCpuMs, 1);
        figure("frame_cpu_ms_longest_after_launch", worst, &FrameCost::longestAfterLaunchMs, 1);
    }

    /// Every screen's figures at their best over the runs and in the median run; the screens that cost most; and the
    /// screen that set each run's worst ratio.
    static void printScreens(const std::vector<RunCosts>& runs)
    {
        std::map<std::string, FrameCost> best;
        std::map<std::string, std::vector<FrameCost>> everyRun;
        std::vector<std::string> order;
        for (const RunCosts& run : runs)
            for (const auto& [screen, cost] : run) {
                everyRun[screen].push_back(cost);
                const auto [place, isNew] = best.try_emplace(screen, cost);
                if (isNew)
                    order.push_back(screen);
                FrameCost& kept = place->second;
                kept = {std::min(kept.ratio, cost.ratio), std::min(kept.drawCalls, cost.drawCalls),
                        std::min(kept.cpuMs, cost.cpuMs), std::min(kept.longestCpuMs, cost.longestCpuMs),
                        std::min(kept.longestAfterLaunchMs, cost.longestAfterLaunchMs)};
            }
        const auto median = [&](const std::string& screen, auto member) {
            std::vector<double> values;
            for (const FrameCost& cost : everyRun[screen])
                values.push_back(cost.*member);
            return percentile(values, 50);
        };
        fmt::print(stderr, "{:<22}{:>7}{:>7}{:>7}{:>7}{:>9}{:>13}{:>16}\n", "screen (best run)", "ratio", "median",
                   "calls", "99 %", "longest", "median 99 %", "median longest");
        for (const std::string& screen : order) {
            const FrameCost& cost = best[screen];
            fmt::print(stderr, "{:<22}{:7.2f}{:7.2f}{:7}{:7.2f}{:9.2f}{:13.2f}{:16.2f}\n", screen, cost.ratio,
                       median(screen, &FrameCost::ratio), cost.drawCalls, cost.cpuMs, cost.longestCpuMs,
                       median(screen, &FrameCost::cpuMs), median(screen, &FrameCost::longestCpuMs));
        }
        for (std::size_t run = 0; run < runs.size(); ++run) {
            const auto worst =
                std::ranges::max_element(runs[run], {}, [](const auto& screen) { return screen.second.ratio; });
            if (worst != runs[run].end())
                fmt::print(stderr, "worst ratio of run {}: {} ({:.2f})\n", run + 1, worst->first, worst->second.ratio);
        }
        const auto top = [&](std::string_view what, auto measure) {
            std::ranges::stable_sort(order, std::greater{},
                                     [&](const std::string& screen) { return measure(best[screen]); });
            std::string line;
            for (std::size_t i = 0; i < order.size() && i < kShownScreens; ++i)
                line += fmt::format("  {} ({:.2f})", order[i], static_cast<double>(measure(best[order[i]])));
            fmt::print(stderr, "most {}:{}\n", what, line);
        };
        top("ratio", [](const FrameCost& cost) { return cost.ratio; });
        top("draw calls", [](const FrameCost& cost) { return cost.drawCalls; });
        top("processor time", [](const FrameCost& cost) { return cost.cpuMs; });
        top("longest frame", [](const FrameCost& cost) { return cost.longestCpuMs; });
    }

    /// The frames of a tour without pixels that took longest, with the screen and the visit to it that they belong
    /// to, and how many frames of each screen took more than a millisecond.
    static void printLongestFrames(const std::vector<ScreenFrames>& screens)
    {
        struct Frame {
            double ms;
            const ScreenFrames* screen;
            std::pair<int, int> place;
        };
        std::vector<Frame> frames;
        std::string overAMillisecond;
        for (const ScreenFrames& screen : screens) {
            for (std::size_t i = 0; i < screen.ms.size(); ++i)
                frames.push_back({screen.ms[i], &screen, screen.places[i]});
            if (const auto slow = std::ranges::count_if(screen.ms, [](double ms) { return ms > 1; }))
                overAMillisecond += fmt::format("  {} ({} of {})", screen.name, slow, screen.ms.size());
        }
        const auto shown = std::min<std::ptrdiff_t>(kShownFrames, std::ssize(frames));
        std::ranges::partial_sort(frames, frames.begin() + shown, std::greater{}, &Frame::ms);
        fmt::print(stderr, "longest frames without pixels:\n");
        for (const Frame& frame : std::span(frames).first(shown))
            fmt::print(stderr, "  {:8.2f} ms  {}, visit {} of {}, frame {}\n", frame.ms, frame.screen->name,
                       frame.place.first, frame.screen->visits, frame.place.second);
        fmt::print(stderr, "frames over 1 ms:{}\n", overAMillisecond);
    }

    /// The frames with pixels that stand furthest above the floor beside them, with their screen, visit and place.
    static void printWorstRatios(const std::vector<ScreenFrames>& screens)
    {
        struct Frame {
            double ratio;
            double ms;
            double floorMs;
            const ScreenFrames* screen;
            std::pair<int, int> place;
        };
        std::vector<Frame> frames;
        for (const ScreenFrames& screen : screens)
            for (std::size_t i = 0; i < screen.ms.size(); ++i)
                frames.push_back(
                    {screen.ms[i] / screen.floorMs[i], screen.ms[i], screen.floorMs[i], &screen, screen.places[i]});
        const auto shown = std::min<std::ptrdiff_t>(kShownFrames, std::ssize(frames));
        std::ranges::partial_sort(frames, frames.begin() + shown, std::greater{}, &Frame::ratio);
        std::vector<double> floors;
        for (const ScreenFrames& screen : screens)
            floors.insert(floors.end(), screen.floorMs.begin(), screen.floorMs.end());
        fmt::print(stderr, "the floors beside the frames: best {:.2f} ms, median {:.2f} ms\n", percentile(floors, 0),
                   percentile(floors, 50));
        fmt::print(stderr, "frames furthest above their floor:\n");
        for (const Frame& frame : std::span(frames).first(shown))
            fmt::print(stderr, "  {:5.2f}  {:6.2f} ms over {:5.2f}  {}, visit {} of {}, frame {}\n", frame.ratio,
                       frame.ms, frame.floorMs, frame.screen->name, frame.place.first, frame.screen->visits,
                       frame.place.second);
    }

    static RunCosts costsOf(const std::vector<ScreenFrames>& withPixels, const std::vector<ScreenFrames>& withoutPixels)
    {
        RunCosts costs;
        for (const ScreenFrames& screen : withPixels) {
            FrameCost& cost = costs.emplace_back(screen.name, FrameCost{}).second;
            std::vector<double> ratios;
            for (std::size_t i = 0; i < screen.ms.size(); ++i)
                ratios.push_back(screen.ms[i] / screen.floorMs[i]);
            cost.ratio = percentile(ratios, 99);
            cost.drawCalls = screen.drawCalls;
        }
        for (const ScreenFrames& screen : withoutPixels) {
            auto found = std::ranges::find(costs, screen.name, &RunCosts::value_type::first);
            FrameCost& cost =
                found == costs.end() ? costs.emplace_back(screen.name, FrameCost{}).second : found->second;
            cost.drawCalls = std::max(cost.drawCalls, screen.drawCalls);
            cost.cpuMs = percentile(screen.ms, 99);
            cost.longestCpuMs = percentile(screen.ms, 100);
            for (std::size_t i = 0; i < screen.ms.size(); ++i)
                if (!screen.firstAfterLaunch[i])
                    cost.longestAfterLaunchMs = std::max(cost.longestAfterLaunchMs, screen.ms[i]);
        }
        return costs;
    }

    /// Plays the game as a player meets it, and times every frame: a new player's login, role creation, loading and
    /// story; then the veteran's login, every scene through its loading, every registered window and record opening
    /// and closing over its scene, a full heart bag, and a whole fight with its victory.
    void tour(int run, bool pixels, std::vector<ScreenFrames>& screens)
    {
        m_screens = &screens;
        m_pixels = pixels;
        startRecording();
        enter("login");
        ASSERT_TRUE(waitForServerList());
        driver->runFor(kSceneSeconds);
        submitLogin(Strprintf("bench%d%s", run, pixels ? "p" : "c"));
        ASSERT_TRUE(waitForScene(sceneState::RoleCreation));
        enter("role creation");
        driver->tapPicture("sezi_01.png");
        driver->runFor(kWindowSeconds);
        driver->tapPicture("denglu_kaishi_001.png");
        enter("loading");
        ASSERT_TRUE(waitForScene(sceneState::Campaign));
        enter("story");
        ASSERT_TRUE(driver->runUntil(StorySystem::IsStorySystemRunning));
        for (int taps = 0; taps < 40 && StorySystem::IsStorySystemRunning(); ++taps) {
            driver->runFor(kWindowSeconds);
            driver->tap(kAnywhere);
        }

        startRecording();
        enter("veteran login");
        ASSERT_TRUE(logIn(kAccount));
        user().SetAutoSkill(true);

        for (const SceneVisit& visit : kScenes) {
            if (!findScene(visit.state))
                continue;
            enter("loading");
            InitSceneTo(visit.through);
            ASSERT_TRUE(waitForScene(visit.state));
            enter(visit.name);
            if (visit.dragged)
                dragTheMap();
            else
                driver->runFor(kSceneSeconds);
        }

        for (const PanelOpener& opener : panelOpeners())
            ASSERT_NO_FATAL_FAILURE(openAndClose(opener));

        ASSERT_NO_FATAL_FAILURE(fullBagAndFight());

        driver->setStepWrapper({}, false);
        m_withoutPixels.reset();
        m_floor.reset();
        m_screens = nullptr;
    }

    /// The hunt for hearts over a full heart bag: eighty icons, each clipped by its alpha, in a clipped scroll. Then
    /// a whole fight and its victory.
    void fullBagAndFight()
    {
        goTo(sceneState::City);
        fillHeartBag();
        driver->runFor(kWindowSeconds);
        enter("full hearts");
        m_pendingMs += cpuMilliseconds([] { openWindow(EWindowShowId::FindHeart); });
        driver->runFor(kWindowSeconds);

        goTo(sceneState::Campaign);
        enter("battle");
        ASSERT_NO_FATAL_FAILURE(attack(kBusyGate));
        ASSERT_TRUE(driver->runUntil(isWon, kLongestFight));
        enter("victory");
        driver->runFor(kWindowSeconds);
    }

    /// With the windows that open only from it; those open with their parent.
    void openAndClose(const PanelOpener& opener)
    {
        if (std::ranges::any_of(kOpenedFrom, [&](const OpenedFrom& child) { return child.opens(opener); }))
            return;
        goTo(test::exhibitOf(opener.window).scene);
        ASSERT_NO_FATAL_FAILURE(open(opener));
        // A panel outside the window stack closes with its scene.
        if (opener.window == EWindowShowId::None)
            return;
        for (const OpenedFrom& child : kOpenedFrom) {
            if (child.parent != opener.window)
                continue;
            const auto found = std::ranges::find_if(panelOpeners(), [&](auto& other) { return child.opens(other); });
            ASSERT_NE(found, panelOpeners().end())
                << "nothing opens a window over window " << static_cast<int>(opener.window);
            ASSERT_NO_FATAL_FAILURE(open(*found));
            if (child.close)
                m_pendingMs += cpuMilliseconds(child.close);
            else
                m_pendingMs += cpuMilliseconds([&] { windows().hide(child.window); });
            driver->runFor(kClosingSeconds);
        }
        enter(nameOf(opener));
        m_pendingMs += cpuMilliseconds([&] { windows().hide(opener.window); });
        driver->runFor(kClosingSeconds);
    }

    /// A panel outside the window stack goes by its record.
    static std::string nameOf(const PanelOpener& opener)
    {
        return opener.window == EWindowShowId::Formation ? "formation"
               : opener.window != EWindowShowId::None    ? Strprintf("window %d", opener.window)
                                                         : Strprintf("record %d", opener.record);
    }

    /// In the present scene, with its gallery argument.
    void open(const PanelOpener& opener)
    {
        const auto [window, scene, argument, prepare] = test::exhibitOf(opener.window);
        if (prepare) {
            prepare(argument);
            ASSERT_TRUE(waitForUnlock());
        }
        const std::string name = nameOf(opener);
        enter(name);
        m_pendingMs += cpuMilliseconds([&] { opener.open(argument); });
        driver->runFor(kWindowSeconds);
        if (window != EWindowShowId::None) {
            EXPECT_TRUE(windows().isVisible(window)) << name;
        }
    }

    /// Launches the game afresh, and from its second frame on draws and times every frame.
    void startRecording()
    {
        // Both belong to the GL context that the launch replaces.
        m_withoutPixels.reset();
        m_floor.reset();
        m_pendingMs = 0;
        launch();
        m_firstAfterLaunch = true;
        if (!m_pixels)
            m_withoutPixels.emplace();
        m_floor.emplace();
        driver->setStepWrapper(
            [this](const std::function<void()>& step) {
                const double ms = cpuMilliseconds([&] {
                    step();
                    if (m_pixels)
                        glFinish();
                });
                if (!m_pixels)
                    glFinish();
                ScreenFrames& screen = m_screens->at(m_screen);
                screen.ms.push_back(ms + std::exchange(m_pendingMs, 0));
                if (m_pixels)
                    screen.floorMs.push_back(m_floor->floorMilliseconds(1));
                screen.places.emplace_back(screen.visits, m_framesOfVisit++);
                screen.firstAfterLaunch.push_back(std::exchange(m_firstAfterLaunch, false));
                screen.drawCalls = std::max(screen.drawCalls, director().getRenderer().drawCalls());
            },
            true);
    }

    /// The frames from here on belong to this screen. Outside a tour it does nothing.
    void enter(std::string_view name)
    {
        if (!m_screens)
            return;
        auto found = std::ranges::find(*m_screens, name, &ScreenFrames::name);
        if (found == m_screens->end())
            found = m_screens->insert(found, {.name = std::string(name)});
        m_screen = found - m_screens->begin();
        ++found->visits;
        m_framesOfVisit = 0;
    }

    /// Pulls the map to and fro, by no whole number of points: a painting that lies between pixels costs more.
    void dragTheMap()
    {
        for (int frame = 0; frame < kDragFrames; ++frame) {
            const Point at{480 + 300 * std::sin(frame * 0.05f), 200};
            if (frame == 0)
                touchDispatcher().begin(0, at);
            else
                touchDispatcher().move(0, at);
            driver->step();
        }
        touchDispatcher().cancelAll();
        driver->step();
    }

    /// Gives the veteran hearts, as a reward would, until the heart bag is full.
    void fillHeartBag()
    {
        server.withPlayer(kAccount, [](demo::Session& session) {
            std::vector<int> kinds;
            for (const auto& [id, row] : session.table<XinFaConfig>().rows())
                if (id != msg::kFoundCopper && id != msg::kFoundFragment)
                    kinds.push_back(id);
            msg::HeartsGiven given;
            for (std::optional<int> cell; !kinds.empty() && (cell = demo::freeHeartCell(session.player));) {
                const int uid = ++session.player.lastUid;
                const int kind = kinds[given.hearts.size() % kinds.size()];
                session.player.hearts[uid] = {.uid = uid, .heartId = kind, .level = 1, .position = *cell};
                given.hearts.push_back({uid, kind, 1, 0, *cell});
            }
            session.send(given);
        });
    }

    void measureRounds()
    {
        double settled = 0;
        for (int round = 1; round <= kLastRound; ++round) {
            goTo(sceneState::Campaign);
            ASSERT_NO_FATAL_FAILURE(attack(kQuickGate));
            for (int frame = 0; frame < kLongestFightFrames && !isWon(); frame += kFramesPerGlance)
                playAndGlance();
            ASSERT_TRUE(isWon());
            play(2);
            goTo(sceneState::City);

            // The fixture keeps every line of the log.
            EXPECT_THAT(log.missingTexts(), testing::IsEmpty());
            log.clear();
            if (round == kSettledRound)
                settled = residentMegabytes();
            if (round % kSettledRound == 0)
                fmt::print(stderr, "round {:2}: {:.1f} MB resident\n", round, residentMegabytes());
        }
        fmt::print("memory_growth_mb {:.2f}\n", residentMegabytes() - settled);
    }

    /// Through a still of the present scene; in a tour, these frames are the scene change's.
    void goTo(sceneState scene)
    {
        enter("scene change");
        TempSceneTo(scene);
        driver->step();
        EXPECT_TRUE(waitForScene(scene));
        play(1);
    }

    void attack(Gate gate)
    {
        server.withPlayer(kAccount,
                          [](demo::Session& session) { session.player.user.stamina = session.limits().MaxThew; });
        user().campaign = {gate.copyId, kNormalCopy, demo::gateId(gate.copyId, gate.number), gate.number};
        sendAndLock(gateAttack(gameData().getFightNum()));
        ASSERT_TRUE(driver->runUntil([] { return FightScene::getSingletonPtr()->isVisible(); }));
        playAndGlance();
    }

    static bool isWon() { return FightScene::getSingletonPtr()->winPanel().isVisible(); }

    void play(float seconds)
    {
        for (int frame = 0; frame * director().getFrameInterval() < seconds; frame += kFramesPerGlance)
            playAndGlance();
    }

    /// Draws the last of some frames, so that pictures and glyphs are loaded as they are in a window. A tour draws
    /// every frame anyway.
    void playAndGlance()
    {
        if (m_screens)
            return driver->step(kFramesPerGlance);
        driver->step(kFramesPerGlance - 1);
        const WithoutPixels withoutPixels;
        drawFrame();
        glFinish();
    }

    int m_runs;
    std::vector<ScreenFrames>* m_screens = nullptr;
    std::size_t m_screen = 0;
    int m_framesOfVisit = 0;
    bool m_pixels = false;
    std::optional<WithoutPixels> m_withoutPixels;
    std::optional<OneCallFrame> m_floor;
    /// What the tour did between two frames, which the next frame waits for.
    double m_pendingMs = 0;
    bool m_firstAfterLaunch = false;
};

/// Each launch gets a process of its own, since a second one in the same process would find everything warm.
/// Prints the best of the launches and their median.
void printLaunchMilliseconds()
{
    void* shared = mmap(nullptr, kLaunches * sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const std::span launches(static_cast<double*>(shared), kLaunches);
    std::ranges::fill(launches, HUGE_VAL);
    for (double& taken : launches) {
        if (fork() == 0) {
            taken = GameBench().launchMilliseconds();
            _exit(0);
        }
        wait(nullptr);
    }
    std::ranges::sort(launches);
    fmt::print("launch_ms {:.0f}\n", launches.front());
    fmt::print("launch_ms_median {:.0f}\n", launches[launches.size() / 2]);
}

} // namespace
} // namespace wuxia::bench

/// game_bench [RUNS]: the screens are toured RUNS times, 3 by default.
int main(int argc, char** argv)
{
    // As the game's start does, before the demo server's threads begin to allocate.
    wuxia::setAllocatorPolicy();
    wuxia::bench::rasteriseOnThisThread();
    wuxia::bench::printLaunchMilliseconds();
    wuxia::bench::GameBench(argc > 1 ? std::max(1, std::atoi(argv[1])) : wuxia::bench::kRuns).TestBody();
    return testing::UnitTest::GetInstance()->Failed();
}
