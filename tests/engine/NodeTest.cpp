/*
 * Checks the life, order and geometry of nodes in a scene, and what happens when callbacks change
 * the tree under way. Probes note when they enter (+), leave (-) and are drawn, so order is
 * compared as one line of names. Nodes from create are also held by a pool until the end of the
 * frame, while those from makeRef die with their last reference; tests that check for immediate
 * destruction depend on that difference.
 */
#include "engine/action/Actions.h"
#include "engine/scene/ParallaxNode.h"
#include "tests/engine/Stage.h"
#include "tests/support/LogCapture.h"

#include <climits>

namespace wuxia::test {
namespace {

using NodeTest = Stage;

TEST_F(NodeTest, APooledNodeLivesToTheEndOfTheFrameAndAnOwnedOneDiesWithItsLastReference)
{
    const WeakRef<Node> loose = create<Node>();
    const WeakRef<Node> owned = scene->addChild(create<Node>());
    EXPECT_TRUE(loose);
    step();
    EXPECT_FALSE(loose);

    // The step above has emptied the pool, so the parent holds the last reference and removal
    // destroys the node at once.
    owned->removeFromParent();
    EXPECT_FALSE(owned);
}

TEST_F(NodeTest, ConstructorsAndDestructorsMayHandOutThis)
{
    struct Busy : Node {
        explicit Busy(int& ends) : ends(ends)
        {
            // Taking and dropping a reference inside the constructor must not bring the count to
            // zero and destroy a half-built object.
            const Ref<Node> self = this;
            addChild(create<Node>())->removeFromParent();
            run(act::removeSelf());
        }
        ~Busy() override
        {
            removeAllChildren();
            stopAllActions();
            // Once destruction has begun, a weak reference must come out empty, or it could bring
            // the object back.
            EXPECT_FALSE(WeakRef<Node>(this));
            ++ends;
        }
        int& ends;
    };
    int ends = 0;
    scene->addChild(makeRef<Busy>(ends));
    EXPECT_EQ(ends, 0);
    step();
    EXPECT_EQ(ends, 1);
}

TEST_F(NodeTest, EveryKindOfCallbackMayRemoveAnAncestorAndGoOn)
{
    constexpr Notification<> kPoke{"poke"};
    using Callback = std::function<void()>;
    // One trigger each for an action, a timer, a notification, the back key and a touch.
    const std::vector<std::function<void(Node&, Callback)>> triggers = {
        [&](Node& node, Callback callback) { node.run(act::call(callback)), step(); },
        [&](Node& node, Callback callback) { node.schedule("t", 0, callback), step(); },
        [&](Node& node, Callback callback) { node.observe(kPoke, callback), notify(kPoke); },
        [&](Node& node, Callback callback) { node.setBackKeyHandler(callback), director.pressBackKey(); },
        [&](Node& node, Callback callback) {
            node.listenToTouches({.ended = [=](const Touch&) { callback(); }});
            tap({1, 1});
        },
    };
    for (const auto& trigger : triggers) {
        // With create, the pool would keep the panel alive through the callback, and its survival
        // would say nothing about the dispatch.
        const WeakRef<Node> panel = scene->addChild(makeRef<Node>());
        bool survived = false;
        trigger(*panel->addChild(makeRef<Node>()), [&] {
            panel->removeFromParent();
            // The panel has lost its parent but must last until the callback returns; right after
            // the trigger it must be gone.
            survived = panel != nullptr;
        });
        EXPECT_TRUE(survived);
        EXPECT_FALSE(panel);
    }
}

TEST_F(NodeTest, ChildrenAreDrawnByZAndThenInTheOrderAdded)
{
    Node* parent = scene->addChild(probe("parent"));
    // The extreme values would sort wrongly if z were compared by subtraction, which overflows.
    Node* top = parent->addChild(probe("top"), INT_MAX);
    parent->addChild(probe("a"));
    parent->addChild(probe("behind"), INT_MIN);
    parent->addChild(probe("b"));
    parent->add(probe("hidden"), {.visible = false});
    // Children with a negative z come before their parent, the others after it, and equal ones in
    // the order added.
    EXPECT_EQ(drawn(), "behind parent a b top");

    top->setZ(-1);
    EXPECT_EQ(drawn(), "behind top parent a b");
}

TEST_F(NodeTest, SiblingsMayComeAndGoWhileTheirParentEnters)
{
    auto* parent = create<Node>();
    Probe* first = parent->addChild(probe("first"));
    Node* second = parent->addChild(probe("second"));
    parent->addChild(probe("third"));
    // The parent is still off stage here, so nothing enters until it joins the scene and the
    // children come in one by one.
    first->whenEntered = [&] {
        first->removeFromParent();
        second->removeFromParent();
        parent->addChild(probe("late"), -1);
    };
    scene->addChild(parent);
    // "second" is removed before its turn and never enters. "late" sorts in front of the child
    // being entered, which must make no one enter twice or be passed over.
    EXPECT_EQ(events(), "+first -first +late +third");
}

TEST_F(NodeTest, AnchorsScaleAndRotationPlaceANode)
{
    Node* box = scene->add(create<Node>(Size{100, 40}), {.at = {300, 200}, .anchor = kCenter, .scale = 2});
    // The anchor stays at {300, 200}: twice 100 x 40 is 200 x 80, so the corner is at 300 - 100
    // and 200 - 40.
    EXPECT_EQ(box->getWorldBounds(), Rect(200, 160, 200, 80));
    box->setRotation(90);
    EXPECT_LT(distance(box->toWorld({100, 20}), {300, 100}), 0.01f) << "the right end turns down";
    EXPECT_TRUE(box->containsWorldPoint({300, 110}));
    EXPECT_FALSE(box->containsWorldPoint({390, 200}));

    const Node* layer = scene->add(create<Layer>(), {.at = {10, 0}, .scale = 0.5f});
    // A layer is placed by its corner but scaled about its centre: 10 + 480 - 240 = 250, and 288 -
    // 144 = 144.
    EXPECT_EQ(layer->getWorldBounds(), Rect(250, 144, 480, 288));
}

TEST_F(NodeTest, OpacityCascadesOnlyWhereSwitchedOn)
{
    Node* parent = scene->addChild(create<Node>());
    Node* child = parent->addChild(create<Node>());
    const Node* grandchild = child->addChild(create<Node>());
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is 64. The grandchild stays at 255, as the child does not pass its own
    // opacity on.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
}

TEST_F(NodeTest, NotificationsCarryAValueAndObserversComeAndGoDuringAPost)
{
    constexpr Notification<int> kGold{"gold"};
    Node* first = scene->addChild(makeRef<Node>());
    Node* second = scene->addChild(makeRef<Node>());
    Subscription late;
    // Being hidden does not stop a node from receiving notifications.
    first->setVisible(false);
    first->observe(kGold, [&](int amount) {
        note(fmt::format("first{}", amount));
        first->stopObserving(kGold);
        second->removeFromParent();
        // Subscribed in the middle of the post of 7, it hears only the 8.
        late = observe(kGold, [&] { note("late"); });
    });
    // Removed and destroyed by the first observer before its turn, so it is never called.
    second->observe(kGold, [&] { note("second"); });
    notify(kGold, 7);
    notify(kGold, 8);
    EXPECT_EQ(events(), "first7 late");
}

TEST_F(NodeTest, AParallaxNodeMovesItsLayersByTheirRatiosAndRefusesPlainChildren)
{
    const LogCapture log;
    auto* parallax = scene->addChild(create<ParallaxNode>());
    auto* far = create<Node>();
    parallax->addLayer(far, 0, {0.5, 0.5}, {30, 10});
    parallax->setPosition(-200, 0);
    // Position times ratio plus offset: -200 * 0.5 + 30 = -70, and 0 * 0.5 + 10 = 10.
    EXPECT_EQ(far->getWorldPosition(), Point(-70, 10));

    // A plain child has no ratio to move by. It is refused with one failed check, and the pool
    // keeps it alive long enough to be asked for its parent.
    EXPECT_EQ(parallax->addChild(create<Node>())->getParent(), nullptr);
    EXPECT_EQ(log.failedChecks().size(), 1u);
}

} // namespace
} // namespace wuxia::test
