#pragma once

#include "app/AppDelegate.h"
#include "base/Text.h"
#include "demo/server/DemoServer.h"
#include "engine/director/Director.h"
#include "features/mainui/bar/BarRules.h"
#include "shell/scene/Scenes.h"
#include "shell/window/WindowIds.h"
#include "tests/driver/Driver.h"
#include "tests/play/RecordingHost.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <atomic>
#include <functional>

namespace wuxia::test {

struct LaunchOptions {
    Size screen = kDesignSize;
    /// Changes to configuration.plist.
    std::map<std::string, std::string> settings;
};

/// The first node of that class in the tree of `root`, itself included, or null.
template <class T>
T* findIn(Node* root)
{
    T* found = nullptr;
    root->forEachInTree([&](Node& node) {
        if (!found)
            found = dynamic_cast<T*>(&node);
    });
    return found;
}

/// The same in the running scene.
template <class T>
T* findNode()
{
    return findIn<T>(director().getRunningScene());
}

/// The whole game with the demo pack, against a demo server of its own, on a stepped clock that both share.
/// A reply arrives in the frame after its request. A test fails on any failed check that it has not allowed, and on
/// any text key that the pack lacks.
class PlayTest : public testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    /// Starts the game and runs its first frame. A game that is running quits first; its files and the server stay.
    void launch(const LaunchOptions& options = {});
    void quit();

    /// Launches the game unless it is running and logs in, without a password. An account whose name begins with
    /// "master" ends in the city, and a new one in role creation. `prepare` edits the player on the server first.
    [[nodiscard]] testing::AssertionResult logIn(const std::string& account = "master",
                                                 const std::function<void(demo::Session&)>& prepare = {});
    /// The single steps. The two that submit fill in their screen and press start, without waiting for the answer.
    [[nodiscard]] testing::AssertionResult waitForServerList();
    void submitLogin(std::string_view account, std::string_view password = {});
    void submitRole(std::string_view name);

    [[nodiscard]] testing::AssertionResult waitForScene(sceneState state);
    /// Until every request is answered, the input is free again and no panel is loading behind its ring.
    [[nodiscard]] testing::AssertionResult waitForUnlock();
    /// For what takes real time, as HTTP does: steps on for as long as that needs.
    [[nodiscard]] testing::AssertionResult runUntilReally(const std::function<bool()>& condition);

    /// By keys of the text table.
    bool tapKey(std::string_view key) { return driver->tapText(text(key)); }
    [[nodiscard]] testing::AssertionResult waitForKey(std::string_view key) { return driver->waitForText(text(key)); }

    /// Moves the server's clock, which goes on from there with the game's frames.
    void setServerTime(std::int64_t time) { m_serverTime = static_cast<double>(time); }
    std::int64_t serverTime() const { return static_cast<std::int64_t>(m_serverTime); }

    /// In the city, as a player reaches a building: scrolls the map until the building stands in view, and says where
    /// it stands. Nothing outside the city, or for a building that the map lacks.
    std::optional<Point> scrollToBuilding(int buildingId);
    /// Then taps it. The second and the third wait for the window that it opens or for the scene that it leads to.
    [[nodiscard]] testing::AssertionResult tapBuilding(int buildingId);
    [[nodiscard]] testing::AssertionResult tapBuilding(int buildingId, EWindowShowId window);
    [[nodiscard]] testing::AssertionResult tapBuilding(int buildingId, sceneState scene);

    /// Taps a button of the city's menu bar, unfolding its group first unless the button shows. The second waits for
    /// the window that it opens.
    [[nodiscard]] testing::AssertionResult tapBarButton(BarButton button);
    [[nodiscard]] testing::AssertionResult tapBarButton(BarButton button, EWindowShowId window);

    /// Sends what a screen would send, and waits for the answer.
    void ask(const std::function<void()>& request);
    /// The veteran "master"'s copper, ingots, hero coins and bag are as the demo server keeps them.
    void expectAmountsOfTheServer();

    /// Failed checks whose message holds this text are expected.
    void allowFailedCheck(std::string part) { m_allowedChecks.push_back(std::move(part)); }

    LogCapture log;
    TempDir stateFolder;
    RecordingHost host;

private:
    void beforeFrame();
    void expectNoComplaints() const;

    /// Made before the server, whose clock reads it.
    std::atomic<double> m_serverTime;
    std::vector<std::string> m_allowedChecks;

protected:
    demo::DemoServer server;
    /// Empty while the game is not running.
    std::optional<Driver> driver;
    std::optional<AppDelegate> app;
};

} // namespace wuxia::test
