/*
 * Describes the screens for heroes, hearts, skills, the inn and the passing of experience as data:
 * which tagged nodes each should hold, and how to bring it up. The openers hand back the root from
 * which the paths of their entry start, or null when a screen they depend on did not open. Heroes
 * and hearts are picked from the player's current data at the time of opening, so the screens need
 * a player who owns suitable ones. Some openers also switch a tab, select an item or raise a panel
 * first, because the nodes in question belong to that state.
 */
#include "config/XinfaTables.h"
#include "data/heroes/HeroInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/XinfaManager.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/growth/aptitude/UpAptitudeExpPanel.h"
#include "features/growth/passing/GamePassExpPanel.h"
#include "features/growth/passing/PassExpAnimationLayer.h"
#include "features/growth/passing/PassExpChoosePanel.h"
#include "features/growth/passing/PassExpPanel.h"
#include "features/growth/skills/GameSkillPanel.h"
#include "features/hearts/FindHeartParts.h"
#include "features/hearts/GameFindHeartPanel.h"
#include "features/hearts/HeartChangePanel.h"
#include "features/hearts/HeartShopLayer.h"
#include "features/hearts/HeartUpgradePanel.h"
#include "features/heroes/overview/AllHeroLayer.h"
#include "features/heroes/overview/HeroAttributeNode.h"
#include "features/heroes/overview/HeroInfoLayer.h"
#include "features/heroes/overview/HeroOverview.h"
#include "features/heroes/overview/HeroPartyPanel.h"
#include "features/heroes/overview/InviteBackOverview.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroBaseInfoNode.h"
#include "features/heroes/screen/HeroFragmentTracePanel.h"
#include "features/heroes/screen/HeroLeftPanelAttribute.h"
#include "features/heroes/screen/HeroLeftPanelHero.h"
#include "features/heroes/screen/HeroLeftPanelSkill.h"
#include "features/heroes/screen/HeroRightPanelEquip.h"
#include "features/heroes/screen/HeroRightPanelHeart.h"
#include "features/heroes/screen/HeroUpQuaDialog.h"
#include "features/heroes/screen/ProfessionPanel.h"
#include "features/inn/GameInnPanel.h"
#include "features/inn/InnHeroNodes.h"
#include "features/items/overview/HeroInfoBaseCell.h"
#include "features/items/overview/OverviewPanel.h"
#include "features/items/overview/PartyLabel.h"
#include "shell/scene/Scenes.h"
#include "tests/play/ScreenTags.h"
#include "toolkit/Layout.h"
#include "toolkit/views/CTableViewCell.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/CItemNumNode.h"
#include "widgets/HeroModelNode.h"
#include "widgets/hearts/HeartCards.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/hearts/HeartPositionSprite.h"

namespace wuxia::test {
namespace {

// Shared by the table and the openers that start from the hero screen, so that they open the same
// window.
constexpr auto kHeroScreen = EWindowShowId::Hero;

/// The hero that every player has from the start.
constexpr int kFirstHeroId = 140009;

// Takes whichever hero leads the active list at the moment of the call, so the answer may differ
// from kFirstHeroId once the player owns more heroes. The list must not be empty, as front() has
// no meaning on an empty one.
int firstHero()
{
    return heroes().GetActiveHeros().front()->heroId;
}

/// A heart of the bag, that no hero wears.
int bagHeart()
{
    // The key is the heart's uid, and a bag position other than zero marks a heart that lies in
    // the bag. The first match in the map's order wins: with uid 7 at position 0 and uid 9 at
    // position 3, the answer is 9.
    for (const auto& [uid, heart] : hearts().getMapXinfaBagItem())
        if (heart.bagPos != 0)
            return uid;
    // Zero is the answer when no heart has a bag position. The heart screens built from this uid
    // therefore count on a player with at least one heart in the bag.
    return 0;
}

// Opens the page for a hero the player owns. The page itself is the root, so the figure, the menu
// and the skill list are sought directly below it.
Node* ownHeroInfo(ScreenTags& test)
{
    // The city has to be entered before the page is made, because the page is given the current
    // scene's panel as its parent.
    if (!test.enter(sceneState::City))
        return nullptr;
    Node* page = showHeroInfoLayer(firstHero(), GetCurScenePanel());
    // Lets the game run on before the page is handed over, so that its nodes are looked up after
    // that step and not in the middle of opening.
    test.driver->runFor(1);
    return page;
}

/// Over the hero screen, whose pictures it shares.
std::function<Node*(ScreenTags&)> onHeroScreen(Node* (*make)())
{
    // Nothing opens here: the result is a function that the table keeps and runs later. Since make
    // is a plain function pointer, a lambda passed to it can capture nothing and must return
    // exactly Node*. Lambdas around create therefore state the return type, as a pointer to
    // HeroUpQuaDialog would not fit although the class is a node. Values such as the hero's id are
    // looked up inside the lambda, when the screen is opened.
    return over(window<GameHeroPanel>(kHeroScreen), make);
}

/// With the hearts side shown, whose slots have their content.
Node* heroScreenOnHearts(ScreenTags& test)
{
    Node* screen = window<GameHeroPanel>(kHeroScreen)(test);
    // The path is the one the table gives for the hearts tab: tag 4 is the header menu, and tag 6
    // the button in it. A missing screen ends the test before walk is tried, and a missing button
    // gives null, so there is something to tap on the next line.
    if (!screen || !walk(screen, {4, 6}))
        return nullptr;
    // Goes through the real button, so that the screen switches sides just as it does for a
    // player, with whatever the tab's handler does besides.
    test.driver->tap(walk(screen, {4, 6}));
    // The tap needs time to take effect. Without this step the slots could be looked up before the
    // hearts side has filled them.
    test.driver->runFor(1);
    // The whole screen is the root and not the hearts side, because the entry also looks at the
    // equipment slots: its paths start with 2 for the equipment side and 3 for the hearts side.
    return screen;
}

// Raises the profession chart by a direct call instead of a tap. The root stays the hero screen,
// and the chart is expected in it under tag 5. This does not clash with the equipment tab, which
// also has tag 5 but sits inside the header menu.
Node* heroScreenWithProfession(ScreenTags& test)
{
    Node* screen = window<GameHeroPanel>(kHeroScreen)(test);
    // The singleton is used once the window is known to have opened, so a failed opening leads to
    // null and not to a call on a missing panel.
    if (screen)
        GameHeroPanel::getSingletonPtr()->showProfessionPanel();
    return screen;
}

/// The hunt with a heart's board up, which a touch anywhere takes down again.
Node* heartHuntWithBoard(ScreenTags& test)
{
    // The opener yields a plain Node*, and showing the board needs the panel's own type. Casting
    // null gives null, so the check below covers both a window that did not open and a node of
    // another type.
    auto* hunt = dynamic_cast<GameFindHeartPanel*>(window<GameFindHeartPanel>(EWindowShowId::FindHeart)(test));
    // The board is raised and the hunt handed back straight away, with no running time in between.
    // The entry then looks for the board under tag 10 of the hunt.
    if (hunt)
        hunt->showXinfaInfoBoard(bagHeart(), screenCenter());
    return hunt;
}

// Opens the overview window and turns it to the heroes. The returned root is the heroes' page and
// not the window around it, so paths such as the one to the skill name start empty.
Node* heroesOverview(ScreenTags& test)
{
    if (!openExhibit(test, EWindowShowId::Overview))
        return nullptr;
    // The item has to be chosen before the page's singleton is read, since another page may be the
    // one that is up when the window opens.
    OverviewPanel::getSingletonPtr()->selectItem(static_cast<int>(OverviewPanelItem::Heroes));
    test.driver->runFor(1);
    // Asked for after the step above, so that the pointer belongs to the page that the selection
    // has brought up. Should there be no such page, the null pointer is passed on as a failed
    // opening.
    return HeroOverview::getSingletonPtr();
}

// An entry gives a name, the path to the parent, the tag there and, where stated, the type. Rows
// are found by type: a hero row's head is tag 601, then tag 4, then a CTableViewCell, and in it a
// Sprite with tag 3. heldBy<Menu, 5> picks a parent by its type and a tag it holds, for a parent
// listed without a tag of its own. Tags count among siblings: below the hero screen 1 is the base
// information, below 601 it is the tab menu. Entries without a type leave the class open.
const TagTable kHeroesTags{
    "heroes",
    {
        {"the hero screen",
         window<GameHeroPanel>(kHeroScreen),
         {
             {"the base information", {}, 1, is<HeroBaseInfoNode>},
             {"the equipment side", {}, 2, is<HeroRightPanelEquip>},
             {"the hearts side", {}, 3, is<HeroRightPanelHeart>},
             {"the header menu", {}, 4, is<Menu>},
             {"the attributes button", {4}, 1, is<MenuItem>},
             {"the pills button", {4}, 2, is<MenuItem>},
             {"the rank-up button", {4}, 3, is<MenuItem>},
             {"the aptitude button", {4}, 4, is<MenuItem>},
             {"the aptitude button's caption", {4, 4}, 101, is<Label>},
             {"the aptitude's plus mark", {4, 4}, 801, is<Sprite>},
             {"the aptitude's arrow", {4, 4}, 802, is<Sprite>},
             {"the equipment tab", {4}, 5, is<MenuItem>},
             {"the hearts tab", {4}, 6, is<MenuItem>},
             {"the hero list", {}, 601, is<HeroLeftPanelHero>},
             {"the equipment list", {}, 602},
             {"the pills list", {}, 603},
             {"the active skill", {}, 604, is<HeroLeftPanelSkill>},
             {"the passive skill", {}, 605, is<HeroLeftPanelSkill>},
             {"the attribute sheet", {}, 606, is<HeroLeftPanelAttribute>},
             {"the figure", {1}, 1, is<HeroModelNode>},
             {"the name", {1}, 3, is<Label>},
             {"the level", {1}, 4, is<Label>},
             {"the fight number", {1}, 5},
             {"the experience", {1}, 6, is<Label>},
             {"the figure's body", {1, 1}, 0, is<Sprite>},
             {"the figure's quality backdrop", {1, 1}, 1, is<Sprite>},
             {"the figure's quality effect", {1, 1}, 2, is<Sprite>},
             {"the figure's spirit bottle", {1, 1}, 3},
             {"the list's tab menu", {601}, 1, is<Menu>},
             {"the own heroes' tab", {601, 1}, 2, is<MenuItem>},
             {"the fragments' tab", {601, 1}, 3, is<MenuItem>},
             {"the own heroes", {601}, 4, is<HeroListNode>},
             {"the fragments", {601}, 5, is<HeroListNode>},
             {"the own heroes' scroll bar", {601, 4}, 1, is<ScrollBar>},
             {"the fragments' scroll bar", {601, 5}, 1, is<ScrollBar>},
             {"a hero row's selection", {601, 4, is<CTableViewCell>}, 1},
             {"a hero row's head frame", {601, 4, is<CTableViewCell>}, 2, is<Sprite>},
             {"a hero row's head", {601, 4, is<CTableViewCell>}, 3, is<Sprite>},
             {"a hero row's corner mark", {601, 4, is<CTableViewCell>}, 4, is<Sprite>},
             {"a hero row's red point", {601, 4, is<CTableViewCell>}, 5, is<Sprite>},
             {"a hero row's name", {601, 4, is<CTableViewCell>}, 6, is<Label>},
             {"a hero row's level", {601, 4, is<CTableViewCell>}, 7, is<Label>},
             {"a hero row's fight number", {601, 4, is<CTableViewCell>}, 8, is<Label>},
             {"a hero row's bar", {601, 4, is<CTableViewCell>}, 9, is<ProgressTimer>},
             {"a hero row's experience", {601, 4, is<CTableViewCell>}, 10, is<Label>},
             {"a hero row's arrow", {601, 4, is<CTableViewCell>}, 11, is<Sprite>},
             {"a scroll bar's thumb", {601, 4, 1}, 1},
             {"the active skill's scroll view", {604}, 1, is<ScrollView>},
             {"the active skill's scroll bar", {604}, 2, is<ScrollBar>},
             {"the passive skill's scroll view", {605}, 1, is<ScrollView>},
             {"the passive skill's scroll bar", {605}, 2, is<ScrollBar>},
             {"the attribute sheet's scroll view", {606}, 1, is<ScrollView>},
         }},
        {"the hero list's fragments",
         [](ScreenTags& test) -> Node* {
             Node* screen = window<GameHeroPanel>(kHeroScreen)(test);
             // The list is reached by the same tag, 601, that the hero screen's entry states for
             // it. A screen that did not open and a list that is not there both end in null here.
             auto* list = screen ? screen->findChild<HeroLeftPanelHero>(601) : nullptr;
             if (!list)
                 return nullptr;
             // False turns the list from the own heroes to the fragments. It is done before the
             // step, so that the fragment rows can be there when they are looked up.
             list->selectPanel(false);
             test.driver->runFor(1);
             // With the fragments' list as root, the paths can begin at a row: the invite button
             // is a CTableViewCell, then the menu with tag 5, then tag 6.
             return list->fragmentList();
         },
         {
             {"a fragment row's head frame", {is<CTableViewCell>}, 1, is<Sprite>},
             {"a fragment row's head", {is<CTableViewCell>}, 2, is<Sprite>},
             {"a fragment row's name", {is<CTableViewCell>}, 4, is<Label>},
             {"a fragment row's menu", {is<CTableViewCell>}, 5, is<Menu>},
             {"a fragment row's invite button", {is<CTableViewCell>, 5}, 6, is<MenuItem>},
             {"a fragment row's trough", {is<CTableViewCell>}, 7, is<Sprite>},
             {"a fragment row's bar", {is<CTableViewCell>}, 8, is<ProgressTimer>},
             {"a fragment row's count", {is<CTableViewCell>}, 9, is<Label>},
         }},
        {"the profession chart",
         heroScreenWithProfession,
         {
             {"the chart", {}, 5, is<ProfessionPanel>},
             {"the chart's frame", {5}, 1},
         }},
        {"the hero screen's fragment trace",
         onHeroScreen([] { return makeHeroFragmentTrace(kFirstHeroId, 1, 80); }),
         {
             {"the background", {}, 1},
         }},
        {"the rise dialog",
         onHeroScreen([]() -> Node* { return create<HeroUpQuaDialog>(firstHero(), 100, false); }),
         {
             {"the frame", {}, 1},
         }},
        {"the hero's sides",
         heroScreenOnHearts,
         {
             {"the equipment slots' menu", {2}, 1, is<Menu>},
             {"the equipment slots' marker", {2}, 2},
             {"a heart slot's content", {3, is<HeroRightPanelHeartIcon>}, 1},
             {"a heart slot's ring", {3, is<HeroRightPanelHeartIcon>}, 2, is<Sprite>},
         }},
        {"a heart's dialog",
         onHeroScreen([]() -> Node* { return create<HeroRightPanelHeartDialog>(bagHeart(), screenCenter(), false); }),
         {
             {"the background", {}, 1, is<NineSlice>},
         }},
        {"a hero's information page",
         ownHeroInfo,
         {
             {"the figure", {}, 1, is<HeroModelNode>},
             {"the menu", {}, 2, is<Menu>},
             {"the skill button", {2}, 3, is<MenuItem>},
             {"the skill list", {}, 6, is<ScrollView>},
         }},
        {"the heart hunt",
         window<GameFindHeartPanel>(EWindowShowId::FindHeart),
         {
             {"the menu", {}, 3, is<Menu>},
             {"the summon button", {3}, 2, is<MenuItem>},
             {"the exchange button", {3}, 4, is<MenuItem>},
             {"the one-key button", {3}, 5, is<MenuItem>},
             {"the found hearts", {}, 6, is<FindHeartScroll>},
             {"a found heart's icon", {6, is<FindHeartScrollItem>}, 1, is<HeartIcon>},
             {"the screen lock", {}, 7},
             {"the price board", {}, 11},
             {"the price board's amount", {11}, 1, is<Label>},
             {"the place", {}, 12, is<FindHeartPlace>},
             {"the price", {}, 13},
             {"the token", {}, 14},
             {"the token count", {14}, 9, is<Label>},
             {"the free summons", {}, 15},
             {"the progress", {}, 16, is<GameFindHeartPanelProgress>},
         }},
        {"the heart hunt's board",
         heartHuntWithBoard,
         {
             {"a heart's board", {}, 10},
         }},
        {"the heart upgrade",
         made([] { return create<HeartUpgradePanel>(bagHeart(), false); }),
         {
             {"the menu", {}, 1, is<Menu>},
             {"the card", {}, 2, is<HeartInfoNode>},
             {"the list", {}, 4, is<ScrollView>},
             {"the level bar", {}, 5, is<HeartLevelProgress>},
             {"the gain", {}, 6},
             {"the screen lock's menu", {}, 7, is<Menu>},
             {"the screen lock", {7}, 8, is<MenuItem>},
             {"the bar's level", {5}, 1},
             {"the bar's experience", {5}, 2},
             {"the bar's old value", {5}, 3, is<ProgressTimer>},
             {"the bar's new value", {5}, 4, is<ProgressTimer>},
             {"the bar's counter", {5}, 5},
             {"the card's level", {2}, 1, is<Label>},
             {"the card's attribute", {2}, 2},
         }},
        {"the heart upgrade's colours",
         made([]() -> Node* {
             auto* upgrade = create<HeartUpgradePanel>(bagHeart(), false);
             // Calls the button's handler directly, which brings up the colour chooser without a
             // search for the button. The chooser is expected under tag 3 of the upgrade panel, a
             // tag that the plain upgrade entry does not list.
             upgrade->_menu_autoChoose();
             // The upgrade panel stays the root, so the marks are two steps away: tag 3 for the
             // chooser, then 2, 3 or 4 for the green, blue or purple one.
             return upgrade;
         }),
         {
             {"the chooser", {}, 3, is<HeartChooseColorPanel>},
             {"the chooser's frame", {3}, 1},
             {"the green mark", {3}, 2, is<Sprite>},
             {"the blue mark", {3}, 3, is<Sprite>},
             {"the purple mark", {3}, 4, is<Sprite>},
         }},
        {"the heart change",
         made([] { return create<HeartChangePanel>(1, 0, firstHero()); }),
         {
             {"the choice", {}, 1, is<HeartInfoNode>},
             {"the prompt", {}, 2},
             {"a heart's icon", {is<HeartChooseIcon>}, 1, is<HeartIcon>},
             {"a heart's tick", {is<HeartChooseIcon>}, 2, is<Sprite>},
             {"a heart's shade", {is<HeartChooseIcon>}, 3, is<Sprite>},
         }},
        {"the heart shop",
         made([] { return create<HeartShopLayer>(); }),
         {
             {"the frame", {}, 1},
             {"the list", {1}, 2, is<ScrollView>},
             {"the fragments", {1}, 3, is<Label>},
             {"a row's menu", {1, 2, is<HeartShopItem>}, 3, is<Menu>},
             {"a row's button", {1, 2, is<HeartShopItem>, 3}, 1, is<MenuItem>},
             {"a row's price", {1, 2, is<HeartShopItem>}, 4, is<Label>},
             {"a row picture's background", {1, 2, is<HeartAnimation>}, 1, is<Sprite>},
         }},
        {"the skill library",
         window<GameSkillPanel>(EWindowShowId::Skills),
         {
             {"the page", {}, 1, is<Label>},
             {"the left arrow", {}, 2, is<Sprite>},
             {"the right arrow", {}, 3, is<Sprite>},
             {"a page's name row", {is<GameSkillCell>}, 1},
             {"a page's name", {is<GameSkillCell>, 1}, 2, is<Label>},
             {"a page's role", {is<GameSkillCell>, 1}, 3, is<Sprite>},
             {"a page's level", {is<GameSkillCell>}, 4, is<Label>},
             {"a page's figure", {is<GameSkillCell>}, 5, is<HeroModelNode>},
             {"a page's skill title", {is<GameSkillCell>}, 6, is<Sprite>},
             {"a page's anger", {is<GameSkillCell>}, 7, is<Label>},
             {"a page's skill level", {is<GameSkillCell>}, 8, is<Label>},
             {"a page's stars", {is<GameSkillCell>}, 9},
             {"a page's menu", {is<GameSkillCell>}, 10, is<Menu>},
             {"a page's play button", {is<GameSkillCell>, 10}, 11, is<MenuItem>},
         }},
        {"the aptitude",
         made([] { return create<UpAptitudeExpPanel>(firstHero()); }),
         {
             {"the list", {}, 1, is<ScrollView>},
             {"the input blocker's menu", {}, 2, is<Menu>},
             {"the input blocker", {2}, 3, is<MenuItem>},
             {"the experience", {}, 4},
             {"the bar", {}, 5, is<AptitudeExpProgress>},
             {"the bar's value", {5}, 1, is<ProgressTimer>},
             {"the bar's preview", {5}, 2, is<ProgressTimer>},
             {"a goods item's count", {1, is<AptitudeFragmentItem>}, 1, is<CItemNumNode>},
         }},
        {"the inn",
         window<GameInnPanel>(EWindowShowId::Inn),
         {
             {"the speech bubble", {}, 10004},
             {"the saying", {10004}, 1},
             {"the normal place", {}, 10005, is<InnNormalHeroNode>},
             {"the special place", {}, 10006, is<InnSupperHeroNode>},
             {"the normal countdown", {10005}, 1},
             {"the normal free draws", {10005}, 2, is<Label>},
             {"the normal place's none left", {10005}, 3, is<Label>},
             {"the normal prices", {10005}, 4},
             {"the special countdown", {10006}, 1},
             {"the special free draw", {10006}, 2, is<Label>},
             {"the special prices", {10006}, 3},
             {"the first paid draw", {10006}, 4, is<Label>},
         }},
        {"the passing's choice",
         made([] { return PassExpChoosePanel::create(0); }),
         {
             {"the scroll bar", {}, 1, is<ScrollBar>},
             {"the scroll bar's thumb", {1}, 1},
             {"the table", {}, 2, is<CTableViewLayer>},
             {"the prompt", {}, 3, is<Label>},
             {"a hero's name", {is<PassExpChooseCell>}, 1, is<Label>},
             {"a hero's level", {is<PassExpChooseCell>}, 2, is<Label>},
             {"a hero's figure", {is<PassExpChooseCell>}, 3, is<HeroModelNode>},
             {"a hero's mark", {is<PassExpChooseCell>}, 4, is<Sprite>},
         }},
        {"the passing's transfer",
         made([] {
             // The sender is settled first, because the list of receivers is asked for with the
             // sender's id. Both lists need at least one hero, or front() has nothing to give.
             const int sender = heroes().GetSenderHeros(true).front()->heroId;
             return PassExpPanel::create(sender, heroes().GetReceiverHeros(sender, true).front()->heroId, 0);
         }),
         {
             {"the sender", {}, 1, is<PassExpHero>},
             {"the receiver", {}, 2, is<PassExpHero>},
             {"the sender's name", {1}, 1, is<Label>},
             {"the sender's level", {1}, 2, is<Label>},
             {"the sender's rank", {1}, 3},
             {"the sender's figure", {1}, 4, is<HeroModelNode>},
         }},
        {"the passing's animation",
         over(made([] {
                  // This panel lies beneath the animation, which is laid over it by the second
                  // lambda. It is built in the same way as in the transfer's entry, so both
                  // entries start from the same kind of pair.
                  const int sender = heroes().GetSenderHeros(true).front()->heroId;
                  return PassExpPanel::create(sender, heroes().GetReceiverHeros(sender, true).front()->heroId, 0);
              }),
              []() -> Node* {
                  // The pair is looked up again, as the two lambdas run separately and share no
                  // variables. Repeating the same calls gives the animation the two heroes of the
                  // panel beneath, as long as the lists stay the same in between.
                  const int sender = heroes().GetSenderHeros(true).front()->heroId;
                  return create<PassExpAnimationLayer>(sender, heroes().GetReceiverHeros(sender, true).front()->heroId);
              }),
         {
             {"the sender's figure", {}, 1, is<HeroModelNode>},
             {"the receiver's figure", {}, 2, is<HeroModelNode>},
         }},
        {"a heart's place",
         made([] { return create<HeartPositionSprite>(true); }),
         {
             {"the lock", {}, 1, is<Sprite>},
             {"the level that opens it", {}, 2, is<Label>},
         }},
        {"the passing window",
         window<GamePassExpPanel>(EWindowShowId::PassExp),
         {
             {"the sender table", {}, 1, is<CTableViewLayer>},
             {"the receiver table", {}, 2, is<CTableViewLayer>},
             {"the receiver's placeholder", {}, 3},
             {"the receiver's arrows", {}, 4},
             {"the sender's placeholder", {}, 5},
             {"the sender's arrows", {}, 6},
             {"the sender's page", {}, 7, is<Label>},
             {"the receiver's page", {}, 8, is<Label>},
             {"a sender's name", {1, is<ExpHeroCell>}, 1, is<Label>},
             {"a sender's level", {1, is<ExpHeroCell>}, 2, is<Label>},
             {"a sender's rank", {1, is<ExpHeroCell>}, 3},
             {"a sender's figure", {1, is<ExpHeroCell>}, 4, is<HeroModelNode>},
         }},
        {"the heroes' catalogue",
         window<AllHeroLayer>(EWindowShowId::AllHeroes),
         {
             {"the list", {}, 1, is<ScrollView>},
             {"the scroll bar", {}, 3},
             {"the first quality", {heldBy<Menu, 5>}, 1, is<MenuItem>},
             {"the fifth quality", {heldBy<Menu, 5>}, 5, is<MenuItem>},
         }},
        {"the catalogue's details",
         [](ScreenTags& test) -> Node* {
             // The window's opener is run in place with this test, because more has to be done
             // after the catalogue is up. A plain window entry would stop before a hero is
             // selected.
             Node* catalogue = window<AllHeroLayer>(EWindowShowId::AllHeroes)(test);
             if (!catalogue)
                 return nullptr;
             // The details belong to a selected hero, so one is chosen by id. The first active
             // hero serves, as the player is sure to own it.
             AllHeroLayer::getSingletonPtr()->selectHero(firstHero());
             test.driver->runFor(1);
             // The root is the catalogue and not the details, which are themselves the node in
             // question, under tag 2.
             return catalogue;
         },
         {
             {"the details", {}, 2, is<HeroBriefInfoNode>},
         }},
        {"an invited-back hero's head",
         made([]() -> Node* { return create<HeroHeadClickLayer>(); }),
         {
             {"the head", {}, 1, is<Sprite>},
         }},
        {"a sect",
         window<HeroPartyPanel>(EWindowShowId::HeroParty),
         {
             {"the scene", {}, 4},
         }},
        {"the heroes' overview",
         heroesOverview,
         {
             {"the skill description", {}, 1},
             {"the skill name", {}, 2, is<Label>},
             {"the skill level", {}, 3, is<Label>},
             {"the skill text", {}, 4, is<Label>},
             {"the anger figure", {}, 5},
             {"the physical attack", {}, 6, is<HeroAttributeNode>},
             {"the physical defence", {}, 7, is<HeroAttributeNode>},
             {"the blood", {}, 8, is<HeroAttributeNode>},
             {"the skill attack", {}, 9, is<HeroAttributeNode>},
             {"the skill defence", {}, 10, is<HeroAttributeNode>},
             {"the rank", {}, 11, is<HeroAttributeNode>},
             {"the rank's outer attack", {}, 12, is<HeroAttributeNode>},
             {"the rank's inner attack", {}, 13, is<HeroAttributeNode>},
             {"the hit", {}, 14, is<HeroAttributeNode>},
             {"the critical hit", {}, 15, is<HeroAttributeNode>},
             {"the dodge", {}, 16, is<HeroAttributeNode>},
             {"the tenacity", {}, 17, is<HeroAttributeNode>},
             {"a page's name row", {is<HeroInfoBaseCell>}, 10001},
             {"a page's name", {is<HeroInfoBaseCell>, 10001}, 10002, is<Label>},
             {"a page's role", {is<HeroInfoBaseCell>, 10001}, 10003, is<Sprite>},
             {"a page's level", {is<HeroInfoBaseCell>}, 10004, is<Label>},
             {"a page's bar", {is<HeroInfoBaseCell>, heldBy<Sprite, 10005>}, 10005, is<ProgressTimer>},
             {"a page's experience", {is<HeroInfoBaseCell>, heldBy<Sprite, 10006>}, 10006, is<Label>},
             {"a page's fight number", {is<HeroInfoBaseCell>}, 10007, is<Label>},
             {"a page's figure", {is<HeroInfoBaseCell>}, 10008, is<HeroModelNode>},
             {"a page's spirit menu", {is<HeroInfoBaseCell>, 10008}, 10009, is<Menu>},
             {"a page's sect badge", {is<HeroInfoBaseCell>}, 10011, is<PartyLabel>},
             {"the sect badge's emblem", {is<HeroInfoBaseCell>, 10011}, 1, is<Sprite>},
         }},
    }};

} // namespace
} // namespace wuxia::test
