/*
 * Drives the director through scene changes, pausing, ending and being created anew. Replacing a
 * scene and ending are only requested by their calls and carried out in the next step, so the
 * tests check the state on both sides of a step. The last two tests make directors of their own,
 * as they depend on the frame size or on the director's lifetime.
 */
#include "engine/action/Actions.h"
#include "tests/engine/Stage.h"

namespace wuxia::test {
namespace {

using DirectorTest = Stage;

TEST_F(DirectorTest, TheOldSceneIsDestroyedAfterTheTimersAndBeforeTheNewOneEnters)
{
    const WeakRef<Scene> old = scene;
    scene->addChild(probe("old"))->schedule("t", 0, noting("timer"));
    auto* next = create<Scene>();
    // Two scenes are never alive at once: the old one must be gone by the time a node of the new
    // one enters.
    next->addChild(probe("new"))->whenEntered = [&] { EXPECT_FALSE(old); };
    // Drops what was noted while the scenes were being set up.
    events();

    director.replaceScene(next);
    EXPECT_EQ(runningScene(), scene);
    step();
    EXPECT_EQ(events(), "timer -old +new");
    EXPECT_EQ(runningScene(), next);
}

TEST_F(DirectorTest, ARetainedNodeOutlivesItsSceneAndOtherObjectsKeepTheirTimers)
{
    // The strong reference saves the node but not its place: leaving the stage takes away its
    // parent and its actions, and it can then join the new scene.
    const Ref<Node> kept = scene->addChild(create<Node>());
    kept->run(act::forever(act::delay(1)));
    // This timer belongs to the test object and not to a node, so the change of scene must leave
    // it alone.
    mainScheduler().schedule(this, "poll", 0, [&](float) { note("poll"); });
    director.replaceScene(create<Scene>());
    step(2);
    EXPECT_EQ(events(), "poll poll");
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(kept->runningActionCount(), 0);
    EXPECT_TRUE(runningScene()->addChild(kept)->isOnStage());
}

TEST_F(DirectorTest, EndingWaitsForTheNextStepEvenInTheBackground)
{
    const WeakRef<Scene> old = scene;
    director.pause();
    director.end();
    EXPECT_TRUE(old);
    EXPECT_FALSE(director.hasEnded());
    // The director is paused, and the step still carries out the end.
    step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(director.hasEnded());
}

TEST_F(DirectorTest, TimeSpentPausedDoesNotCount)
{
    float total = 0;
    scene->schedule("sum", 0, [&](float dt) { total += dt; });
    const auto stepAt = [&](double now) { director.stepAt(now, Director::Drawing::Skip); };
    stepAt(100);
    stepAt(101);
    director.pause();
    stepAt(150);
    director.resume();
    stepAt(200);
    stepAt(202);
    // 100 to 101 gives 1 and 200 to 202 gives 2. The first step after resuming only sets a new
    // starting time, or the 99 seconds since 101 would count.
    EXPECT_EQ(total, 3);
}

TEST(Director, TheViewFillsTheFrameAndIsLetterboxedWhenThatChanges)
{
    EXPECT_EQ(extendedToAspect(kDesignSize, {1920, 1440}), Size(960, 720));
    Director director({2400, 1152});
    EXPECT_EQ(visibleSize(), Size(1200, 576));
    // The scale is 2 and y is turned round: 200 / 2 = 100 and 576 - 52 / 2 = 550.
    EXPECT_EQ(director.pixelToWorld({200, 52}), Point(100, 550));
    EXPECT_EQ(pointsToInches(160), 1);

    // The view keeps its 1200 x 576 points, so the 200 extra rows become bars of 100 above and
    // below. World y 0 is then at pixel row 100 + 576 = 676.
    director.setFrameSize({1200, 776});
    EXPECT_EQ(director.pixelToWorld({0, 676}), Point(0, 0));
    EXPECT_EQ(director.worldToPixel({1200, 576}), Point(1200, 100));
}

TEST(Director, ASecondOneStartsAfresh)
{
    WeakRef<Node> selfHolding;
    {
        const Director first;
        selfHolding = create<Node>();
        // The node holds the action and the action holds the node, a cycle that only the end of
        // the director can break here.
        selfHolding->run(act::call(selfHolding, {}));
        // Fails the test if a timer of the first director fires in the step of the second.
        mainScheduler().schedule(&first, "t", 0, [](float) { ADD_FAILURE(); });
        touchDispatcher().setCanMoutitouch(false);
    }
    EXPECT_FALSE(selfHolding);
    Director second;
    second.step(1, Director::Drawing::Skip);
    EXPECT_TRUE(touchDispatcher().canMultiTouch());
}

} // namespace
} // namespace wuxia::test
