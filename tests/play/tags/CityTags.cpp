/*
 * Describes the city's screens as data: which tagged nodes each one should hold, and how to bring
 * it up. An entry pairs a function that opens a screen and hands back a root node with a list of
 * nodes to be found below that root. The openers run later than the table is built, so they reach
 * the scene through the driver and the singletons at the time of the call. A null root means that
 * the screen could not be reached. Where an opener changes a screen, it does so before the root is
 * returned.
 */
#include "config/CityTables.h"
#include "data/city/CityRecords.h"
#include "data/heroes/HeroManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/city/build/BuildPanels.h"
#include "features/city/build/GameBuildingPanel.h"
#include "features/city/map/BuildControlBtn.h"
#include "features/city/map/BuildObject.h"
#include "features/city/map/BuildSceneCloud.h"
#include "features/city/map/BuildSceneLayer.h"
#include "features/city/map/BulidScene.h"
#include "features/city/map/ShopBusinessman.h"
#include "features/city/wall/EnemyListPanel.h"
#include "features/city/wall/GameWallPanel.h"
#include "features/city/wall/HeroChoosers.h"
#include "features/city/wall/HeroItems.h"
#include "features/city/wall/WallBuildPanel.h"
#include "features/city/wall/WallDefencePanel.h"
#include "shell/scene/Scenes.h"
#include "shell/window/Panels.h"
#include "tests/play/ScreenTags.h"
#include "toolkit/Layout.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/CTimeSlider.h"
#include "widgets/HeroModelNode.h"

namespace wuxia::test {
namespace {

/// The map's layer that holds the building.
std::function<Node*(ScreenTags&)> layerOf(int buildingId)
{
    // The id is captured by value, because the lambda outlives this call: it is stored in the
    // table and run when the map is to be looked at.
    return [buildingId](ScreenTags& test) -> Node* {
        // The order matters: entering the city comes first, and the scene's singleton is asked for
        // afterwards, since it may not exist in another state.
        if (!test.enter(sceneState::City) || !BulidScene::getSingletonPtr())
            return nullptr;
        return BulidScene::getSingletonPtr()->layerOf(buildingId);
    };
}

/// Over the wall's window, whose pictures it shares.
std::function<Node*(ScreenTags&)> onWall(Node* (*make)())
{
    // The maker is a plain function pointer, so a lambda passed here can capture nothing and must
    // return exactly Node*. That is why the table's lambdas spell out their return type, where
    // create would give a pointer to the derived class.
    return over(window<GameWallPanel>(EWindowShowId::Wall), make);
}

// The row is the root of its entry, so its menu is sought directly below it under tag 1, and the
// buttons below that menu under the values of BuildButton.
Node* operationRow(ScreenTags& test)
{
    // made gives back a function, not a node, hence the second pair of brackets that runs it with
    // this test.
    auto* row = made([] { return create<BuildControlBtn>(); })(test);
    if (!row)
        return nullptr;
    // The row is given the inn before the driver runs on, so that the buttons are looked up on a
    // row that already knows its building.
    dynamic_cast<BuildControlBtn*>(row)->SetBuild(building::kInn);
    test.driver->runFor(1);
    return row;
}

// Returns the building and not its layer, so the animation's path is empty and its tag 1 counts
// from the inn itself. If the layer or the inn is missing, null falls through to the caller and no
// effect is started.
Node* buildingAtWork(ScreenTags& test)
{
    Node* layer = layerOf(building::kInn)(test);
    auto* inn = layer ? layer->findChild<BuildObject>(building::kInn) : nullptr;
    if (inn)
        inn->ShowLevelUpEffect();
    return inn;
}

// Builds the chooser with its board already up. The root is the chooser, and the board is expected
// below it under tag 1. The skill is taken from the first active hero, so that list must not be
// empty.
Node* skillBoard()
{
    auto* chooser = create<ChooseMyHeroLayer>();
    chooser->showSkillBoard(heroes().GetActiveHeros(true).front()->skillId, screenCenter());
    return chooser;
}

// Builds the storage's panel by hand instead of opening it through a window id, because its text
// has to be lengthened before the panel is made.
Node* singleWindow(ScreenTags& test)
{
    if (!test.enter(sceneState::City))
        return nullptr;
    // A description longer than its view, so that the scroll bar shows.
    auto& description =
        const_cast<std::string&>(BuildConfig::instance()->GetBuildConfigData(building::kStorage)->DetailComment);
    // The reference leads into the shared configuration, so this writes to the table itself. The
    // longer text is put together from the old one before exchange stores it, and exchange returns
    // the old one: "abc" becomes "abc", thirty line breaks and "end", while told keeps "abc".
    const std::string told = std::exchange(description, description + std::string(30, '\n') + "end");
    auto* panel = create<GameBuildingPanel>(building::kStorage, true);
    // Put back at once, so that whatever reads the configuration later finds the storage's own
    // text. This relies on the panel having taken in the long text while it was being created.
    description = told;
    GetCurScenePanel()->add(create<PanelContainer>(panel));
    panel->setShown(true);
    test.driver->runFor(1);
    return panel;
}

// An entry gives a name, the path to the parent, the node's tag there and, where it is stated, its
// type. An empty path means the root. A step is a tag or a type: for the defender's name, go to
// tag 4, then to a MyHeroNode, then to tag 1, and look there for a Label with tag 2. Tags count
// among siblings, so the same number may return under another parent. When a screen changes a tag,
// the entry has to follow.
const TagTable kCityTags{
    "city",
    {
        {"the city map",
         layerOf(building::kInn),
         {
             {"the inn", {}, building::kInn, is<BuildObject>},
             {"its picture", {building::kInn}, 0, is<Sprite>},
             {"its name plate", {building::kInn}, 7, is<Sprite>},
             {"its padlock", {building::kInn}, 8, is<Sprite>},
             {"its red dot", {building::kInn}, 9, is<Sprite>},
         }},
        {"the merchant",
         layerOf(building::kMerchant),
         {
             {"the merchant", {}, building::kMerchant, is<ShopBusinessman>},
             {"his figure", {building::kMerchant}, 0, is<Sprite>},
             {"his name", {building::kMerchant}, 1, is<Sprite>},
             {"his padlock", {building::kMerchant}, 2, is<Sprite>},
             {"his red dot", {building::kMerchant}, 3, is<Sprite>},
         }},
        {"a building at work",
         buildingAtWork,
         {
             {"its build animation", {}, 1, is<Sprite>},
         }},
        {"a cloud strip",
         made([] { return create<BuildSceneCloud>(); }),
         {
             {"the first picture", {}, 0, is<Sprite>},
             {"the second picture", {}, 1, is<Sprite>},
         }},
        {"the operation row",
         operationRow,
         {
             {"the row", {}, 1, is<Menu>},
             {"the operate button", {1}, static_cast<int>(BuildButton::Operate), is<MenuItem>},
             {"the information button", {1}, static_cast<int>(BuildButton::Information), is<MenuItem>},
         }},
        {"the wall",
         window<GameWallPanel>(EWindowShowId::Wall),
         {
             {"the protection bar", {}, 1, is<ProgressTimer>},
             {"the protection time", {}, 2, is<Label>},
             {"the menu", {}, 3, is<Menu>},
             {"the defence tab's button", {3}, 1, is<MenuItem>},
             {"the build tab's button", {3}, 2, is<MenuItem>},
             {"the defence tab", {}, 4, is<WallDefencePanel>},
             {"the build tab", {}, 5, is<WallBuildPanel>},
             {"the wall's level", {5}, 1, is<Label>},
             {"the siege's level", {5}, 2, is<Label>},
             {"the wall's picture", {5}, 3, is<Sprite>},
             {"a report's background", {4, is<BattleInfoItem>}, 1, is<Sprite>},
             {"the defender's name row", {4, is<MyHeroNode>}, 1},
             {"the defender's name", {4, is<MyHeroNode>, 1}, 2, is<Label>},
             {"the defender's role", {4, is<MyHeroNode>, 1}, 3, is<Sprite>},
             {"the defender's level", {4, is<MyHeroNode>}, 4, is<Label>},
             {"the defender's fight power", {4, is<MyHeroNode>}, 5, is<Label>},
             {"the defender's figure", {4, is<MyHeroNode>}, 6, is<HeroModelNode>},
         }},
        {"the enemy list",
         onWall([]() -> Node* { return create<EnemyListPanel>(); }),
         {
             {"the rows", {}, 1, is<ScrollView>},
         }},
        {"the wall's hero chooser",
         onWall([]() -> Node* { return create<ChooseMyHeroLayer>(); }),
         {
             {"the list", {}, 2, is<ScrollView>},
             {"a hero's tick", {2, is<MyHeroItem>}, 1, is<Sprite>},
         }},
        {"the skill board of the wall's hero chooser",
         onWall(skillBoard),
         {
             {"the skill board", {}, 1},
         }},
        {"the upgrade window",
         window<BuildUpgradePanel>(EWindowShowId::BuildUpgrade),
         {
             {"the countdown's back", {}, 10001, is<Sprite>},
             {"the countdown's bar", {}, 10002, is<ProgressTimer>},
             {"the countdown's time", {}, 10003, is<Label>},
             {"the list's upper arrow", {}, 10004, is<Sprite>},
             {"the list's lower arrow", {}, 10005, is<Sprite>},
             {"the next level's list", {}, 10006, is<ScrollView>},
         }},
        {"the single window",
         singleWindow,
         {
             {"the description", {}, 10001},
             {"the scroll track", {}, 10002, is<Sprite>},
             {"the scroll knob", {}, 10003, is<Sprite>},
             {"the name", {}, 10004, is<Label>},
             {"the menu", {}, 10005, is<Menu>},
             {"the cool-down button", {10005}, 10006, is<MenuItem>},
             {"the upgrade button", {10005}, 10007, is<MenuItem>},
             {"the countdown", {}, 10008, is<CTimeSlider>},
         }},
    }};

} // namespace
} // namespace wuxia::test
