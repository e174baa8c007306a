/*
 * Base for tests that play the formation window: it opens and closes windows, drags heroes between
 * the list and the slots, and logs in anew. The helpers that open, close or drag end by running
 * the driver, because the next gesture aims at a place on the screen and must find things at rest.
 */
#pragma once

#include "data/GameData.h"
#include "demo/server/Session.h"
#include "features/formation/CFBBuZhen.h"
#include "features/formation/ScreenParts.h"
#include "features/formation/board/FormationBoard.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {

/// The veteran comes with the first method, five heroes on its slots 0 to 4, and three beside it.
class FormationPlay : public PlayTest {
protected:
    static Point circle(int slot) { return FormationBoard::GetCirclePosition(slot); }
    // Refers to the held method itself, so a test that needs the earlier state copies it first.
    static const HoldMethodInfo& current() { return *methods().GetCurMethod(); }

    void open(RecordId record, EWindowShowId window)
    {
        showPanel(record);
        waitFor(window);
    }

    void waitFor(EWindowShowId window)
    {
        ASSERT_TRUE(driver->runUntil([&] { return windows().isVisible(window); }));
        driver->runFor(1);
    }

    void openFormation() { open(RecordId::Formation, EWindowShowId::Formation); }

    void closeTopWindow()
    {
        driver->tapPicture("t_anniu_055.png");
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(0.5f);
    }

    /// Lets the lists come to rest afterwards.
    void drag(Point from, Point to)
    {
        driver->drag(from, to);
        driver->runFor(1);
    }

    // Without a match the test is marked as failed but goes on, with the origin as the place.
    Point placeOf(std::string_view words)
    {
        const auto found = driver->findText(words);
        EXPECT_TRUE(found) << words << driver->describeScreen();
        return found ? found->bounds.center() : Point{};
    }

    // The hero must be waiting in the list, where its label reads "<name> Lv"; the finger goes
    // down 40 above the middle of that label.
    void dragFromList(int heroId, int slot) { drag(placeOf(heroName(heroId) + " Lv") + Point{0, 40}, circle(slot)); }

    // What is read afterwards comes from a new log-in, not from what the earlier run held.
    void relogIn()
    {
        launch();
        ASSERT_TRUE(logIn());
    }
};

} // namespace wuxia::test
