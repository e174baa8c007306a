/*
 * Brings up the arena's windows, the melee contest and a lost gate's result board, and lists the
 * tags by which their nodes are found. Each entry pairs a function that opens a screen and returns
 * its root, or null if it cannot be reached, with rows giving a path from that root, a tag and
 * often a check of the node's type.
 */
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/arena/CreditLayer.h"
#include "features/arena/PvpHelpLayer.h"
#include "features/arena/PvpReportLayer.h"
#include "features/battle/result/FightBalancePanel2.h"
#include "features/contests/MeleeFightPanel.h"
#include "shell/scene/Scenes.h"
#include "tests/play/ScreenTags.h"
#include "widgets/CItemNumNode.h"

namespace wuxia::test {
namespace {

/// A lost gate's board, with the shortcuts to the buildings that the veteran has built.
Node* lostGateBoard(ScreenTags& test)
{
    // The board is looked up only once a gate's fight is up; if either is missing, null tells the
    // caller that there is no screen.
    if (!gateFight(test))
        return nullptr;
    FightBalancePanel2* board = FightBalancePanel2::getSingletonPtr();
    if (!board)
        return nullptr;
    // The loss is set on the board by hand instead of being fought out. The type goes in before
    // the board is shown and its animation played.
    board->SetPanelType(BalanceType::Gate, BalanceResult::Lost);
    board->SetPanelVisible(true);
    board->PlayShowAni();
    test.driver->runFor(3);
    return board;
}

std::function<Node*(ScreenTags&)> inArena(void (*show)(), Node* (*screen)())
{
    // Both pointers are captured by value, because the returned function runs after inArena has
    // ended.
    return [show, screen](ScreenTags& test) -> Node* {
        if (!test.enter(sceneState::Arena))
            return nullptr;
        show();
        test.driver->runFor(1);
        // The getter is called only now, since the singleton has to be read after show() has run.
        return screen();
    };
}

// Where a window has several menus, heldBy picks one by the tagged child in it: heldBy<Menu, 1>
// leads to the second place's menu, and tag 1 to its item.
const TagTable kArenaTags{
    "arena",
    {
        {"the result board",
         lostGateBoard,
         {
             {"the menu", {}, 0, is<Menu>},
             {"the spirits' shortcut", {0}, 1, is<MenuItem>},
             {"the hearts' shortcut", {0}, 2, is<MenuItem>},
             {"the formations' shortcut", {0}, 3, is<MenuItem>},
             {"the back button", {0}, 5, is<MenuItem>},
             {"the stamp", {}, 6, is<Sprite>},
         }},
        {"the arena's reports",
         inArena(PvpReportLayer::show, [] { return static_cast<Node*>(PvpReportLayer::getSingletonPtr()); }),
         {
             {"the frame", {}, 1},
         }},
        {"the arena's help",
         inArena(PvpHelpLayer::show, [] { return static_cast<Node*>(PvpHelpLayer::getSingletonPtr()); }),
         {
             {"the frame", {}, 1},
         }},
        {"the arena's score rewards",
         inArena(CreditLayer::show, [] { return static_cast<Node*>(CreditLayer::getSingletonPtr()); }),
         {
             {"a row's rules", {is<CreditCell>}, 5, is<Label>},
             {"a row's marker", {is<CreditCell>}, 7, is<Sprite>},
             {"a reward's first badge", {is<CreditCell>, heldBy<MenuItem, 0>}, 0, is<CItemNumNode>},
             {"a reward's last badge", {is<CreditCell>, heldBy<MenuItem, 4>}, 4, is<CItemNumNode>},
         }},
        {"the melee contest",
         window<MeleeFightPanel>(EWindowShowId::Melee),
         {
             {"the first place's reward", {heldBy<Menu, 0>}, 0, is<MenuItem>},
             {"the second place's reward", {heldBy<Menu, 1>}, 1, is<MenuItem>},
             {"the third place's reward", {heldBy<Menu, 2>}, 2, is<MenuItem>},
         }},
    }};

} // namespace
} // namespace wuxia::test
