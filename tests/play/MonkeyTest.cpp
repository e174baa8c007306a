#include "base/Random.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/MenuItem.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/system/CGameSystem.h"
#include "tests/play/PlayTest.h"

#include <fmt/format.h>

#include <cstdlib>

namespace wuxia::test {
namespace {

constexpr int kShortRun = 500;
/// Then a fresh account takes over, so that a long run sees the start of the game many times.
constexpr int kEventsPerAccount = 4000;
constexpr int kEventsAtLogin = 12;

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
        if (!item || !item->isEnabled() || !item->isShown() || !item->getParent()->isTouchEnabled())
            return;
        if (const Point middle = item->getWorldBounds().center(); Rect({}, visibleSize()).contains(middle))
            buttons[item->getParent()->getTouchPriority()].push_back(middle);
    });
    return buttons;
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
        for (int event = 0; event < events; ++event) {
            SCOPED_TRACE(fmt::format("seed {}, event {}", m_seed, event));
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
            declineToExit();
            ASSERT_TRUE(inputComesBack()) << "after " << next.name << ", " << describeRequests();
            m_eventsAtLogin = GetCurSceneState() == sceneState::Login ? m_eventsAtLogin + 1 : 0;
            if (m_eventsAtLogin > kEventsAtLogin) {
                ASSERT_TRUE(logInAgain());
            }
        }
    }

private:
    struct Event {
        std::string_view name;
        int weight;
        void (Monkey::*happen)();
    };

    const Event& pickEvent()
    {
        static constexpr Event kEvents[] = {
            {"tapButton", 430, &Monkey::tapButton},
            {"tapPicture", 200, &Monkey::tapPicture},
            {"tapAnywhere", 50, &Monkey::tapAnywhere},
            {"tapWithTwoFingers", 40, &Monkey::tapWithTwoFingers},
            {"tapTwiceInOneFrame", 40, &Monkey::tapTwiceInOneFrame},
            {"holdAndCancel", 10, &Monkey::holdAndCancel},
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

    int below(std::size_t count) { return static_cast<int>(m_dice.unit() * static_cast<double>(count)); }
    bool oneIn(int count) { return below(count) == 0; }

    Point anywhere() { return {m_dice.randFloat(0, visibleSize().width), m_dice.randFloat(0, visibleSize().height)}; }

    Point someButton()
    {
        const auto buttons = buttonsInView();
        if (buttons.empty())
            return somePicture();
        auto menus = buttons.begin();
        while (std::next(menus) != buttons.end() && oneIn(2))
            ++menus;
        return menus->second[below(menus->second.size())];
    }

    /// Rows, buildings and the guide's marks are no buttons. What is drawn last is least likely to be covered.
    Point somePicture()
    {
        const auto pictures = driver->pictures();
        if (pictures.empty())
            return anywhere();
        return pictures[pictures.size() - 1 - below(below(pictures.size()) + 1)].bounds.center();
    }

    void tapButton() { tapAndLinger(someButton()); }
    void tapPicture() { tapAndLinger(somePicture()); }
    void tapAnywhere() { tapAndLinger(anywhere()); }

    void tapAndLinger(Point at)
    {
        driver->tap(at);
        driver->step(below(8));
    }

    void tapWithTwoFingers()
    {
        const Point places[] = {someButton(), oneIn(2) ? someButton() : somePicture()};
        driver->touchDown(places[0], 0);
        driver->touchDown(places[1], 1);
        const int first = below(2);
        driver->touchUp(places[first], first);
        driver->step(below(20));
        driver->touchUp(places[1 - first], 1 - first);
    }

    void tapTwiceInOneFrame()
    {
        const Point first = someButton();
        for (const Point at : {first, oneIn(2) ? first : someButton()}) {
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

    void drag()
    {
        const Point from = somePicture();
        const Point to = oneIn(2) ? somePicture() : anywhere();
        driver->drag(from, to, 1 + below(12));
    }

    void type()
    {
        static constexpr std::string_view kEntries[] = {
            "a", "7", "大侠", "\n", " ", "%s%n", "<a b=\"&", "[/]#|", "😀", "\xE4\xB8", "-99999999999999999999"};
        for (int erased = below(4); erased > 0; --erased)
            keyboard().deleteBackward();
        const std::string_view entry = kEntries[below(std::size(kEntries))];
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
        const std::chrono::seconds away(below(oneIn(10) ? 100'000 : 20));
        app->enterBackground();
        driver->clock().advance(away);
        server.advanceTime(away);
        driver->step();
        app->enterForeground();
        driver->step();
    }

    bool isAskingToExit() const { return driver->findText(text("exitTip_3")).has_value(); }

    void declineToExit()
    {
        if (!isAskingToExit())
            return;
        driver->tap({1, 1});
        EXPECT_TRUE(driver->runUntil([this] { return !isAskingToExit(); }));
    }

    /// Neither the locker nor the loading scene may hold the player for good.
    testing::AssertionResult inputComesBack()
    {
        const auto isFree = [] {
            const CGameSystem* system = GetGameSystemPtr();
            return !system->isLocked() && (GetCurSceneState() != sceneState::Loading || system->isAskingToRelogin());
        };
        return driver->runUntil(isFree);
    }

    std::string describeRequests()
    {
        constexpr std::size_t kShown = 5;
        std::string description = "the latest requests first:";
        const auto requests = server.requests();
        for (const demo::Envelope& request : requests | std::views::reverse | std::views::take(kShown))
            description += fmt::format(" {}/{}", request.id.main, request.id.sub);
        return description;
    }

    /// From a fresh login scene, whatever has been opened or typed in this one.
    testing::AssertionResult logInAgain()
    {
        server.cutLinks();
        driver->step(2);
        goToLoginScene();
        driver->step(2);
        return logIn(m_account);
    }

    const int m_seed = fromEnvironment("WUXIA_MONKEY_SEED", 1);
    const bool m_traces = fromEnvironment("WUXIA_MONKEY_TRACE", 0) != 0;
    Random m_dice{m_seed};
    std::string m_account;
    int m_eventsAtLogin = 0;
};

TEST_F(Monkey, CannotBreakTheGameOfANewPlayer)
{
    playAs("newbie");
}

TEST_F(Monkey, CannotBreakTheGameOfAVeteran)
{
    playAs("master");
}

} // namespace
} // namespace wuxia::test
