/*
 * Checks that screens still hold their tagged children, family by family. TagTable objects at
 * namespace scope fill a shared registry while the program starts, and the suite then makes one
 * case per family. A case logs in, opens the family's screens in turn, walks from a screen's root
 * to the parent stated for a child, and asks that parent for the tag. The remaining functions are
 * openers for the tables: they bring the game to a scene, show something there and return the node
 * where the paths begin, or null.
 */
#include "tests/play/ScreenTags.h"

#include "config/CampaignTables.h"
#include "data/UserInfo.h"
#include "demo/server/Session.h"
#include "engine/director/Director.h"
#include "features/battle/FightScene.h"
#include "features/battle/PerFightLoading.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "tests/play/Exhibits.h"

#include <map>

namespace wuxia::test {
namespace {

// A static within the function exists as soon as the first TagTable asks for it, whatever order
// the namespace-scope tables are initialized in.
std::map<std::string_view, std::vector<TaggedScreen>>& tables()
{
    static std::map<std::string_view, std::vector<TaggedScreen>> families;
    return families;
}

std::vector<std::string_view> families()
{
    std::vector<std::string_view> names;
    for (const auto& [family, screens] : tables())
        names.push_back(family);
    return names;
}

// Functions have no name to print, so a tag of 3 followed by a kind reads "root > 3 > (by kind)".
std::string describe(const std::vector<Step>& path)
{
    std::string text = "root";
    for (const Step& step : path)
        text += std::holds_alternative<int>(step)    ? Strprintf(" > %d", std::get<int>(step))
                : std::holds_alternative<Kind>(step) ? std::string(" > (by kind)")
                                                     : std::string(" > (by member)");
    return text;
}

} // namespace

// An empty path gives the starting node itself. A step that finds nothing leaves null, which the
// next pass or the final return hands back.
Node* walk(Node* node, const std::vector<Step>& path)
{
    for (const Step& step : path) {
        if (!node)
            return nullptr;
        if (const int* tag = std::get_if<int>(&step)) {
            node = node->findChild(*tag);
            continue;
        }
        if (const Member* member = std::get_if<Member>(&step)) {
            node = (*member)(*node);
            continue;
        }
        Node* found = nullptr;
        // The starting node must not match its own step, so it is left out, and the test of
        // `found` keeps the first match. `node` is reassigned after the walk because the lambda
        // compares against it by reference.
        node->forEachInTree([&](Node& below) {
            if (!found && &below != node && std::get<Kind>(step)(below))
                found = &below;
        });
        node = found;
    }
    return node;
}

TagTable::TagTable(std::string_view family, std::initializer_list<TaggedScreen> screens)
{
    // Tables that share a family name add to one list instead of replacing it.
    auto& table = tables()[family];
    table.insert(table.end(), screens);
}

void ScreenTags::SetUp()
{
    launch();
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) { prepareForExhibits(session.player); }));
}

testing::AssertionResult ScreenTags::enter(sceneState state)
{
    TempSceneTo(state);
    driver->step();
    if (auto entered = waitForScene(state); !entered)
        return entered;
    driver->runFor(1);
    return testing::AssertionSuccess();
}

bool openExhibit(ScreenTags& test, EWindowShowId id)
{
    const Exhibit place = exhibitOf(id);
    if (!test.enter(place.scene))
        return false;
    if (place.prepare) {
        // The preparation comes before the window, and its lock must be gone before the window
        // opens.
        place.prepare(place.argument);
        if (!test.waitForUnlock())
            return false;
    }
    openWindow(id, place.argument);
    test.driver->runFor(1);
    return windows().isVisible(id);
}

std::function<Node*(ScreenTags&)> made(std::function<Node*()> make, sceneState state)
{
    return [make = std::move(make), state](ScreenTags& test) -> Node* {
        if (!test.enter(state))
            return nullptr;
        Node* screen = make();
        // A maker may have placed its node already, so only a node without a parent is added. Null
        // passes through and counts as not opened.
        if (screen && !screen->getParent())
            GetCurScenePanel()->add(screen, {.z = 50});
        test.driver->runFor(1);
        return screen;
    };
}

std::function<Node*(ScreenTags&)> over(std::function<Node*(ScreenTags&)> base, Node* (*make)())
{
    return [base = std::move(base), make](ScreenTags& test) -> Node* {
        Node* screen = base(test);
        if (!screen)
            return nullptr;
        Node* made = screen->add(make(), {.z = 9});
        test.driver->runFor(1);
        return made;
    };
}

Node* gateFight(ScreenTags& test)
{
    constexpr int kEasyCopy = 8;
    if (!test.enter(sceneState::Campaign))
        return nullptr;
    user().campaign = {kEasyCopy, kNormalCopy, CopyConfig::instance()->GetCopyConfigData(kEasyCopy)->gates[0], 1};
    user().fightType = FightType::Gate;
    PerFightLoading::start();
    // The singleton can still be null while the fight loads, so the pointer is fetched anew at
    // each poll.
    const auto shown = [] { return FightScene::getSingletonPtr() && FightScene::getSingletonPtr()->isVisible(); };
    if (!test.driver->runUntil(shown))
        return nullptr;
    test.driver->runFor(3);
    return FightScene::getSingletonPtr();
}

std::function<Node*(ScreenTags&)> scene(sceneState state)
{
    return [state](ScreenTags& test) -> Node* {
        return test.enter(state) ? static_cast<Node*>(director().getRunningScene()) : nullptr;
    };
}

// A clean-up that drops a tag which a screen, a handler or the guide finds a child by fails here, screen by screen.
TEST_P(ScreenTags, EveryChildKeepsItsTag)
{
    for (const TaggedScreen& screen : tables().at(GetParam())) {
        Node* root = screen.open(*this);
        if (!root) {
            ADD_FAILURE() << screen.name << " did not open";
            // The family shares one login, and a screen that does not open leaves the later ones
            // to be checked.
            continue;
        }
        if (screen.ownTag) {
            EXPECT_EQ(root->getTag(), *screen.ownTag) << screen.name << " lacks its own tag";
        }
        for (const TaggedChild& child : screen.children) {
            Node* parent = walk(root, child.parent);
            if (!parent) {
                ADD_FAILURE() << screen.name << ": no parent " << describe(child.parent) << " of " << child.what;
                continue;
            }
            Node* found = parent->findChild(child.tag);
            EXPECT_TRUE(found && (!child.kind || child.kind(*found)))
                << screen.name << ": " << child.what << " at " << describe(child.parent) << " lacks its tag "
                << child.tag;
        }
    }
}

// The generator runs when the framework registers its parameterised tests, after the
// namespace-scope tables are built. The family becomes part of the test's name, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Families, ScreenTags, testing::ValuesIn(families()),
                         [](const auto& info) { return std::string(info.param); });

} // namespace wuxia::test
