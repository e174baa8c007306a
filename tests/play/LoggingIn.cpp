/*
 * Carries a test from no running app into the game. Logging in strings the steps together: prepare
 * the account, launch unless the app runs already, wait for the server list, submit the fields,
 * wait for the player's data and then for the scene. Each wait hands its failure straight back, so
 * the caller sees the first step that did not happen.
 */
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "demo/server/Session.h"
#include "features/login/servers/ServerInfo.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

/// Taps the frame of a field and types in place of what it holds.
void retype(Driver& driver, const Sighting& frame, std::string_view entry)
{
    // Deletes as many characters as a field can hold, so an empty entry leaves the field empty.
    constexpr int kLongestEntry = 12;
    driver.tap(frame.bounds.center());
    driver.backspace(kLongestEntry);
    driver.type(entry);
}

} // namespace

testing::AssertionResult PlayTest::waitForServerList()
{
    if (auto arrived = waitForScene(sceneState::Login); !arrived)
        return arrived;
    // The list comes over a real connection, so this waits in real time; until then there may be
    // no selected row.
    return runUntilReally([this] {
        const ServerItemList* selected = serverInfo().selectedRow();
        return selected && driver->findText(selected->ServerName);
    });
}

void PlayTest::submitLogin(std::string_view account, std::string_view password)
{
    std::vector<Sighting> frames = driver->pictures();
    // Both fields have the same frame picture, so they are told apart by order: account first,
    // password second.
    std::erase_if(frames, [](const Sighting& picture) { return picture.name != "denglu_xuanqulan_001.png"; });
    ASSERT_EQ(frames.size(), 2u) << driver->describeScreen();
    retype(*driver, frames[0], account);
    retype(*driver, frames[1], password);
    driver->tapPicture("denglu_kaishi_001.png");
}

testing::AssertionResult PlayTest::logIn(const std::string& account, const std::function<void(demo::Session&)>& prepare)
{
    if (prepare) {
        // The account must exist before its player can be prepared, and both come before the login
        // that reads them.
        server.createAccount(account);
        server.withPlayer(account, prepare);
    }
    if (!app)
        launch();
    if (auto ready = waitForServerList(); !ready)
        return ready;
    submitLogin(account);
    if (auto streamed = driver->runUntil([] { return gameData().GetLoginFinish(); }); !streamed)
        return streamed;
    // Whether the role is new is known once the data has streamed in, so it is read last.
    return waitForScene(user().newRole ? sceneState::RoleCreation : sceneState::City);
}

void PlayTest::submitRole(std::string_view name)
{
    const auto box = driver->findPicture("hero_mingchengdi_01.png");
    ASSERT_TRUE(box) << driver->describeScreen();
    retype(*driver, *box, name);
    driver->tapPicture("denglu_kaishi_001.png");
}

} // namespace wuxia::test
