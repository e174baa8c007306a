/*
 * Steps a director frame by frame and checks when timers and actions run, by the events their
 * callbacks note. Reading events() also empties the list. Forty default frames make one second: in
 * the last test a one-second move at half speed is half done after 40.
 */
#include "engine/action/Actions.h"
#include "engine/graph/ActionManager.h"
#include "tests/engine/Stage.h"

namespace wuxia::test {
namespace {

using SchedulerTest = Stage;

TEST_F(SchedulerTest, ATimerWaitsAFullIntervalIsNeverDoubledAndFiresOnceInALongFrame)
{
    scene->schedule("tick", 1, noting("old"));
    step(20);
    // Scheduling under the same key keeps the 20 frames already waited but takes the new callback,
    // so the event comes at frame 40.
    scene->schedule("tick", 1, noting("tick"));
    step(19);
    EXPECT_EQ(events(), "");
    step();
    EXPECT_EQ(events(), "tick");
    step(1, 10);
    step();
    EXPECT_EQ(events(), "tick");
}

TEST_F(SchedulerTest, ATimerDoesNotDriftWhenFramesDoNotDivideItsInterval)
{
    int calls = 0;
    scene->schedule("tick", 0.06f, [&] { ++calls; });
    // An interval lasts 2.4 frames; rounding each wait up to 3 would give 800 calls.
    step(2401);
    EXPECT_EQ(calls, 1000);
}

TEST_F(SchedulerTest, CallbacksMayCancelAndSchedule)
{
    scene->scheduleOnce("a", 0, [&] {
        note("a");
        // Cancels "b" before its turn in this frame; the new "a" waits for a later frame and runs
        // once.
        scene->unscheduleAll();
        scene->scheduleOnce("a", 0, noting("again"));
    });
    scene->schedule("b", 0, noting("b"));
    step();
    EXPECT_EQ(events(), "a");
    step(3);
    EXPECT_EQ(events(), "again");
}

TEST_F(SchedulerTest, TimersAndActionsWaitOffStageRunWhenHiddenAndEndWithCleanUp)
{
    const Ref<Node> parent = makeRef<Node>();
    Node* node = parent->add(create<Node>(), {.visible = false});
    node->schedule("t", 0, noting("timer"));
    node->run(act::forever(act::call(noting("action"))));
    step();
    EXPECT_EQ(events(), "");

    // The pass without clean-up comes first, since the second needs the timer and the action to
    // have survived it.
    for (const bool cleanUp : {false, true}) {
        scene->addChild(parent);
        step();
        parent->removeFromParent(cleanUp);
        step();
        EXPECT_EQ(events(), "action timer");
    }
    scene->addChild(parent);
    step();
    EXPECT_EQ(events(), "");
}

TEST_F(SchedulerTest, ANodeTakesWhatItRunsToAClockOfItsOwn)
{
    const auto clock = makeRef<Scheduler>();
    const auto actions = makeRef<ActionManager>();
    clock->schedule(actions.get(), "actions", 0, [&](float dt) { actions->step(dt); });
    scene->schedule("clock", 0, [&](float dt) { clock->step(dt); });

    Node* fighter = scene->addChild(create<Node>());
    fighter->run(act::moveBy(1, {100, 0}));
    fighter->scheduleOnce("t", 1, noting("timer"));
    // What already runs moves along to the new clock, so after 40 frames both the move and the
    // timer stand at 0.5 s.
    fighter->setScheduler(clock);
    fighter->setActionManager(actions);
    clock->setTimeScale(0.5f);
    step(40);
    EXPECT_NEAR(fighter->getPosition().x, 50, 0.01);
    EXPECT_EQ(events(), "");
    step(40);
    EXPECT_EQ(fighter->getPosition().x, 100);
    EXPECT_EQ(events(), "timer");
}

} // namespace
} // namespace wuxia::test
