/*
 * Steps the engine frame by frame and compares what actions did to a node, or the names their
 * callbacks noted, with the expected result. A plain step advances actions by 0.025 s, so 40 of
 * them make one second; the frame counts in the tests follow from that. Reading events() also
 * empties it, so a later comparison sees only what was noted since.
 */
#include "engine/action/Actions.h"

#include "engine/nodes/ProgressTimer.h"
#include "tests/engine/Stage.h"

namespace wuxia::test {
namespace {

class ActionsTest : public Stage {
protected:
    // The name is noted when the action is reached, not when it is built, so the list shows the
    // order of execution.
    Action say(std::string event) { return act::call(noting(std::move(event))); }

    Node* node = scene->addChild(create<Node>());
};

TEST_F(ActionsTest, InstantActionsFireOnceAndInOrderAlsoWhenALongFrameSkipsThem)
{
    // The delays and rounds add up to 0.5 s: 0.1, then three rounds of 0.1, then a spawn of 0.1.
    // The negative delay must pass at once and not hold back "d".
    node->run(act::sequence(say("a"), act::delay(0.1f), say("b"), act::repeat(act::after(0.1f, noting("r")), 3),
                            act::spawn(say("c"), act::delay(0.1f)), act::delay(-1), say("d")));
    scene->run(say("other"));
    EXPECT_EQ(events(), "");
    step();
    EXPECT_EQ(events(), "a other");
    // Two long frames cover the remaining time several times over, yet no instant action may be
    // lost, doubled or reordered, and "r" still comes three times.
    step(2, 5);
    EXPECT_EQ(events(), "b r r r c d");
}

TEST_F(ActionsTest, TheFrameInWhichAnActionStartsCannotSkipIt)
{
    node->run(act::moveBy(0.25f, {100, 0}));
    // However long the first frame is, only 0.025 s of it counts: a tenth of the 0.25 s move,
    // hence 10 of 100 points.
    step(1, 3);
    EXPECT_NEAR(node->getPosition().x, 10, 0.01);
}

TEST_F(ActionsTest, ASequenceFinishesItsInstantStepsAfterRemovingItsNode)
{
    // A weak reference, so that the test does not itself keep the node alive after removeSelf.
    const WeakRef<Node> watched = node;
    node->run(act::forever(
        act::sequence(act::delay(0.05f), act::removeSelf(), say("after"), act::delay(0.01f), say("never"))));
    step();
    // "after" needs no time and still runs once the node is gone from its parent. The next delay
    // ends the sequence, although the frame is long enough to reach "never".
    step(2, 1);
    EXPECT_EQ(events(), "after");
    EXPECT_FALSE(watched);
}

TEST_F(ActionsTest, ACallKeepsItsOwnerAlive)
{
    // Nothing but the action holds this node beyond the first frame. It must live until the call
    // at 0.1 s, the fourth frame, and be released once the sequence is over.
    const WeakRef<Node> owner = create<Node>();
    node->run(act::sequence(act::delay(0.1f), act::call(owner, [&] { note(owner ? "alive" : "dead"); })));
    step(4);
    EXPECT_EQ(events(), "alive");
    EXPECT_FALSE(owner);
}

TEST_F(ActionsTest, ACallbackMayReplaceTheActionsOfItsNode)
{
    // The callback stops the very sequence that is running it. Its moveTo to 900 must not start,
    // and the "stopped" action queued behind it must go too.
    node->run(act::sequence(act::call([&] {
                                node->stopAllActions();
                                node->run(act::moveTo(0.1f, {0, 40}), 7);
                            }),
                            act::moveTo(1, {900, 0})));
    node->run(say("stopped"));
    step();
    // An action added during a frame does not advance in that frame. Three more frames make 0.075
    // s of its 0.1 s, and the fourth completes it.
    EXPECT_EQ(node->getPosition(), Point());
    step(3);
    EXPECT_TRUE(node->isRunningAction(7));
    step();
    EXPECT_EQ(node->runningActionCount(), 0);
    EXPECT_EQ(node->getPosition(), Point(0, 40));
    EXPECT_EQ(events(), "");
}

TEST_F(ActionsTest, TimedActionsLandExactlyUnderEveryEasing)
{
    const std::vector<std::function<Action(Action)>> easings = {
        [](Action a) { return a; }, [](Action a) { return act::easeInOut(a, 3); },     act::easeBackIn,
        act::easeBackOut,           [](Action a) { return act::easeElasticInOut(a); },
    };
    // The longest branch takes 0.33 s, as the jump and the curve add up to 0.11 + 0.22, so 14
    // frames or 0.35 s finish everything. The same action is run on five nodes and must keep
    // nothing from one to the next.
    const Action all =
        act::spawn(act::sequence(act::jumpTo(0.11f, {5, 5}, 30, 2), act::bezierTo(0.22f, {9, 9}, {1, 7}, {0.1, 0.7})),
                   act::scaleTo(0.33f, 0.3f, 1.7f), act::rotateTo(0.2f, 33.3f), act::fadeTo(0.33f, 77),
                   act::tintTo(0.1f, {1, 2, 3}));
    for (const auto& ease : easings) {
        // A start with fractions would show a rounding error if the end were computed as start
        // plus difference; the checks below ask for exact equality.
        Node* target = scene->add(create<Node>(), {.at = {123.4, 567.8}});
        target->run(ease(all));
        step(14);
        EXPECT_EQ(target->runningActionCount(), 0);
        EXPECT_EQ(target->getPosition(), Point(0.1, 0.7));
        EXPECT_EQ(Point(target->getScaleX(), target->getScaleY()), Point(0.3, 1.7));
        EXPECT_EQ(target->getRotation(), 33.3f);
        EXPECT_EQ(target->getOpacity(), 77);
        EXPECT_EQ(target->getColor(), Color(1, 2, 3));
    }
}

TEST_F(ActionsTest, AnOvershootReachesTheMembersOfASpawnButOpacityDoesNotWrap)
{
    node->setScale(0);
    node->run(act::easeBackOut(act::spawn(act::scaleTo(1, 1), act::fadeIn(1))));
    // At 0.575 s the easing is near its peak of 1.1. Opacity would come to about 280, which in
    // eight bits wraps to 24, so it has to be held at 255.
    step(23);
    EXPECT_NEAR(node->getScale(), 1.1, 0.005);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionsTest, RelativeMovesAddUpAndTheirReverseComesBack)
{
    const Action out = act::sequence(act::easeInOut(act::moveBy(0.25f, {40, 0}), 2), act::jumpBy(0.25f, {20, 10}, 50));
    node->run(act::sequence(out, out.reversed()));
    // Runs beside the sequence on the same node. Both are relative, so neither overwrites the
    // other: after 0.5 s the offsets are {60, 10} + {0, 100}, and after the way back only {0, 100}
    // is left.
    node->run(act::moveBy(0.5f, {0, 100}));
    step(20);
    EXPECT_LT(distance(node->getPosition(), {60, 110}), 0.01f);
    step(20);
    EXPECT_LT(distance(node->getPosition(), {0, 100}), 0.01f);
}

TEST_F(ActionsTest, RotateToTakesTheShortWayAndFadesIgnoreThePresentOpacity)
{
    node->setRotation(350);
    node->setOpacity(10);
    // The short way from 350 to 10 is 20 degrees forward, through 360 at half time. The fade
    // starts from 255, not from the 10 set above, and so is at about 127.
    node->run(act::spawn(act::rotateTo(1, 10), act::fadeOut(1)));
    step(20);
    EXPECT_NEAR(node->getRotation(), 360, 0.01);
    EXPECT_NEAR(node->getOpacity(), 127, 1);
}

TEST_F(ActionsTest, BillionsOfRoundsCostNothingAndKeepTime)
{
    // One second holds 16.67 rounds of 6 degrees, which makes 100. The part of a round left over
    // at the end of a frame must carry into the next or the angle falls behind.
    node->run(act::repeat(act::rotateBy(0.06f, 6), UINT32_MAX));
    // A round of no length cannot be worked off one by one four billion times. It has to finish by
    // itself, which leaves only the rotation running.
    node->run(act::repeat(act::show(), UINT32_MAX));
    step(40);
    EXPECT_NEAR(node->getRotation(), 100, 0.01);
    EXPECT_EQ(node->runningActionCount(), 1);
}

TEST_F(ActionsTest, ATumbleSqueezesTheNodeAcrossItsAxis)
{
    node->setContentSize({100, 100});
    node->run(act::tumble(1, 60, 0));
    step(40);
    // The width shrinks by the cosine of the 60 degrees reached: 100 * 0.5. The height lies along
    // the axis and stays.
    EXPECT_NEAR(node->getBounds().width, 50, 0.01);
    EXPECT_NEAR(node->getBounds().height, 100, 0.01);
}

TEST_F(ActionsTest, ARepeatedProgressSweepsAgain)
{
    auto* timer = scene->addChild(create<ProgressTimer>(Picture()));
    timer->run(act::forever(act::progressTo(1, 100)));
    // 1.25 s is one full sweep and a quarter. Were a round to start from the present percentage,
    // the second would stay at 100.
    step(50);
    EXPECT_NEAR(timer->getPercentage(), 25, 0.01);
}

TEST_F(ActionsTest, ACustomActionIsStoppedOnceAlsoWhenCutShort)
{
    struct Custom : ActionBehavior {
        // At 0.05 s the action takes two frames, so its progress is 0.5 and then 1.0.
        explicit Custom(std::function<void(std::string)> note) : ActionBehavior(0.05), note(std::move(note)) {}
        void start(Node&) override { note("start"); }
        void update(Node&, float progress) override { note(fmt::format("{:.1f}", progress)); }
        void stop(Node&) override { note("stop"); }
        std::function<void(std::string)> note;
    };
    const Action custom = Custom([this](std::string event) { note(event); });
    node->run(custom);
    step(3);
    EXPECT_EQ(events(), "start 0.5 1.0 stop");

    node->run(act::sequence(custom, custom), 1);
    step();
    // Cut short in the first half of the sequence: the running copy gets its one stop, and the
    // second, which never started, gets none.
    node->stopAction(1);
    step();
    EXPECT_EQ(events(), "start 0.5 stop");
}

} // namespace
} // namespace wuxia::test
