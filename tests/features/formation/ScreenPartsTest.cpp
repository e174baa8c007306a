/*
 * Checks that the formation's touch priority is the one registered for the scene now running, and
 * that a scene registered without one yields 0 and a failed check in the log.
 */
#include "features/formation/ScreenParts.h"

#include "shell/loading/SceneBase.h"
#include "tests/driver/Driver.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "toolkit/TouchPriorities.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(FormationPriority, IsTheRunningScenesAndAFailedCheckInASceneThatGivesNone)
{
    // Declared first and so destroyed last, after the log and the driver.
    const Sandbox sandbox;
    LogCapture log;
    Driver driver;
    useDemoPack();
    // The outer call binds the state; the inner function is the maker that creates a new scene of
    // that state on each call.
    const auto make = [](sceneState state) { return [state] { return create<SceneBase>(state); }; };
    registerScene(sceneState::Boss,
                  {.make = make(sceneState::Boss), .priorities = {.formation = priority::kBossFormation}});
    registerScene(sceneState::Melee, {.make = make(sceneState::Melee)});

    driver.show(createScene(sceneState::Boss));
    // Drops whatever showing the scene logged, so that the check below sees only the entries of
    // the priority query.
    log.clear();
    EXPECT_EQ(formationTouchPriority(), priority::kBossFormation);
    EXPECT_THAT(log.failedChecks(), ElementsAre());

    driver.show(createScene(sceneState::Melee));
    log.clear();
    EXPECT_EQ(formationTouchPriority(), 0);
    EXPECT_THAT(log.failedChecks(), ElementsAre(HasSubstr("registerWithTouchDispatcher failed")));
}

} // namespace
} // namespace wuxia::test
