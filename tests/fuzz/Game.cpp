/*
 * Keeps one logged-in game for many inputs, moving it between windows and handing it messages.
 * fuzzedGame makes it on first use and replaces it once it has counted enough events;
 * endFuzzedGame destroys it. The log is cleared after each action, so complaints don't pile up
 * from one to the next.
 */
#include "tests/fuzz/Game.h"

#include "data/GameData.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Network.h"
#include "shell/scene/Scenes.h"
#include "shell/window/Panels.h"
#include "tests/play/Exhibits.h"

namespace wuxia::test {
namespace {

std::optional<FuzzedGame> game;

const PanelOpener& openerOf(std::size_t choice)
{
    // The choice must not be 0, which would wrap round to a huge index; 1 means the first opener.
    return panelOpeners()[(choice - 1) % panelOpeners().size()];
}

} // namespace

FuzzedGame::FuzzedGame()
{
    EXPECT_TRUE(logIn());
    log.clear();
}

FuzzedGame::~FuzzedGame()
{
    quit();
    log.clear();
}

std::size_t FuzzedGame::windowCount()
{
    return panelOpeners().size() + 1;
}

EWindowShowId FuzzedGame::windowOf(std::size_t choice)
{
    choice %= windowCount();
    return choice == 0 ? EWindowShowId::None : openerOf(choice).window;
}

void FuzzedGame::showWindow(std::size_t choice)
{
    choice %= windowCount();
    // The scene is left as it is, with all that earlier messages did to it.
    if (choice == m_shown)
        return;
    m_shown = choice;
    const Exhibit place = choice == 0 ? Exhibit{} : exhibitOf(openerOf(choice).window);
    // The change of scene comes first, then preparation, then opening, with a wait after each, so
    // that a window opens only once its scene has had time to load.
    TempSceneTo(place.scene);
    driver->step();
    static_cast<void>(waitForScene(place.scene));
    if (choice != 0) {
        if (place.prepare) {
            place.prepare(place.argument);
            static_cast<void>(waitForUnlock());
        }
        openerOf(choice).open(place.argument);
        static_cast<void>(waitForUnlock());
    }
    log.clear();
}

void FuzzedGame::receive(MessageId id, BodyView body)
{
    const std::vector<MessageId> handled = network().handledMessages();
    // The search relies on the handled ids being sorted. With handlers for 10, 20 and 30, an id of
    // 15 goes to 20, and 31 wraps round to 10.
    const auto found = std::ranges::lower_bound(handled, id);
    // Many a result code ends the session.
    gameData().SetLoginFinish(true);
    network().OnReceiveData(found == handled.end() ? handled.front() : *found, body);
    settle();
}

void FuzzedGame::settle()
{
    if (++m_events % kEventsPerFrame == 0)
        driver->step();
    log.clear();
}

FuzzedGame& fuzzedGame()
{
    // Wear is checked only here, so a game is not replaced while an input still holds a reference
    // to it. emplace destroys the old game before it makes the new one, so two never live at once.
    if (!game || game->isWorn())
        game.emplace();
    return *game;
}

void endFuzzedGame()
{
    game.reset();
}

} // namespace wuxia::test
