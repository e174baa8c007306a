// Plays the whole game as a veteran and measures its launch, the frames of every screen, and its memory.
// The demo server runs in this process, so the memory figures include it.

#include "bench/FrameTiming.h"
#include "bench/ProcessMeasures.h"
#include "config/CampaignTables.h"
#include "config/XinfaTables.h"
#include "data/GameData.h"
#include "data/heroes/Lineup.h"
#include "demo/pack/world/Numbers.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "engine/draw/Renderer.h"
#include "engine/input/TouchDispatcher.h"
#include "features/battle/FightScene.h"
#include "features/battle/result/CFightBalancePanel.h"
#include "protocol/messages/Gates.h"
#include "protocol/messages/Hearts.h"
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
#include <span>

namespace wuxia::bench {
namespace {

constexpr auto kAccount = "master";
constexpr int kLaunches = 5;
constexpr int kScreenFrames = 180;
constexpr int kLongestFightFrames = 30'000;
constexpr int kFramesPerComparison = 60;
constexpr int kTurns = 3;
constexpr int kFramesPerGlance = 30;
constexpr int kSettledRound = 5;
constexpr int kLastRound = 50;

struct Gate {
    int copyId;
    int number;
};

/// Three waves and a boss.
constexpr Gate kBusyGate{8, 5};
constexpr Gate kQuickGate{2, 1};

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

double percentile(std::vector<double> values, std::size_t percent)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

/// The worst of the frames of one screen, or of several.
struct FrameCost {
    double ratio = 0;
    int drawCalls = 0;
    double cpuMs = 0; ///< The 99th percentile, which leaves out the few frames that decode a new picture.
    double longestCpuMs = 0;
};

void drawFrame()
{
    director().step(director().getFrameInterval());
}

class GameBench : public test::PlayTest {
public:
    void TestBody() override
    {
        const double emptyWindow = emptyWindowMegabytes();
        ASSERT_TRUE(logIn(kAccount));
        user().SetAutoSkill(true);

        ASSERT_NO_FATAL_FAILURE(measureScreens());
        fmt::print("frame_ratio_worst {:.2f}\n", m_worst.ratio);
        fmt::print("draw_calls_worst {}\n", m_worst.drawCalls);
        fmt::print("frame_cpu_ms_worst {:.2f}\n", m_worst.cpuMs);
        fmt::print("frame_cpu_ms_longest {:.1f}\n", m_worst.longestCpuMs);

        ASSERT_NO_FATAL_FAILURE(measureRounds());
        fmt::print("memory_mb {:.0f}\n", statusMegabytes("VmHWM:") - emptyWindow);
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
    void measureScreens()
    {
        OneCallFrame floor;
        fmt::print(stderr, "{:<12}{:>7}{:>10}{:>7}{:>7}{:>12}{:>7}{:>9}\n", "screen", "frames", "floor ms", "ratio",
                   "calls", "cpu median", "99 %", "longest");
        const auto forAWhile = [](int frame) { return frame < kScreenFrames; };

        goTo(sceneState::City);
        measure("city", floor, whileDragging);
        goTo(sceneState::Campaign);
        measure("campaign", floor, whileDragging);

        for (const PanelOpener& opener : panelOpeners()) {
            const auto [window, scene, argument, prepare] = test::exhibitOf(opener.window);
            goTo(scene);
            if (prepare) {
                prepare(argument);
                ASSERT_TRUE(waitForUnlock());
            }
            opener.open(argument);
            play(1);
            EXPECT_TRUE(windows().isVisible(window));
            measure(window == EWindowShowId::Formation ? "formation" : Strprintf("window %d", window), floor,
                    forAWhile);
        }

        // The hunt for hearts over a full heart bag: eighty icons, each clipped by its alpha, in a clipped scroll.
        goTo(sceneState::City);
        fillHeartBag();
        play(1);
        openWindow(EWindowShowId::FindHeart);
        play(1);
        const FrameCost fullBag = measure("full hearts", floor, forAWhile);
        fmt::print("full_heart_bag_frame_ratio {:.2f}\n", fullBag.ratio);
        fmt::print("full_heart_bag_draw_calls {}\n", fullBag.drawCalls);

        goTo(sceneState::Campaign);
        ASSERT_NO_FATAL_FAILURE(attack(kBusyGate));
        measure("battle", floor, [](int frame) { return frame < kLongestFightFrames && !isWon(); });
        ASSERT_TRUE(isWon());
        measure("victory", floor, forAWhile);
    }

    /// Pulls the map to and fro, by no whole number of points: a painting that lies between pixels costs more.
    static bool whileDragging(int frame)
    {
        const Point at{480 + 300 * std::sin(frame * 0.05f), 200};
        if (frame == 0)
            touchDispatcher().begin(0, at);
        else if (frame < kScreenFrames)
            touchDispatcher().move(0, at);
        else
            touchDispatcher().cancelAll();
        return frame < kScreenFrames;
    }

    /// Times every frame without its pixels, and once a second sets whole frames against the floor.
    FrameCost measure(std::string_view screen, OneCallFrame& floor, const std::function<bool(int frame)>& goesOn)
    {
        FrameCost cost;
        std::vector<double> cpuTimes;
        std::vector<double> floorTimes;
        for (int frame = 0; goesOn(frame); ++frame) {
            if (frame % kFramesPerComparison == kFramesPerComparison / 2) {
                const auto comparison = floor.compare(drawFrame, kTurns);
                cost.ratio = std::max(cost.ratio, comparison.ratio());
                floorTimes.push_back(comparison.floorMs);
            }
            const WithoutPixels withoutPixels;
            EXPECT_TRUE(server.settle(network().socket()));
            driver->clock().advance(std::chrono::duration<double>(director().getFrameInterval()));
            cpuTimes.push_back(cpuMilliseconds(drawFrame));
            cost.drawCalls = std::max(cost.drawCalls, director().getRenderer().drawCalls());
            glFinish();
        }
        cost.cpuMs = percentile(cpuTimes, 99);
        cost.longestCpuMs = percentile(cpuTimes, 100);

        fmt::print(stderr, "{:<12}{:7}{:10.2f}{:7.2f}{:7}{:12.2f}{:7.2f}{:9.2f}\n", screen, cpuTimes.size(),
                   percentile(floorTimes, 50), cost.ratio, cost.drawCalls, percentile(cpuTimes, 50), cost.cpuMs,
                   cost.longestCpuMs);
        m_worst = {std::max(m_worst.ratio, cost.ratio), std::max(m_worst.drawCalls, cost.drawCalls),
                   std::max(m_worst.cpuMs, cost.cpuMs), std::max(m_worst.longestCpuMs, cost.longestCpuMs)};
        return cost;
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

    void goTo(sceneState scene)
    {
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

    /// Draws the last of some frames, so that pictures and glyphs are loaded as they are in a window.
    void playAndGlance()
    {
        driver->step(kFramesPerGlance - 1);
        const WithoutPixels withoutPixels;
        drawFrame();
        glFinish();
    }

    FrameCost m_worst;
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

int main()
{
    wuxia::bench::rasteriseOnThisThread();
    wuxia::bench::printLaunchMilliseconds();
    wuxia::bench::GameBench().TestBody();
    return testing::UnitTest::GetInstance()->Failed();
}
