/*
 * Sends touches through the dispatcher to plain nodes and to a menu, and checks who hears of them
 * and in what order. A listener notes its name, with a mark for moves and ends, so one string
 * shows the course of a touch. Menu items are pressed by position and note their names when
 * activated.
 */
#include "engine/ui/Menu.h"
#include "tests/engine/Stage.h"

#include <climits>

namespace wuxia::test {
namespace {

class TouchTest : public Stage {
protected:
    /// Notes "name" at the beginning, "name~" at a move and "name." at the end.
    Node* listener(const std::string& name, int priority, bool swallows = false, std::function<bool()> claims = {})
    {
        auto* node = create<Node>();
        // The note comes before the claim is decided, so listeners that refuse show up too;
        // without `claims` the touch is claimed. The lambdas copy the name and the function
        // because they outlive this call.
        node->listenToTouches({.priority = priority,
                               .swallows = swallows,
                               .began = [=, this](const Touch&) { return note(name), !claims || claims(); },
                               .moved = [=, this](const Touch&) { note(name + "~"); },
                               .ended = [=, this](const Touch&) { note(name + "."); }});
        return node;
    }
};

TEST_F(TouchTest, HandlersAreAskedByRisingPriorityAndTheLatestOfEqualsFirst)
{
    // The z-order of 9 gives no head start, as priority puts this one last. Comparing such extreme
    // priorities by subtraction would overflow.
    scene->addChild(listener("max", INT_MAX), 9);
    scene->add(listener("min", INT_MIN), {.visible = false});
    Node* parent = listener("parent", 0);
    parent->addChild(listener("child", 0));
    scene->addChild(parent);
    listener("offStage", 0);
    touches.begin(0, {});
    EXPECT_EQ(events(), "min child parent max");
}

TEST_F(TouchTest, OnlyAClaimSwallowsAndEveryClaimerGetsTheRest)
{
    scene->addChild(listener("refuses", 1, true, [] { return false; }));
    scene->addChild(listener("shares", 2));
    scene->addChild(listener("swallows", 3, true));
    scene->addChild(listener("below", 4));
    touches.begin(0, {});
    // Hiding the scene in mid-touch takes nothing from those who have claimed.
    scene->setVisible(false);
    touches.move(0, {1, 1});
    touches.end(0, {1, 1});
    EXPECT_EQ(events(), "refuses shares swallows shares~ swallows~ shares. swallows.");
}

TEST_F(TouchTest, HandlersMayChangeDuringDispatch)
{
    Node* removed = scene->addChild(listener("removed", 2));
    Node* toggled = scene->addChild(listener("toggled", 0));
    Node* moved = scene->addChild(listener("moved", 3));
    // Runs after "toggled" has been asked and before the others. The removed and the new listener
    // are not asked; the moved one still is, once. Switching off and on loses the claim, so
    // "toggled" gets no end, and "moved" ends first by its new priority.
    scene->addChild(listener("first", 1, false, [&] {
        removed->removeFromParent();
        toggled->setTouchEnabled(false);
        toggled->setTouchEnabled(true);
        moved->setTouchPriority(-1);
        scene->addChild(listener("new", 5));
        return true;
    }));
    step();
    tap({});
    EXPECT_EQ(events(), "toggled first moved moved. first.");
}

TEST_F(TouchTest, WithoutMultiTouchExtraFingersAreDroppedButThoseDownStillEnd)
{
    scene->addChild(listener("a", 0));
    touches.begin(0, {});
    touches.begin(1, {});
    touches.setCanMoutitouch(false);
    touches.begin(2, {});
    // Finger 2 was never let in, so its end goes nowhere; 0 and 1 went down before the switch.
    for (const int finger : {0, 1, 2})
        touches.end(finger, {});
    EXPECT_EQ(events(), "a a a. a.");
}

class MenuTest : public Stage {
protected:
    MenuItem* item(const std::string& name, Point at)
    {
        return menu->add(create<ImageMenuItem>(create<Node>(Size{100, 100}), nullptr, nullptr, noting(name)),
                         {.at = at});
    }

    // Must stay declared before the items, whose initialisers add to it.
    Menu* menu = scene->addChild(create<Menu>());
    MenuItem* left = item("left", {100, 100});
    MenuItem* right = item("right", {300, 100});
};

TEST_F(MenuTest, TheItemUnderTheLiftedFingerIsActivated)
{
    touches.begin(0, {100, 100});
    EXPECT_TRUE(left->isSelected());
    touches.move(0, {300, 100});
    EXPECT_FALSE(left->isSelected());
    touches.end(0, {300, 100});
    EXPECT_EQ(events(), "right");

    touches.begin(0, {100, 100});
    // This point lies between the two items, so lifting there activates neither.
    touches.move(0, {200, 100});
    touches.end(0, {200, 100});
    EXPECT_EQ(events(), "");
}

TEST_F(MenuTest, TouchesPassThroughWhatCannotBePressed)
{
    // Hears the three taps the menu must leave alone: on a disabled item, on a hidden one, and on
    // a visible one in a hidden scene.
    scene->listenToTouches({.began = [&](const Touch&) { return note("through"), true; }});
    left->setEnabled(false);
    tap({100, 100});
    right->setVisible(false);
    tap({300, 100});
    right->setVisible(true);
    scene->setVisible(false);
    tap({300, 100});
    EXPECT_EQ(events(), "through through through");
}

TEST_F(MenuTest, AMenuTakenAwayInMidPressWorksAgainAfterwards)
{
    // Keeps the menu alive while it is out of the scene.
    const Ref<Menu> kept = menu;
    touches.begin(0, {100, 100});
    menu->removeFromParent();
    scene->addChild(menu);
    touches.end(0, {100, 100});
    EXPECT_FALSE(left->isSelected());
    tap({300, 100});
    EXPECT_EQ(events(), "right");
}

TEST_F(MenuTest, AnItemShowsTheImageOfItsStateEvenWhenOneNodeServesTwice)
{
    Node* both = probe("both");
    auto* button = menu->addChild(create<ImageMenuItem>(both, both, probe("disabled")));
    EXPECT_EQ(drawn(), "both");
    button->selected();
    EXPECT_EQ(drawn(), "both");
    // The node replaced here is still the normal image, so it has to remain in the item.
    button->setSelectedImage(probe("pressed"));
    EXPECT_EQ(drawn(), "pressed");
    button->unselected();
    EXPECT_EQ(drawn(), "both");
    button->setEnabled(false);
    EXPECT_EQ(drawn(), "disabled");
}

} // namespace
} // namespace wuxia::test
