#pragma once

#include "engine/graph/Node.h"
#include "tests/play/PlayTest.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace wuxia::test {

/// What a tagged child must be; null takes any node.
using Kind = bool (*)(const Node& node);

template <class T>
bool is(const Node& node)
{
    return dynamic_cast<const T*>(&node) != nullptr;
}

/// The parent of a child that has neither a tag nor a kind of its own to be found by: a node of kind `Parent`, as the
/// screen states the child's parent, that holds a direct child of that tag (and kind). A tagged child that sits under
/// another node fails it.
template <class Parent, int Tag, class T = Node>
bool heldBy(const Node& node)
{
    return is<Parent>(node) && node.findChild<T>(Tag) != nullptr;
}

/// A member of a screen that the screen reaches its children through, from the node the step starts at.
using Member = Node* (*)(Node& from);

/// One step down from a node: a tag finds its first direct child with that tag, a kind its first descendant of that
/// kind, depth first (for a parent that has no tag of its own, such as a table's cell), a member what the screen's
/// member points at. The last step reaches the child's direct parent.
using Step = std::variant<int, Kind, Member>;

/// A child that a screen, a handler or the guide finds by its tag, and that must keep it.
struct TaggedChild {
    std::string_view what;
    /// From the screen's root to the child's direct parent, as the screen states it; empty for a child of the root.
    std::vector<Step> parent;
    int tag;
    Kind kind = nullptr;
};

class ScreenTags;

/// The node at the end of the path from `root`, or null.
Node* walk(Node* root, const std::vector<Step>& path);

/// A screen, as a player opens it, and its tagged children.
struct TaggedScreen {
    std::string_view name;
    /// Opens the screen in a fresh scene and returns the node that the paths start from; null when it did not open.
    std::function<Node*(ScreenTags& test)> open;
    std::vector<TaggedChild> children;
    /// The root's own tag, for the screens that are known by theirs: the scenes.
    std::optional<int> ownTag = std::nullopt;
};

/// One family's screens. Stands at namespace scope in a file of tests/play/tags/:
/// `const TagTable kHeroesTags{"heroes", {{"the hero screen", ..., {{"the base information", {}, 1}}}}};`
struct TagTable {
    TagTable(std::string_view family, std::initializer_list<TaggedScreen> screens);
};

/// The veteran in the city, with the exhibits' changes to its record, as the gallery has it.
class ScreenTags : public PlayTest, public testing::WithParamInterface<std::string_view> {
public:
    using PlayTest::driver;
    using PlayTest::launch;
    using PlayTest::quit;
    using PlayTest::waitForScene;
    using PlayTest::waitForServerList;
    using PlayTest::waitForUnlock;

    /// Changes to the scene and lets it settle.
    [[nodiscard]] testing::AssertionResult enter(sceneState scene);

protected:
    void SetUp() override;
};

/// Opens a registered window in its exhibit's scene with its exhibit's argument; false when it did not show.
[[nodiscard]] bool openExhibit(ScreenTags& test, EWindowShowId id);

/// The screen that a registered window shows.
template <class T>
std::function<Node*(ScreenTags&)> window(EWindowShowId id)
{
    return [id](ScreenTags& test) -> Node* { return openExhibit(test, id) ? findNode<T>() : nullptr; };
}

/// A screen that its opener makes: `make` runs in the scene, and what it returns goes onto the scene's panel layer
/// unless it has a parent already.
std::function<Node*(ScreenTags&)> made(std::function<Node*()> make, sceneState scene = sceneState::City);

/// What `make` returns, added over the screen that `base` opens, whose pictures it shares.
std::function<Node*(ScreenTags&)> over(std::function<Node*(ScreenTags&)> base, Node* (*make)());

/// The first gate of an easy copy, its sides on the field: the battle's screen, or null.
Node* gateFight(ScreenTags& test);

/// The running scene itself, for the tags of scenes.
std::function<Node*(ScreenTags&)> scene(sceneState state);

} // namespace wuxia::test
