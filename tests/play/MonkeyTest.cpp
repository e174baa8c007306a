/*
 * Plays the game by weighted random events and checks after each that the player can still act. A
 * seeded die decides which event comes and where it lands, and counts of what was tapped before
 * steer it towards rarely seen targets. After an event, a question about leaving the game is
 * declined first, then the input must come free. Runs that linger at the login scene are logged in
 * again, and long ones move on to fresh accounts. A failure ends the run, with the seed and the
 * event's number in its trace.
 */
#include "base/Random.h"
#include "engine/graph/TouchDispatcher.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/MenuItem.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/system/CGameExitDialog.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/Exhibits.h"
#include "tests/play/PlayTest.h"

#include <fmt/format.h>

#include <climits>
#include <cstdlib>
#include <ranges>

namespace wuxia::test {
namespace {

// Holds when WUXIA_MONKEY_EVENTS is unset. Being below kEventsPerAccount, it keeps such a run on
// one account.
constexpr int kShortRun = 500;
/// Then a fresh account takes over, so that a long run sees the start of the game many times.
constexpr int kEventsPerAccount = 4000;
// As many events in a row may end at the login scene; the thirteenth brings a new login.
constexpr int kEventsAtLogin = 12;

// The fallback stands for an unset variable alone: one that is set to text without a leading
// number counts as 0, as atoi reads it.
int fromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// The middles of the buttons in view, by the touch priority of their menus: the foremost come first.
std::map<int, std::vector<Point>> buttonsInView()
{
    std::map<int, std::vector<Point>> buttons;
    runningScene()->forEachInTree([&](Node& node) {
        const auto* item = dynamic_cast<MenuItem*>(&node);
        // Whether touches are taken is asked of the parent too, so an enabled item in a menu that
        // is switched off is left out.
        if (!item || !item->isEnabled() || !item->isShown() || !item->getParent()->isTouchEnabled())
            return;
        // Taps go to the middle, so a button that shows only its edge on screen is no target.
        if (const Point middle = item->getWorldBounds().center(); Rect({}, visibleSize()).contains(middle))
            buttons[item->getParent()->getTouchPriority()].push_back(middle);
    });
    return buttons;
}

bool isAskingToExit()
{
    return std::ranges::any_of(GetGameSystemPtr()->getChildren(),
                               [](Node* child) { return dynamic_cast<CGameExitDialog*>(child) && child->isVisible(); });
}

/// Plays at random. WUXIA_MONKEY_SEED and WUXIA_MONKEY_EVENTS choose the run, and WUXIA_MONKEY_TRACE=1 prints it.
class Monkey : public PlayTest {
protected:
    Monkey()
    {
        allowFailedCheck("no panel is registered");
        allowFailedCheck("no scene is registered");
    }

    void playAs(std::string_view accountPrefix)
    {
        const int events = fromEnvironment("WUXIA_MONKEY_EVENTS", kShortRun);
        for (int event = 0; event < events && !HasFailure(); ++event) {
            SCOPED_TRACE(fmt::format("seed {}, event {}", m_seed, event));
            // Event 0 launches too, so the loop needs no login before it. With the prefix
            // "newbie", event 0 plays as newbie0 and event 4000 as newbie1.
            if (event % kEventsPerAccount == 0) {
                m_account = fmt::format("{}{}", accountPrefix, event / kEventsPerAccount);
                launch();
                ASSERT_TRUE(logIn(m_account));
            }
            const Event& next = pickEvent();
            if (m_traces)
                fmt::print(stderr, "{} {}: scene {}, guide {}\n", event, next.name,
                           static_cast<int>(GetCurSceneState()), static_cast<int>(guide().getCurrentId()));
            (this->*next.happen)();
            if (m_traces)
                traceFailedChecks(event);
            // This comes before the wait for input, so that an open question about leaving is gone
            // when the next event is drawn.
            ASSERT_TRUE(declineToExit());
            ASSERT_TRUE(inputComesBack()) << "after " << next.name << ", " << describeRequests(5);
            // Counts events in a row: one that ends in another scene sets it back to 0.
            m_eventsAtLogin = GetCurSceneState() == sceneState::Login ? m_eventsAtLogin + 1 : 0;
            if (m_eventsAtLogin > kEventsAtLogin) {
                ASSERT_TRUE(logInAgain());
            }
        }
        if (m_traces)
            fmt::print(stderr, "{}\n", describeRequests(INT_MAX));
    }

private:
    struct Event {
        std::string_view name;
        int weight;
        void (Monkey::*happen)();
    };

    // Draws in proportion to the weights, which add up to 1090. A draw of 500 passes tapButton
    // (500 - 330 = 170) and followGuide (170 - 150 = 20), and stops at tapPicture, as 20 is below
    // 200. The loop needs no end check because the draw stays below the total.
    const Event& pickEvent()
    {
        static constexpr Event kEvents[] = {
            {"tapButton", 330, &Monkey::tapButton},
            {"followGuide", 150, &Monkey::followGuide},
            {"tapPicture", 200, &Monkey::tapPicture},
            {"tapAnywhere", 50, &Monkey::tapAnywhere},
            {"tapWithTwoFingers", 40, &Monkey::tapWithTwoFingers},
            {"tapTwiceInOneFrame", 40, &Monkey::tapTwiceInOneFrame},
            {"holdAndCancel", 10, &Monkey::holdAndCancel},
            {"openSomeWindow", 40, &Monkey::openSomeWindow},
            {"drag", 80, &Monkey::drag},
            {"type", 30, &Monkey::type},
            {"wait", 100, &Monkey::wait},
            {"pressBack", 8, &Monkey::pressBack},
            {"visitBackground", 8, &Monkey::visitBackground},
            {"draw", 2, &Monkey::draw},
            {"loseLink", 2, &Monkey::loseLink},
        };
        int total = 0;
        for (const Event& event : kEvents)
            total += event.weight;
        const Event* event = kEvents;
        for (int draw = below(total); draw >= event->weight; ++event)
            draw -= event->weight;
        return *event;
    }

    // Gives 0 to count - 1, provided that unit() stays below 1. A count of 0 gives 0 as well,
    // which is no valid index, so lists that may be empty are checked before they are drawn from.
    int below(std::size_t count) { return static_cast<int>(m_dice.unit() * static_cast<double>(count)); }
    bool oneIn(int count) { return below(count) == 0; }

    Point anywhere() { return {m_dice.randFloat(0, visibleSize().width), m_dice.randFloat(0, visibleSize().height)}; }

    struct Target {
        std::string name;
        Point at;
    };

    /// Of a few draws the one tried least, so that what is rarely on screen gets its turn.
    Point leastTried(const std::function<Target()>& drawTarget)
    {
        Target best = drawTarget();
        // Zero to five further draws. On a tie the earlier one stays, and a name not met before
        // enters the map with a count of 0, so it beats whatever has been tapped already.
        for (int more = below(6); more > 0; --more)
            if (Target other = drawTarget(); m_tries[other.name] < m_tries[best.name])
                best = std::move(other);
        ++m_tries[best.name];
        return best.at;
    }

    Point someButton()
    {
        const auto buttons = buttonsInView();
        if (buttons.empty())
            return somePicture();
        return leastTried([&] {
            auto menus = buttons.begin();
            // Goes on to the next priority two times in three. With three priorities the foremost
            // gets 1/3 of the draws, the second 2/9 and the last the remaining 4/9, so buttons
            // under a window are tried too.
            while (std::next(menus) != buttons.end() && !oneIn(3))
                ++menus;
            const Point at = menus->second[below(menus->second.size())];
            // Buttons have no name here, so priority and place on a grid of 40 units stand in for
            // one: priority 0 at (130, 410) becomes "0 3 10". Close neighbours may share a count.
            return Target{fmt::format("{} {:.0f} {:.0f}", menus->first, at.x / 40, at.y / 40), at};
        });
    }

    /// Rows and buildings are no buttons.
    Point somePicture()
    {
        const auto pictures = driver->pictures();
        if (pictures.empty())
            return anywhere();
        return leastTried([&] {
            const Sighting& picture = pictures[below(pictures.size())];
            // Pictures of the same name share one count, wherever they stand.
            return Target{picture.name, picture.bounds.center()};
        });
    }

    void tapButton() { tapAndLinger(someButton()); }
    void tapPicture() { tapAndLinger(somePicture()); }
    void tapAnywhere() { tapAndLinger(anywhere()); }

    void followGuide()
    {
        const Node* marked = guide().getButtonWithIdStep({guide().getCurrentId(), guide().getCurrentStep()});
        // The ring is looked up below the button that the current step marks. With no such button,
        // or a ring that is off the stage, the event becomes a tap on some button.
        const Node* ring = marked ? marked->findChild(NewbieGuideHelper::kMarkTag) : nullptr;
        tapAndLinger(ring && ring->isOnStage() ? ring->getWorldPosition() : someButton());
    }

    void tapAndLinger(Point at)
    {
        driver->tap(at);
        driver->step(below(8));
    }

    void tapWithTwoFingers()
    {
        // Both places are chosen before the first finger goes down, so the second may no longer
        // hold what was seen there.
        const Point places[] = {someButton(), oneIn(2) ? someButton() : somePicture()};
        driver->touchDown(places[0], 0);
        driver->touchDown(places[1], 1);
        // Either finger may rise first, and the other stays down for up to 19 steps more.
        const int first = below(2);
        driver->touchUp(places[first], first);
        driver->step(below(20));
        driver->touchUp(places[1 - first], 1 - first);
    }

    void tapTwiceInOneFrame()
    {
        const Point first = someButton();
        // The second place is drawn before the first tap lands, so it may aim at a button which
        // that tap removes. The dispatcher is called directly to keep a step from falling between
        // the taps.
        for (const Point at : {first, oneIn(2) ? first : someButton()}) {
            // The second tap could otherwise answer the question that the first has raised, and
            // leave the game.
            if (isAskingToExit())
                break;
            touchDispatcher().begin(0, at);
            touchDispatcher().end(0, at);
        }
        driver->step();
    }

    void holdAndCancel()
    {
        driver->touchDown(somePicture());
        driver->step(below(40));
        touchDispatcher().cancel(0);
    }

    /// A short cut to the windows that lie many taps deep. The gallery's arguments name what its veteran holds, such
    /// as an item, so a new player takes it only to windows that need none.
    void openSomeWindow()
    {
        const PanelOpener& opener = panelOpeners()[below(panelOpeners().size())];
        const Exhibit exhibit = exhibitOf(opener.window);
        // Whatever rules the window out, the event still counts, as a tap on a button. The
        // account's prefix tells the veteran's run from the new player's.
        if (exhibit.scene != sceneState::City || GetCurSceneState() != sceneState::City || windows().isPanelOpen() ||
            (exhibit.argument != 0 && !m_account.starts_with("master")))
            return tapButton();
        opener.open(exhibit.argument);
        driver->step();
    }

    void drag()
    {
        const Point from = somePicture();
        const Point to = oneIn(2) ? somePicture() : anywhere();
        driver->drag(from, to, 1 + below(12));
    }

    void type()
    {
        // Beside plain text these hold format specifiers, markup, an emoji, a character cut off
        // within its UTF-8 bytes and a number too large for 64 bits.
        static constexpr std::string_view kEntries[] = {
            "a", "7", "大侠", "\n", " ", "%s%n", "<a b=\"&", "[/]#|", "😀", "\xE4\xB8", "-99999999999999999999"};
        for (int erased = below(4); erased > 0; --erased)
            keyboard().deleteBackward();
        const std::string_view entry = kEntries[below(std::size(kEntries))];
        // One entry in five stays a composition, as from an input method that has not committed
        // its text.
        if (oneIn(5))
            keyboard().setComposition(entry);
        else
            keyboard().insertText(entry);
        driver->step();
    }

    void wait() { driver->runFor(m_dice.randFloat(0, oneIn(10) ? 8 : 1)); }
    void pressBack() { driver->pressBack(); }
    void draw() { driver->capture(); }
    void loseLink() { server.cutLinks(); }

    void visitBackground()
    {
        // Mostly under 20 seconds, but one time in ten up to 99,999, which is more than a day and
        // so can cross a change of date.
        const std::chrono::seconds away(below(oneIn(10) ? 100'000 : 20));
        app->enterBackground();
        driver->clock().advance(away);
        // The game's clock and the server's move by the same span, or the two would disagree about
        // the time after the return.
        server.advanceTime(away);
        driver->step();
        app->enterForeground();
        driver->step();
    }

    /// As they happen, since the fixture reports them at the end.
    void traceFailedChecks(int event)
    {
        const std::vector<std::string> failed = log.failedChecks();
        // The log hands over all failed checks so far: with three printed and five logged, the
        // last two are new.
        for (const std::string& check : failed | std::views::drop(std::min(m_failedChecks, failed.size())))
            fmt::print(stderr, "{} failed check: {}\n", event, check);
        m_failedChecks = failed.size();
    }

    testing::AssertionResult declineToExit()
    {
        if (!isAskingToExit())
            return testing::AssertionSuccess();
        // A switch of scenes may take the question away meanwhile.
        driver->runFor(1);
        // No text found means that the question has gone by itself, and the wait below ends at
        // once.
        if (const auto stay = driver->findText(text("exitTip_2")))
            driver->tap(stay->bounds.center());
        return driver->runUntil([] { return !isAskingToExit(); });
    }

    /// Neither the locker nor the loading scene may hold the player for good.
    testing::AssertionResult inputComesBack()
    {
        const auto isFree = [] {
            const CGameSystem* system = GetGameSystemPtr();
            // A loading scene that asks for a new login counts as free, since the player can
            // answer it.
            return !system->isLocked() && (GetCurSceneState() != sceneState::Loading || system->isAskingToRelogin());
        };
        return driver->runUntil(isFree);
    }

    std::string describeRequests(std::size_t count)
    {
        std::string description = "the latest requests first:";
        const auto requests = server.requests();
        for (const demo::Envelope& request : requests | std::views::reverse | std::views::take(count))
            description += fmt::format(" {}/{}", request.id.main, request.id.sub);
        return description;
    }

    /// From a fresh login scene, whatever has been opened or typed in this one.
    testing::AssertionResult logInAgain()
    {
        // The links are cut while the old scene still runs, and the steps let it take notice
        // before the login scene replaces it.
        server.cutLinks();
        driver->step(2);
        goToLoginScene();
        driver->step(2);
        return logIn(m_account);
    }

    // Must stay declared above m_dice, which is built from it: members are initialised in the
    // order of their declaration.
    const int m_seed = fromEnvironment("WUXIA_MONKEY_SEED", 1);
    const bool m_traces = fromEnvironment("WUXIA_MONKEY_TRACE", 0) != 0;
    Random m_dice{m_seed};
    // Kept over changes of account, so a long run goes on favouring what it has seldom tapped.
    std::map<std::string, int> m_tries;
    std::string m_account;
    int m_eventsAtLogin = 0;
    std::size_t m_failedChecks = 0;
};

TEST_F(Monkey, CannotBreakTheGameOfANewPlayer)
{
    playAs("newbie");
}

// The prefix matters beyond the login: openSomeWindow opens windows that need an argument for such
// accounts alone.
TEST_F(Monkey, CannotBreakTheGameOfAVeteran)
{
    playAs("master");
}

} // namespace
} // namespace wuxia::test
