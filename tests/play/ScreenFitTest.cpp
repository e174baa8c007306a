/*
 * Opens one window after another and checks the geometry of what is drawn there: pictures within
 * their frames, words clear of arrows, lines broken properly. Each check is a table entry that
 * pairs a window with a function returning the faults it finds as text. One test logs in once,
 * then for each entry enters a city scene, opens the window, takes a screenshot and expects the
 * list of faults to be empty.
 */
#include "base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "features/rewards/activities/GameActivityPanel.h"
#include "features/rewards/tasks/GameDailyTaskPanel.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "tests/play/WrappedLines.h"

namespace wuxia::test {
namespace {

/// Pictures and words that must stand inside one another, or apart, as the veteran sees them at the design size.
class ScreenFit : public PlayTest {
protected:
    // Waits until the window is visible and the lock is gone, then runs one more second before
    // anything is measured. A failed assertion only leaves this helper, so the caller has to check
    // for fatal failures itself.
    void open(EWindowShowId window)
    {
        openWindow(window);
        ASSERT_TRUE(driver->runUntil([&] { return windows().isVisible(window); }));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
    }
};

// Gathers every picture with the name, in the driver's order, and returns an empty list if there
// is none.
std::vector<Sighting> picturesNamed(const Driver& driver, std::string_view name)
{
    std::vector<Sighting> found;
    std::ranges::copy_if(driver.pictures(), std::back_inserter(found),
                         [&](const Sighting& seen) { return seen.name == name; });
    return found;
}

/// A frame or a sign that touches what it should keep clear of reads as cut or as covering it.
constexpr float kRoom = 4;

// A positive room asks for a margin and a negative one forgives an overhang. In an outer span from
// 0 to 100, the default accepts -0.5 to 100.5, while kRoom accepts only 4 to 96.
bool inside(const Rect& inner, const Rect& outer, float room = -0.5f)
{
    return inner.x >= outer.x + room && inner.y >= outer.y + room && inner.maxX() <= outer.maxX() - room &&
           inner.maxY() <= outer.maxY() - room;
}

// Moves each edge outwards, so a width of 10 grown by 4 becomes 18 around the same centre.
Rect grown(const Rect& rect, float by)
{
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

std::string describe(const Rect& rect)
{
    return Strprintf("(%g, %g, %g x %g)", rect.x, rect.y, rect.width, rect.height);
}

/// One statement about a screen: what is wrong, or nothing.
struct Fit {
    const char* what;
    EWindowShowId window;
    // Returns one text for each fault, and an empty list means that the statement holds. The
    // driver is not const because a check may step the game on while it looks.
    std::function<std::vector<std::string>(Driver&)> faults;
};

} // namespace

TEST_F(ScreenFit, WhatAScreenFramesStandsInsideItsFrameAndClearOfItsNeighbours)
{
    const Rect screen{{}, kDesignSize};
    // Builds a check for one picture. The inner function captures by value, since it runs long
    // after this call has returned; the view stays valid because it is given a string literal.
    const auto wholeOnScreen = [screen](std::string_view picture) {
        return [screen, picture](Driver& driver) {
            std::vector<std::string> faults;
            for (const Sighting& seen : picturesNamed(driver, picture))
                if (!inside(seen.node->getWorldBounds(), screen, kRoom))
                    faults.push_back(describe(seen.node->getWorldBounds()));
            return faults;
        };
    };
    const Fit fits[] = {
        {"the spirits' stores stand on the screen", EWindowShowId::Spirits, wholeOnScreen("neili_ditu_01.png")},
        {"the notice board's arrows keep clear of its words", EWindowShowId::Activities,
         [](Driver& driver) {
             std::vector<std::string> faults;
             // Over a whole sway of the arrows.
             for (int frame = 0; frame < 40; ++frame) {
                 driver.step();
                 for (const Sighting& arrow : picturesNamed(driver, "t_jiantou_003.png"))
                     for (const Sighting& words : driver.texts())
                         if (!grown(arrow.bounds, kRoom).intersection(words.bounds).empty())
                             return std::vector{words.name + " under " + describe(arrow.bounds)};
             }
             return faults;
         }},
        {"the notice board's words break no amount and begin no line with a closing mark", EWindowShowId::Activities,
         [](Driver&) {
             // Every line of every notice, also those that the board shows only when scrolled to.
             std::vector<Sighting> lines;
             GameActivityPanel::getSingletonPtr()->forEachInTree([&](Node& node) {
                 if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getText().empty())
                     lines.push_back({label->getText(), node.getWorldBounds(), &node});
             });
             std::vector<std::string> faults = brokenLines(lines);
             // Too few lines count as a fault, or a board that had not filled would pass for
             // having nothing broken.
             if (lines.size() < 10)
                 faults.push_back(Strprintf("%zu lines", lines.size()));
             return faults;
         }},
        {"the VIP experience stands inside its bar", EWindowShowId::Rewards,
         [](Driver& driver) {
             std::vector<std::string> faults;
             const auto bar = picturesNamed(driver, "chongzhi_chongzhitiao_001.png");
             int numbers = 0;
             // The label is recognised by the " / " in its text. A missing bar is a fault for each
             // such label, and testing for it first keeps front() off an empty list.
             for (const Sighting& words : driver.texts())
                 if (words.name.find(" / ") != std::string::npos) {
                     ++numbers;
                     if (bar.empty() || !inside(words.bounds, bar.front().node->getWorldBounds()))
                         faults.push_back(words.name + " at " + describe(words.bounds));
                 }
             // Exactly one label must match: with none, the loop would have checked nothing, and
             // with two, it would be unclear which is meant.
             if (numbers != 1)
                 faults.push_back(Strprintf("%d experience labels", numbers));
             return faults;
         }},
        {"the liveness ladder shows its boxes whole", EWindowShowId::DailyTasks,
         [](Driver& driver) {
             std::vector<std::string> faults;
             const Rect column = GameDailyTaskPanel::getSingletonPtr()->findChild(1)->getWorldBounds();
             const auto boxes = picturesNamed(driver, "richang_yuandi_001.png");
             // At least two boxes must be found, otherwise the loop below could pass without
             // having compared a ladder at all.
             if (boxes.size() < 2)
                 faults.push_back(Strprintf("%zu boxes", boxes.size()));
             for (const Sighting& box : boxes)
                 if (!inside(box.node->getWorldBounds(), column))
                     faults.push_back(describe(box.node->getWorldBounds()) + " beyond " + describe(column));
             return faults;
         }},
    };

    ASSERT_TRUE(logIn());
    for (const Fit& fit : fits) {
        // Each in a city of its own, so that no window stands on another.
        TempSceneTo(sceneState::City);
        // From the second entry on, the scene being left is a city as well, so a step comes before
        // the wait, which the old scene might otherwise satisfy.
        driver->step();
        ASSERT_TRUE(waitForScene(sceneState::City));
        ASSERT_NO_FATAL_FAILURE(open(fit.window)) << fit.what;
        // Taken before the check, which may step the game on, so the picture shows the window as
        // opened and exists even when faults are found.
        driver->screenshot(Strprintf("fit/window-%02d", fit.window));
        // Not fatal, so the remaining windows are still examined after one has shown faults.
        EXPECT_THAT(fit.faults(*driver), testing::IsEmpty()) << fit.what;
    }
}

} // namespace wuxia::test
