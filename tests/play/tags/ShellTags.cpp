/*
 * Lists scenes, dialogs and small shared widgets, each with an opener and the tagged nodes
 * expected inside it. Openers come in three kinds: whole scenes, things shown by the game's own
 * calls and then searched for in the node tree, and nodes created on the spot through made. They
 * act on one running game, so each opener first moves to the scene it needs instead of relying on
 * the entry before it. The login entry restarts the game, which is why it stands at the end of the
 * table.
 */
#include "data/OpenUiButtonManager.h"
#include "engine/director/Director.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/login/servers/SelectServerLayer.h"
#include "features/mainui/CGameUi.h"
#include "features/mainui/OpenUiButtonLayer.h"
#include "features/mainui/help/GameHelpPanel.h"
#include "features/mainui/reminders/UpgradeRemindPanel.h"
#include "features/mainui/settings/GameSettingPanel.h"
#include "shell/debug/GainMoneyDialog.h"
#include "shell/dialogs/GameBuyThew.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/dialogs/GameTipPanel.h"
#include "shell/guide/GuideMarks.h"
#include "shell/loading/LoadingUiLayer.h"
#include "shell/loading/SceneBase.h"
#include "shell/loading/SceneChangeTemp.h"
#include "shell/loading/SceneInit.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameExitDialog.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/GameConfirmMessage.h"
#include "tests/play/ScreenTags.h"
#include "toolkit/Layout.h"
#include "toolkit/effects/Sword.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/text/LightLabel.h"
#include "toolkit/views/IconGridView.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/FaceChooseLayer.h"

namespace wuxia::test {
namespace {

/// An icon of a grid, which its highlight frames.
class GridIcon : public Node {};

// Gives the icon a size of its own, 80 by 80, because a bare node has no picture to take one from.
// The GridIcon type lets the table's heldBy<GridIcon, 109> find it in the tree.
Node* gridIcon()
{
    auto* icon = create<GridIcon>();
    icon->setContentSize({80, 80});
    return icon;
}

// Names the return type in full, so the table's scene entries have the same opener type as the
// hand-written functions.
std::function<Node*(ScreenTags&)> sceneOf(sceneState state)
{
    return scene(state);
}

/// In the frame after a switch through the transition scene.
Node* transition(ScreenTags& test)
{
    if (!test.enter(sceneState::City))
        return nullptr;
    TempSceneTo(sceneState::Campaign);
    // A single step, since the transition scene is what is wanted here and a longer run could
    // carry the game on to the campaign.
    test.driver->step();
    // The cast checks as well as converts: if another scene is running, the result is null and not
    // the wrong scene.
    return dynamic_cast<SceneChangeTemp*>(director().getRunningScene());
}

/// In the frame after a switch through the loading scene.
Node* loading(ScreenTags& test)
{
    // Starts from the campaign, so that the switch to the city below is a real change of scene.
    if (!test.enter(sceneState::Campaign))
        return nullptr;
    InitSceneTo(SceneInitType::City);
    // True only while the running scene is a SceneInit. The wait stops at the first moment this
    // holds, before the loading scene has given way to the city.
    const auto loads = [] { return dynamic_cast<SceneInit*>(director().getRunningScene()) != nullptr; };
    if (!test.driver->runUntil(loads))
        return nullptr;
    return director().getRunningScene();
}

// Builds an opener for things that are shown by a call which returns nothing. T appears only in
// the body, so it has to be spelled out by the user. The parameter is a plain function pointer: a
// static function such as GameBuyThew::show fits, and so does a lambda without captures, as for
// the exit dialog. That lambda itself searches for the dialog, so the node must already be in the
// city before it is shown.
template <class T>
std::function<Node*(ScreenTags&)> inCity(void (*show)())
{
    // The pointer is captured by value, because the opener is called long after inCity has
    // returned.
    return [show](ScreenTags& test) -> Node* {
        if (!test.enter(sceneState::City))
            return nullptr;
        show();
        test.driver->runFor(1);
        // The show call hands nothing back, so the node is found by its type; the result is null
        // if there is none.
        return findNode<T>();
    };
}

/// The login scene of a game started afresh, with the server list open; the demo server's servers are 1 to 3.
Node* login(ScreenTags& test)
{
    // Quitting before launching gives a fresh start whatever scene the earlier entries left
    // behind, so nothing set up in the old run should be counted on afterwards.
    test.quit();
    test.launch();
    if (!test.waitForServerList())
        return nullptr;
    // The server list is unfolded only if its layer is found. If it is not, the login scene is
    // still returned, and the rows that go through SelectServerLayer have nothing to match.
    if (auto* servers = findNode<SelectServerLayer>())
        servers->ShowServerLayer();
    test.driver->runFor(1);
    return director().getRunningScene();
}

// The scene entries end with one more number, the scene's own sceneState value; the transition
// gives kNoTag in that place, and the dialogs leave it out. Most paths start at the opened node
// itself: for the help window, {4}, 5 is the item tagged 5 in the menu tagged 4. In the debug
// dialog each field sits in a NineSlice of its own, so heldBy<NineSlice, 3> picks the one that
// holds the field tagged 3.
const TagTable kShellTags{
    "shell",
    {
        {"the city", sceneOf(sceneState::City), {}, static_cast<int>(sceneState::City)},
        {"the campaign", sceneOf(sceneState::Campaign), {}, static_cast<int>(sceneState::Campaign)},
        {"the arena", sceneOf(sceneState::Arena), {}, static_cast<int>(sceneState::Arena)},
        {"the tower", sceneOf(sceneState::Tower), {}, static_cast<int>(sceneState::Tower)},
        {"the transition", transition, {}, kNoTag},
        {"the loading",
         loading,
         {{"the loading layer", {}, 1, is<LoadingUiLayer>}},
         static_cast<int>(sceneState::Loading)},
        {"the stamina purchase",
         inCity<GameBuyThew>(GameBuyThew::show),
         {
             {"the price", {}, 1, is<Label>},
             {"the stamina of a purchase", {}, 2, is<Label>},
             {"the purchases left", {}, 3, is<Label>},
         }},
        {"the exit dialog",
         inCity<CGameExitDialog>([] { findNode<CGameExitDialog>()->ShowExitDialog(); }),
         {
             {"the background", {}, 1, is<NineSlice>},
         }},
        {"the common dialog",
         made([]() -> Node* {
             // Both callbacks do nothing, so the dialog can be put up without any effect on the
             // game's state.
             return askToConfirm({.text = {{"?", kPlainText}}, .onConfirm = [] {}, .onRemind = [](bool) {}});
         }),
         {
             {"the background", {}, 10001},
             {"the text", {10001}, 10002},
             {"the reminder's tick", {10001}, 10003, is<Sprite>},
         }},
        {"the tip panel",
         made([]() -> Node* { return create<GameTipPanel>("shilian_help"); }),
         {
             {"the background", {}, 1, is<NineSlice>},
         }},
        {"the confirm message",
         [](ScreenTags& test) -> Node* {
             if (!test.enter(sceneState::City))
                 return nullptr;
             // The message is shown through the game system and returns no node here, so it is
             // searched for by type after a short run.
             GetGameSystemPtr()->ShowConfirmMessage("?", 5);
             test.driver->runFor(0.5f);
             return findNode<GameConfirmMessage>();
         },
         {
             {"the text", {}, 0},
         }},
        {"the settings",
         window<GameSettingPanel>(EWindowShowId::Settings),
         {
             {"the background", {}, 1, is<NineSlice>},
             {"a button's mark", {1, heldBy<MenuItem, 100, Sprite>}, 100, is<Sprite>},
         }},
        {"the face picker",
         made([]() -> Node* { return create<FaceChooseLayer>(FacePanelType::WorldChat); }),
         {
             {"a face", {is<FaceItem>}, 1, is<Sprite>},
         }},
        {"the fly-in of a new feature",
         [](ScreenTags& test) -> Node* {
             if (!test.enter(sceneState::City))
                 return nullptr;
             CGameUi::getSingletonPtr()->showFlyIn(OpenNewButtonType::Friend);
             // Half the run that inCity gives, so the fly-in is looked at while its layer is still
             // in the tree.
             test.driver->runFor(0.5f);
             return findNode<OpenUiButtonLayer>();
         },
         {
             {"the emblem", {}, 1},
             {"the icon", {1}, 2, is<Sprite>},
             {"the hint", {}, 3},
         }},
        {"a guide's ring",
         made([]() -> Node* { return create<NodeCircle>(GuideStep{}); }),
         {
             {"the ring", {}, 1, is<Sprite>},
             {"the finger", {}, 2, is<Sprite>},
         }},
        {"the help",
         window<GameHelpPanel>(EWindowShowId::Help),
         {
             {"the titles", {}, 1, is<ScrollView>},
             {"the small pictures", {}, 2, is<ScrollView>},
             {"the full-size pictures", {}, 3, is<ScrollView>},
             {"the menu", {}, 4, is<Menu>},
             {"the close button", {4}, 5, is<MenuItem>},
             {"a title's ground", {1, is<HelpTitleItem>}, 2, is<Sprite>},
             {"a title's name", {1, is<HelpTitleItem>}, 3, is<Label>},
         }},
        {"the level-up reminders",
         [](ScreenTags& test) -> Node* {
             // Nothing is opened and no extra time is run: the panel has to be part of the city
             // once the scene is entered.
             return test.enter(sceneState::City) ? findNode<UpgradeRemindPanel>() : nullptr;
         },
         {
             {"the board", {is<ClippingNode>}, 100, is<NineSlice>},
         }},
        {"the debug money dialog",
         made([]() -> Node* { return create<GainMoneyDialog>(); }),
         {
             {"the copper", {heldBy<NineSlice, 1>}, 1, is<EditTextField>},
             {"the ingots", {heldBy<NineSlice, 2>}, 2, is<EditTextField>},
             {"the level", {heldBy<NineSlice, 3>}, 3, is<EditTextField>},
             {"the VIP level", {heldBy<NineSlice, 4>}, 4, is<EditTextField>},
         }},
        {"a rolling light label",
         made([]() -> Node* { return create<RollingLightLabel>("?", 20); }),
         {
             {"the unlit text", {}, 1, is<Label>},
             {"the light", {}, 2, is<LightLabel>},
         }},
        {"a pair of swords",
         made(
             []() -> Node* {
                 auto* swords = create<Sword>();
                 // The picture has to be set before the node is returned, since the rows expect
                 // two sprites under it.
                 swords->setSwordFile("ico_judian_002.png");
                 return swords;
             },
             sceneState::Campaign),
         {
             {"the first sword", {}, 1, is<Sprite>},
             {"the second sword", {}, 2, is<Sprite>},
         }},
        {"an icon grid with a framed icon",
         made([]() -> Node* {
             auto* grid = create<IconGridView>(4, Size{300, 200});
             grid->setIcons({{.icon = gridIcon()}, {.icon = gridIcon()}});
             // Comes after setIcons, because the highlight needs an icon to frame. Only a
             // highlighted icon holds the node tagged 109, and heldBy uses that to choose between
             // the two GridIcons.
             grid->setHightLight(1);
             return grid;
         }),
         {
             {"the frame", {heldBy<GridIcon, 109>}, 109, is<Sprite>},
         }},
        // Last: it leaves the city for the login.
        {"the login",
         login,
         {
             {"the first server's button", {is<SelectServerLayer>, heldBy<Menu, 1, MenuItem>}, 1, is<MenuItem>},
             {"the third server's button", {is<SelectServerLayer>, heldBy<Menu, 3, MenuItem>}, 3, is<MenuItem>},
         },
         static_cast<int>(sceneState::Login)},
    }};

} // namespace
} // namespace wuxia::test
