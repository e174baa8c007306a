/*
 * Opens the tower's screens and a short story, and lists the tagged nodes that must stand in each.
 * The tower's main layer is the base for the gate window and the chest list, which are made over
 * it; the entrance panel is made by itself in the tower scene. The story is added to the tables at
 * run time, so it does not depend on any copy's own text. A builder that cannot enter its scene
 * returns null.
 */
#include "config/StoryTables.h"
#include "data/UserInfo.h"
#include "engine/director/Director.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/story/StoryLayer.h"
#include "features/story/StorySystem.h"
#include "features/tower/BaoxiangDetail.h"
#include "features/tower/GameShilianGateMessage.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/GameShilianPanel.h"
#include "features/tower/GameShilianScrollView.h"
#include "shell/scene/Scenes.h"
#include "tests/play/ScreenTags.h"
#include "toolkit/views/CTableViewCell.h"

namespace wuxia::test {
namespace {

/// The tower's first fight, whose chest the guide shows.
constexpr int kFirstTowerFight = 40111;

/// The tower's main layer once the chests of its floor have landed.
Node* tower(ScreenTags& test)
{
    if (!test.enter(sceneState::Tower))
        return nullptr;
    // The landing is an animation, so the layer is handed over only after it has had time to end.
    test.driver->runFor(2);
    return GameShilianLayer::getSingletonPtr();
}

/// Over the tower's main layer, whose pictures it shares.
std::function<Node*(ScreenTags&)> inTower(Node* (*make)())
{
    return over(tower, make);
}

/// A story of one line, as that of a copy that the tables do not have.
Node* story(ScreenTags& test)
{
    if (!test.enter(sceneState::Campaign))
        return nullptr;
    const StoryScript line{{StoryContentData::Kind::Dialogue, 1}};
    // One script fills all four entries, so the story has its line whichever stage is asked for.
    // The entry must be in the tables before StartFBStory looks up 99.
    ConfigTables::instance()->add<StoryConfig>({.id = 99, .scripts = {line, line, line, line}});
    StorySystem::StartFBStory(99, StoryStage::After);
    test.driver->runFor(0.5f);
    // The story layer is looked up directly under the running scene, at tag 1000, so the scene
    // itself is the root.
    return director().getRunningScene();
}

// Many nodes here have no tag of their own on the way down, so heldBy finds them by a tagged
// child. A floor's number goes from the floors at 103 to the menu that holds item 1, then to the
// item, its frame at 1003 and the number at 999. In the gate window both platform rows go through
// the panel that holds tag 8, so the first platform is looked for beside the last.
const TagTable kCampaignTags{
    "campaign",
    {
        {"the tower",
         tower,
         {
             {"the frame", {}, 105},
             {"the floors", {}, 103, is<GameShilianScrollView>},
             {"the sweep hint", {105}, 112, is<Label>},
             {"a gate's sweep mark", {105, heldBy<MenuItem, 111>}, 111, is<Sprite>},
             {"a gate's bar frame", {105, heldBy<MenuItem, 108>}, 108, is<Sprite>},
             {"a gate's blood bar", {105, heldBy<MenuItem, 104>}, 104, is<ProgressTimer>},
             {"a gate's blood", {105, heldBy<MenuItem, 107>}, 107, is<Label>},
             {"a gate's drop button", {105, heldBy<Menu, 100>}, 100, is<MenuItem>},
             {"a gate's drop icon", {105, heldBy<Menu, 100>, 100}, 99},
             {"the first floor", {103, heldBy<Menu, 1>}, 1, is<MenuItem>},
             {"a floor's number frame", {103, heldBy<Menu, 1>, 1}, 1003},
             {"a floor's number", {103, heldBy<Menu, 1>, 1, 1003}, 999},
             {"a floor's sign", {103, heldBy<Menu, 1>, 1, 1003}, 998, is<Sprite>},
             {"the roadblock", {103, heldBy<MenuItem, 1001>}, 1001, is<Sprite>},
             {"the statue", {103, heldBy<MenuItem, 997>}, 997, is<Sprite>},
         }},
        {"the tower's gate window",
         inTower([]() -> Node* {
             auto* window = create<GameShilianGateMessage>();
             // A new window has no fight yet; this call gives it the one whose enemies and blood
             // the rows look for.
             window->showGateMessage(kFirstTowerFight);
             return window;
         }),
         {
             {"the total blood bar", {heldBy<NineSlice, 1000>}, 1000, is<ProgressTimer>},
             {"the total blood", {heldBy<NineSlice, 1001>}, 1001, is<Label>},
             {"the first enemy's platform", {heldBy<NineSlice, 1000>, heldBy<NineSlice, 8>}, 0, is<Sprite>},
             {"the last enemy's platform", {heldBy<NineSlice, 1000>, heldBy<NineSlice, 8>}, 8, is<Sprite>},
         }},
        {"the tower's chest list",
         inTower([]() -> Node* { return create<BaoxiangDetail>(user().tower.highestFloor + 3); }),
         {
             {"the first floor's arrow", {is<BaoxiangDetailCell>, is<Menu>}, 1, is<MenuItem>},
             {"a floor's drop icon", {is<BaoxiangDetailCell>, heldBy<MenuItem, 99>}, 99},
             {"the count of a floor's drop", {is<BaoxiangDetailCell>, heldBy<MenuItem, 98>}, 98},
         }},
        {"a story",
         story,
         {
             {"the story layer", {}, 1000, is<StoryLayer>},
         }},
        {"the tower's entrance",
         made(
             [] {
                 auto* panel = create<GameShilianPanel>();
                 // The panel joins the scene before it is told to show itself, so that it opens as
                 // part of the running scene.
                 GetCurScenePanel()->add(panel);
                 panel->ShowShilianPanel();
                 // The cast fixes the lambda's return type as Node*, which would otherwise be the
                 // panel's own type.
                 return static_cast<Node*>(panel);
             },
             sceneState::Tower),
         {
             {"the rules", {}, 10, is<ShilianInfoLayer>},
         }},
    }};

} // namespace
} // namespace wuxia::test
