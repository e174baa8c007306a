/*
 * Plays the formation window with drags and taps, then compares the held method, the messages that
 * the server received and what the screen shows. Dragging changes only the open board: the held
 * method takes it over when the window closes, while an attack carries the board in its own
 * message. Tests therefore copy current() before the first drag and look for the result after
 * closing or after a new log-in. Expected fight values are computed from a HoldMethodInfo and
 * compared with the digits on the screen, which roll towards their target over several frames.
 */
#include "protocol/messages/Formation.h"

#include "base/Strings.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/DigitLabel.h"
#include "features/battle/FightScene.h"
#include "features/battle/result/CFightBalancePanel.h"
#include "features/formation/board/CBZHeroView.h"
#include "features/formation/board/CFBHeroItem.h"
#include "features/formation/board/MethodPicker.h"
#include "features/formation/settings/HeroItem.h"
#include "protocol/messages/CoolDowns.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "tests/play/FormationPlay.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A hero dropped here leaves the board for the list: with five placed, the count goes from 5/5 to
// 4/5.
constexpr Point kOffTheBoard{180, 330};

class Formation : public FormationPlay {
protected:
    // The first tap opens the drawer with the methods, which needs its time to come out before a
    // name in it can be tapped. The drawer stays open afterwards.
    void pickMethod(int methodId)
    {
        driver->tapPicture("buzhen_zhenfaditu_01.png");
        driver->runFor(1.2f);
        driver->tapPicture(Strprintf("zfname_zhenfa_%d.png", methodId));
        driver->runFor(0.5f);
    }

    /// The methods guide, from its step on the formation's method list to its first drag on the second method.
    void followTheMethodsGuideToTheSecondMethod()
    {
        // A guide already passed is forgotten first, so that it can run again. It is then set to
        // step 5 before the window opens, and picking the second method must bring it to step 7.
        std::erase(user().passedGuides, static_cast<int>(GuideId::Methods));
        guide().showNewbieGuidePanel({GuideId::Methods, 5}, EWindowShowId::Formation);
        openFormation();
        driver->runFor(2);
        pickMethod(2);
        // A fatal assertion ends only this helper, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(guide().isAt({GuideId::Methods, 7}));
        driver->runFor(2);
    }

    // Sets up by hand what choosing a gate on the map would leave behind, so that the window opens
    // with its fight button. The gate is given twice: by its id from the copy's table and by its
    // number, which counts from 1.
    void openBeforeFirstGate()
    {
        TempSceneTo(sceneState::Campaign);
        ASSERT_TRUE(waitForScene(sceneState::Campaign));
        user().fightType = FightType::Gate;
        user().campaign = {
            .copyId = 1, .gateId = CopyConfig::instance()->GetCopyConfigData(1)->gates[0], .gateNumber = 1};
        openFormation();
    }

    // Finds a hero's tile by its head picture, which must be on the screen: value() has nothing to
    // return otherwise.
    Point tileOf(int heroId)
    {
        const auto* model = CharacterManager::instance()->GetCharacterDataByHeroId(heroId);
        return driver->findPicture(model->headPicture).value().bounds.center();
    }

    /// The number in the fight value's box.
    std::optional<std::int64_t> shownFightValue() const
    {
        // The box holds more than the number, so a text counts only if its middle lies inside and
        // it consists of digits alone. The test for an empty name is needed because all_of is true
        // for an empty string.
        const auto box = driver->findPicture("t_xinxikuang_001.png");
        for (const Sighting& seen : box ? driver->texts() : std::vector<Sighting>{})
            if (box->bounds.contains(seen.bounds.center()) && !seen.name.empty() &&
                std::ranges::all_of(seen.name, [](char c) { return c >= '0' && c <= '9'; }))
                return utilString::ToInt64(seen.name);
        // Reached when the box is not shown or holds no plain number.
        return std::nullopt;
    }

    /// The numbers shown, a frame each, until the box shows `last` or a second has passed.
    std::vector<std::int64_t> watchFightValue(std::int64_t last)
    {
        // Frames without a readable number add nothing, so the result can be shorter than the
        // frames run, or empty; callers check that before they use front() or back().
        std::vector<std::int64_t> seen;
        for (int frame = 0; frame < 40 && (seen.empty() || seen.back() != last); ++frame) {
            driver->step();
            if (const auto value = shownFightValue())
                seen.push_back(*value);
        }
        return seen;
    }

    // Each call starts from a fresh, reset reserve, so one computation cannot influence the next.
    static int fightValueWith(const HoldMethodInfo& method)
    {
        SpiritReserve reserve;
        reserve.ResetFillMetaInfo();
        return fightValueOf(method, reserve);
    }

    // Follows the held method at the time of the call; while the window is open, drags do not
    // change it.
    static int heldFightValue() { return fightValueWith(current()); }
};

TEST_F(Formation, DraggedHeroesAreSavedOnClosingAndFoundAgain)
{
    ASSERT_TRUE(logIn());
    const auto was = current().positions;
    const std::vector<HeroInfo> bench = benchOf(current());
    openFormation();
    driver->screenshot("formation/board");
    // The window was opened without a gate to attack, so there is no fight button.
    EXPECT_FALSE(driver->showsPicture("button_zhandou.png"));

    // The board already has its five heroes, so a sixth is refused even on a free slot, and the
    // notice names the limit.
    dragFromList(bench[0].heroId, 8);
    EXPECT_TRUE(driver->showsText(text("shangzhenxiakexianzhi_1") + "5"));
    // Slots 0 and 1 are both taken, so their heroes change places. Slot 7 is free, so the hero
    // from 2 simply moves there, and the one from 3 goes back to the list.
    drag(circle(0), circle(1));
    drag(circle(2), circle(7));
    drag(circle(3), kOffTheBoard);
    EXPECT_TRUE(driver->showsText(text("BattleHeroPrompt") + ": 4/5"));
    // One place is free now, so the same drag succeeds and makes five again. The next one still
    // works at the limit because it lands on a taken slot: the newcomer replaces the hero there,
    // who returns to the list.
    dragFromList(bench[0].heroId, 8);
    dragFromList(bench[1].heroId, 4);
    EXPECT_TRUE(driver->showsText(heroName(was[4]) + " Lv"));
    EXPECT_FALSE(driver->showsText(heroName(bench[1].heroId) + " Lv"));
    // Five changes on the board have not touched the held method yet.
    EXPECT_EQ(current().positions, was);

    driver->runFor(1);
    // The texts are taken while the window is open, but compared only after closing, when the held
    // method that getFightNum() is to agree with has taken over the board.
    const std::vector<std::string> shown = driver->visibleTexts();
    closeTopWindow();
    EXPECT_THAT(shown, testing::Contains(std::to_string(gameData().getFightNum())));
    // The current method stayed the same, so closing has no choice of method to send.
    EXPECT_THAT(server.received<msg::ChooseMethod>(), IsEmpty());
    relogIn();
    // Traced from the drags: 0 and 1 swapped, 3 emptied, 4 replaced by the second bench hero, 2
    // moved to 7, and the first bench hero on 8.
    EXPECT_THAT(current().positions, ElementsAre(was[1], was[0], 0, 0, bench[1].heroId, 0, 0, was[2], bench[0].heroId));
    // The skill order follows the board: the heroes of slots 3 and 4 have left it, and the
    // newcomers stand behind the remaining three in the order in which they came.
    EXPECT_THAT(current().setting.normal, ElementsAre(was[0], was[1], was[2], bench[0].heroId, bench[1].heroId));
}

TEST_F(Formation, ATapOnAPlacedHeroSendsItBackToTheList)
{
    ASSERT_TRUE(logIn());
    const auto was = current().positions;
    openFormation();
    driver->tap(circle(0));
    driver->runFor(1);
    EXPECT_TRUE(driver->showsText(heroName(was[0]) + " Lv"));
    EXPECT_TRUE(driver->showsText(text("BattleHeroPrompt") + ": 4/5"));
    closeTopWindow();
    // Only the tapped slot is emptied; the others do not close up.
    EXPECT_EQ(current().heroAt(0), 0);
    EXPECT_EQ(current().heroAt(1), was[1]);
}

/// The name columns of heroes in neighbouring rows stand close beside one another, but never run into each other.
TEST_F(Formation, TheNamesOnTheBoardStandClearOfEachOther)
{
    ASSERT_TRUE(logIn());
    openFormation();
    int columns = 0;
    for (const Sighting& seen : driver->texts()) {
        // Labels are recognised by their parent. A hero has two of them, and the one starting with
        // "lv" is its level, so the other is the name.
        const auto* hero = dynamic_cast<const CFBHeroItem*>(seen.node->getParent());
        const auto* name = dynamic_cast<const Label*>(seen.node);
        if (!hero || !name || seen.name.starts_with("lv"))
            continue;
        ++columns;
        const Rect column = name->getBounds();
        // The parts are told apart by type and place: the label starting with "lv" is the level,
        // and a sprite higher than the name's upper edge is the flag. A part that is not found
        // stays "none" and fails the comparison below.
        std::string level = "none", flag = "none";
        for (const Node* part : hero->getChildren())
            if (const auto* label = dynamic_cast<const Label*>(part); label && label->getText().starts_with("lv"))
                level = Strprintf("%g below", column.y - part->getPosition().y);
            else if (dynamic_cast<const Sprite*>(part) && part->getPosition().y > column.maxY())
                flag = Strprintf("%g above at x %g", part->getPosition().y - column.maxY(), part->getPosition().x);
        // Distances are compared as text, so that a failure says which part is off and by how
        // much.
        const std::tuple<const char*, std::string, std::string> laidOut[] = {
            {"the name's size", Strprintf("%g", name->getFontSize()), "18"},
            {"the name's place", Strprintf("(%g, %g)", name->getPosition().x, name->getPosition().y), "(0, 135)"},
            {"the level's middle under the name", level, "15 below"},
            {"the type flag's middle over the name", flag, "20 above at x 0"},
        };
        for (const auto& [what, shown, expected] : laidOut)
            EXPECT_EQ(shown, expected) << seen.name << ": " << what;
    }
    // The checks above run only for names that were found, so without a minimum an empty board
    // would pass.
    EXPECT_GE(columns, 4);
    std::vector<std::pair<const Node*, Rect>> marks;
    // Their names, levels and type flags.
    std::vector<Sighting> seen = driver->texts();
    // Level and name are texts, but the type flag is a picture, so it has to be added from the
    // other list.
    std::ranges::copy_if(driver->pictures(), std::back_inserter(seen),
                         [](const Sighting& picture) { return picture.name.starts_with("icon_zhiye/"); });
    for (const Sighting& sighting : seen)
        if (const auto* hero = dynamic_cast<const CFBHeroItem*>(sighting.node->getParent()))
            marks.emplace_back(hero, sighting.bounds);
    // Three marks each, name, level and flag, for at least four heroes.
    ASSERT_GE(marks.size(), 3u * 4);
    // Marks of one hero may touch each other; between two different heroes even a partial overlap
    // fails.
    for (const auto& [hero, bounds] : marks)
        for (const auto& [other, otherBounds] : marks)
            EXPECT_TRUE(hero == other || bounds.intersection(otherBounds).empty())
                << bounds.x << "," << bounds.y << " and " << otherBounds.x << "," << otherBounds.y;
}

/// A hero on the board stands at the depth of its column, also after a move: the figures of a later column are drawn
/// over the names of an earlier one, as the board's order has it.
TEST_F(Formation, EachHeroOnTheBoardStandsAtTheDepthOfItsColumn)
{
    ASSERT_TRUE(logIn());
    openFormation();
    // The first drag goes to a free slot, the second to a taken one, so the depth is checked after
    // a move as well as after a swap.
    drag(circle(0), circle(8));
    drag(circle(4), circle(3));
    std::vector<std::string> depths;
    for (const Sighting& seen : driver->texts())
        if (const auto* hero = dynamic_cast<const CFBHeroItem*>(seen.node->getParent());
            hero && !seen.name.starts_with("lv"))
            for (int slot = 0; slot < 9; ++slot)
                if (hero->getPosition() == circle(slot))
                    depths.push_back(Strprintf("%d:%d", slot, hero->getZ()));
    // Each entry starts with its one-digit slot, so sorting brings them into slot order. The depth
    // is slot % 3 + 1: slot 3 gives 1, slot 4 gives 2 and slot 8 gives 3.
    std::ranges::sort(depths);
    EXPECT_THAT(depths, ElementsAre("1:2", "2:3", "3:1", "4:2", "8:3")) << "the slot's column + 1";
}

TEST_F(Formation, TheOpenMethodListShowsEveryLevelWholeOnTheScreen)
{
    ASSERT_TRUE(logIn("master"));
    openFormation();
    driver->tapPicture("buzhen_zhenfaditu_01.png");
    driver->runFor(1.2f);
    driver->screenshot("formation/method-list");
    // A level that touches the screen's edge reads as cut: its outline and its tall letters reach it.
    constexpr float kRoom = 3;
    // The screen, less 3 on each side. If a label's origin and its opposite corner both lie
    // inside, the whole label does.
    const Rect inside{kRoom, kRoom, kDesignSize.width - 2 * kRoom, kDesignSize.height - 2 * kRoom};
    int levels = 0;
    for (const Sighting& seen : driver->texts())
        if (seen.name.starts_with("lv")) {
            ++levels;
            EXPECT_TRUE(inside.contains(seen.bounds.origin()) &&
                        inside.contains({seen.bounds.maxX(), seen.bounds.maxY()}))
                << seen.name << " at " << seen.bounds.x << "," << seen.bounds.y << " " << seen.bounds.width << "x"
                << seen.bounds.height;
        }
    EXPECT_GE(levels, 2);
}

TEST_F(Formation, ClosingWithoutAChangeSendsNothing)
{
    ASSERT_TRUE(logIn());
    openFormation();
    // Counted after the window has opened, so that requests made on the way there do not matter.
    const std::size_t sent = server.requests().size();
    // A drop only 20 away from the slot's middle still belongs to the same slot, so the hero stays
    // where it was. Looking at the second method and going back to the first is no change either.
    drag(circle(0), circle(0) + Point{20, 0});
    pickMethod(2);
    driver->tapPicture("icon_method/method_1.png");
    closeTopWindow();
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Formation));
    EXPECT_EQ(server.requests().size(), sent);
}

TEST_F(Formation, AnotherMethodHasItsOwnBoardAndBecomesCurrent)
{
    ASSERT_TRUE(logIn());
    const auto was = current().positions;
    openFormation();
    drag(circle(0), circle(8));
    pickMethod(2);
    // An empty board is shown as it is, with no notice.
    EXPECT_FALSE(driver->showsText("每种阵法各有其阵容，此阵尚无侠客，请拖动侠客上阵"));
    // Nobody stands on the second method, so its bench is made up of all the heroes, and index 3
    // is one of them.
    const int hero = benchOf(*methods().GetMethod(2))[3].heroId;
    // Slot 0 is not open in this method: the drop brings a notice and the hero remains in the
    // list, from where the next drag takes it to slot 4. The move on to slot 2 fails as well, so
    // the hero is still on 4 after the new log-in.
    dragFromList(hero, 0);
    EXPECT_TRUE(driver->showsText(text("gaiweizhiyifengbi")));
    dragFromList(hero, 4);
    drag(circle(4), circle(2));
    driver->screenshot("formation/methods");
    closeTopWindow();
    EXPECT_TRUE(driver->showsText(text("dangqianzhenfawei")));

    relogIn();
    EXPECT_EQ(methods().GetCurMethodID(), 2);
    EXPECT_THAT(current().positions, ElementsAre(0, 0, 0, 0, hero, 0, 0, 0, 0));
    // The drag made on the first method before switching was saved too, though another method was
    // current on closing.
    EXPECT_EQ(methods().GetMethod(1)->heroAt(8), was[0]);
}

TEST_F(Formation, SkillSettingsAreDraggedIntoOrderAndFoundAgain)
{
    ASSERT_TRUE(logIn());
    const auto heroes = current().setting.normal;
    openFormation();
    driver->tapPicture("buzhen_gongjisheding_001.png");
    waitFor(EWindowShowId::SkillSettings);

    // The first two drops put heroes into the priority row, at places 2 and 0, and the third into
    // the forbidden row at place 1.
    drag(tileOf(heroes[0]), fromBottomLeft(555, 429));
    drag(tileOf(heroes[1]), fromBottomLeft(286, 429));
    drag(tileOf(heroes[2]), fromBottomLeft(423, 106));
    // Dropping one tile on another swaps them: heroes[3] gets the forbidden place 1, and heroes[2]
    // goes to place 3 of the normal row, where heroes[3] came from.
    drag(tileOf(heroes[3]), tileOf(heroes[2]));
    drag(tileOf(heroes[4]), fromBottomLeft(148, 200));
    EXPECT_THAT(driver->visibleTexts(), testing::IsSupersetOf({"1", "2"}));
    driver->screenshot("formation/skill-settings");
    // A tile's name stands 10 over its lower edge in the middle, and its level 30 above the name.
    int tiles = 0;
    // A tile can also carry a DigitLabel, which is neither name nor level and is left out.
    for (const Sighting& seen : driver->texts())
        if (auto* tile = seen.node->findAncestor<HeroItem>(); tile && !dynamic_cast<DigitLabel*>(seen.node)) {
            ++tiles;
            const Point name{tile->getWidth() / 2, 10};
            const Point expected = seen.name.starts_with("lv") ? name + Point{0, 30} : name;
            EXPECT_EQ(seen.node->getPosition(), expected) << seen.name;
        }
    // Two labels, name and level, for each of the five heroes.
    EXPECT_GE(tiles, 2 * 5);
    // The settings lie over the formation, so two windows have to be closed.
    closeTopWindow();
    closeTopWindow();

    relogIn();
    // Places that were left stay 0 and the rest do not move up: heroes[4] is still at place 4 of
    // the normal row, with three empty places in front.
    EXPECT_EQ(current().setting, (SBuzhenSetting{.normal = {0, 0, 0, heroes[2], heroes[4]},
                                                 .priority = {heroes[1], 0, heroes[0]},
                                                 .forbidden = {0, heroes[3]}}));
}

TEST_F(Formation, AnEmptyBoardAFullBagAndTooLittleStaminaStopTheAttack)
{
    ASSERT_TRUE(logIn());
    openBeforeFirstGate();
    for (int slot = 0; slot < 5; ++slot)
        drag(circle(slot), kOffTheBoard);
    // Taken when the board is empty, before the first attempt; all three attempts must leave this
    // count as it is.
    const std::size_t sent = server.requests().size();
    driver->tapPicture("button_zhandou.png");
    EXPECT_TRUE(waitForKey("zhishaoyaoyiren"));

    // benchOf() with an empty method leaves nobody out. One placed hero is enough to get past the
    // notice about the empty board, so that the next obstacle can show.
    dragFromList(benchOf({})[3].heroId, 4);
    // Takes away one more than GetLastPackNum() returns, which is enough for the notice about the
    // bag.
    user().extraBagCells -= pack().GetLastPackNum() + 1;
    driver->tapPicture("button_zhandou.png");
    EXPECT_TRUE(waitForKey("beibaoyiman"));
    // The bag is still too full, yet now the notice is the one about stamina, so that one comes
    // first when both apply.
    user().stamina = 0;
    driver->tapPicture("button_zhandou.png");
    EXPECT_TRUE(waitForKey("tilibuzu"));
    EXPECT_EQ(server.requests().size(), sent);
}

TEST_F(Formation, TheAttackCarriesTheBoardAsItStands)
{
    ASSERT_TRUE(logIn());
    const auto was = current().positions;
    openBeforeFirstGate();
    drag(circle(0), circle(8));
    // Gives the board a setting with one hero in each row, so that the attack's three rows can be
    // told apart.
    CFBBuZhen::getSingletonPtr()->setBuzhenSetting({.normal = {was[1]}, .priority = {was[0]}, .forbidden = {was[2]}});
    driver->screenshot("formation/before-a-gate");
    // With the answers held back, the input lock set by the attack lasts long enough to be checked
    // below.
    server.holdBack({201, 1002});
    driver->tapPicture("button_zhandou.png");
    driver->step();

    const auto attacks = server.received<msg::AttackGate>();
    // Exactly one attack, and a guard for the indexing that follows.
    ASSERT_EQ(attacks.size(), 1u);
    const msg::Lineup& lineup = attacks[0].lineup;
    EXPECT_EQ(std::tuple(attacks[0].roleName, attacks[0].copyId, attacks[0].gateIndex, attacks[0].fightNum),
              std::tuple(user().name, 1, 1, gameData().getFightNum()));
    // The board with slot 0 moved to 8, although the window was never closed and the held method
    // not saved.
    EXPECT_THAT(lineup.positions, ElementsAre(0, was[1], was[2], was[3], was[4], 0, 0, 0, was[0]));
    EXPECT_EQ(std::tuple(lineup.priorityRow[0], lineup.normalRow[0], lineup.bannedRow[0]),
              std::tuple(was[0], was[1], was[2]));
    // The line-up travels inside the attack, so no separate save is sent.
    EXPECT_THAT(server.received<msg::SaveMethods>(), IsEmpty());
    EXPECT_TRUE(GetGameSystemPtr()->isLocked());

    server.release();
    EXPECT_TRUE(waitForUnlock());
    EXPECT_TRUE(driver->runUntil([] { return !windows().isVisible(EWindowShowId::Formation); }));
    // The new log-in shows that the server kept the line-up it was given with the attack.
    relogIn();
    EXPECT_EQ(current().heroAt(8), was[0]);
}

// The still that the board stands on would outlast the fight and cover the map that it returns to.
TEST_F(Formation, AnAttackTakesAwayTheStillThatTheBoardStoodOn)
{
    // Counts the visible sprites that are direct children of the running scene and lie one layer
    // below the map.
    const auto shownStills = [] {
        int shown = 0;
        for (const Ref<Node>& child : director().getRunningScene()->getChildren())
            shown += dynamic_cast<Sprite*>(child.get()) && child->getZ() == layer::kMap - 1 && child->isVisible();
        return shown;
    };
    ASSERT_TRUE(logIn());
    user().SetAutoSkill(true);
    openBeforeFirstGate();
    // The still must be there to begin with, otherwise finding none at the end would show nothing.
    ASSERT_EQ(shownStills(), 1);
    driver->tapPicture("button_zhandou.png");
    ASSERT_TRUE(
        driver->runUntil([] { return FightScene::getSingletonPtr() && FightScene::getSingletonPtr()->isVisible(); }));
    // The fight is played to its end without any tap from the test, hence the far longer limit.
    ASSERT_TRUE(driver->runUntil([] { return FightScene::getSingletonPtr()->winPanel().isVisible(); }, 900));
    driver->runFor(3);
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(2);
    EXPECT_EQ(shownStills(), 0);
}

TEST_F(Formation, TheGuideLeadsThroughChoosingTheSecondMethod)
{
    ASSERT_TRUE(logIn());
    ASSERT_NO_FATAL_FAILURE(followTheMethodsGuideToTheSecondMethod());
    driver->screenshot("formation/guide");
    // Both drags start from the same place in the list. The first brings the guide from step 7 to
    // step 8, the second completes it.
    drag(fromTopLeft(482, 91), circle(7));
    ASSERT_TRUE(guide().isAt({GuideId::Methods, 8}));
    driver->runFor(2);
    drag(fromTopLeft(482, 91), circle(4));
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Methods));
}

// With every hero on the board after the first drag, the second would point from an empty list, and the guide's
// step would hold the screen for ever.
TEST_F(Formation, TheGuideEndsAtTheFirstDragForAPlayerWhoHasNobodyLeft)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        demo::Player& player = session.player;
        // The player is reduced on the server before the log-in data goes out. The first hero in
        // the map is the one that stays.
        const int kept = player.heroes.begin()->first;
        std::erase_if(player.heroes, [kept](const auto& hero) { return hero.first != kept; });
        // Ids of heroes who are gone become 0 instead of being erased, so the rows keep their
        // length and the slots their numbers.
        const auto keepOnly = [kept](auto& row) {
            std::ranges::replace_if(
                row, [kept](int id) { return id != kept; }, 0);
        };
        for (auto& [id, method] : player.methods) {
            keepOnly(method.positions);
            keepOnly(method.priorityRow);
            keepOnly(method.normalRow);
            keepOnly(method.bannedRow);
        }
        // The second method's board waits empty: its one hero stands in the list.
        std::ranges::fill(player.methods.at(2).positions, 0);
    }));
    // Makes sure that the changed player was really the one logged in.
    ASSERT_EQ(heroes().getActiveHeroCount(), 1);
    ASSERT_NO_FATAL_FAILURE(followTheMethodsGuideToTheSecondMethod());
    drag(fromTopLeft(482, 91), circle(7));
    driver->runFor(1);
    // After a single drag the guide is no longer at any step of the methods and counts as passed,
    // where a player with more heroes would now be at step 8.
    EXPECT_FALSE(guide().isAt(GuideId::Methods));
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Methods));
}

TEST_F(Formation, EachOpeningStartsFromTheHeldMethodAndRollsItsNumberUpFromZero)
{
    ASSERT_TRUE(logIn());
    // A full copy, since closing the window overwrites the held method and this state is to be put
    // back later.
    const HoldMethodInfo was = current();
    openFormation();
    drag(circle(0), kOffTheBoard);
    closeTopWindow();
    ASSERT_EQ(current().heroAt(0), 0);
    const int fewer = heldFightValue();

    // Meanwhile something else puts the hero back.
    methods().SetMethod(was, false);
    // If both states had the same value, the number reached at the end could not tell which of
    // them the window opened with.
    ASSERT_NE(heldFightValue(), fewer);

    // Not openFormation(), which runs on for a second after the window appears: the roll would be
    // over before it could be watched.
    showPanel(RecordId::Formation);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Formation); }));
    const std::vector<std::int64_t> rolled = watchFightValue(heldFightValue());
    ASSERT_FALSE(rolled.empty());
    // A number going on from the last visit's value would start much nearer to the target than
    // half of it.
    EXPECT_LT(rolled.front(), heldFightValue() / 2) << "the number starts again from 0";
    EXPECT_TRUE(std::ranges::is_sorted(rolled));
    EXPECT_EQ(rolled.back(), heldFightValue());
    EXPECT_TRUE(driver->showsText(text("BattleHeroPrompt") + ": 5/5")) << "the board of the last visit came back";
}

TEST_F(Formation, TheFightValueRollsOnFromTheNumberItShows)
{
    ASSERT_TRUE(logIn());
    // A copy that is changed by hand along with each drag, because the held method stays as it was
    // while the window is open.
    HoldMethodInfo shown = current();
    const int newcomer = benchOf(shown)[0].heroId;
    openFormation();
    drag(circle(0), kOffTheBoard);
    shown.positions[0] = 0;
    const int low = fightValueWith(shown);
    // The fixture's drag() lets a second pass, so the number has settled before the next change.
    ASSERT_EQ(shownFightValue(), low);

    // Uses the driver's own drag, without that pause, and then only four steps, to catch the
    // number on its way up.
    driver->drag(placeOf(heroName(newcomer) + " Lv") + Point{0, 40}, circle(8));
    driver->step(4);
    shown.positions[8] = newcomer;
    const std::int64_t rising = shownFightValue().value();
    // Together with the next check this proves that the number is in the middle of its roll, as
    // the rest of the test needs.
    ASSERT_GT(rising, low);
    ASSERT_LT(rising, fightValueWith(shown));

    // While the number rises, another hero leaves.
    driver->touchDown(circle(1));
    // The finger is led off the board in ten moves of a tenth each, so that the number can be read
    // at the last moment before it lifts.
    for (int step = 1; step <= 10; ++step)
        driver->touchMove(circle(1) + (kOffTheBoard - circle(1)) * (static_cast<float>(step) / 10));
    const std::int64_t before = shownFightValue().value();
    driver->touchUp(kOffTheBoard);
    shown.positions[1] = 0;
    const int target = fightValueWith(shown);
    const std::vector<std::int64_t> rolled = watchFightValue(target);
    ASSERT_FALSE(rolled.empty());
    // The first number afterwards must be nearer to the old one than to the target. With 1000
    // before and 800 as target, it has to lie within 100 of 1000, so neither a restart from 0 nor
    // a leap to the end would pass.
    EXPECT_LT(std::abs(rolled.front() - before), std::abs(target - before) / 2)
        << "the roll jumped instead of going on from " << before;
    // The new target may lie above or below the number reached so far, so either direction is
    // accepted, but no turning back.
    EXPECT_TRUE(std::ranges::is_sorted(rolled) || std::ranges::is_sorted(rolled, std::greater{}));
    EXPECT_EQ(rolled.back(), target);
}

TEST_F(Formation, AMethodsLevelUpEndsByItselfAndARefusedHurryFreesTheInput)
{
    ASSERT_TRUE(logIn());
    sendAndLock(msg::LevelUpMethod{2});
    ASSERT_TRUE(waitForUnlock());
    // A reference, so the loop below sees the level change in the held method itself.
    const HoldMethodInfo& method = *methods().GetMethod(2);
    ASSERT_GT(method.levelUpEndTime, 0);
    // Only the server's clock is moved to the end time. The test sends nothing more, so the level
    // must rise and the end time go back to 0 without being asked for.
    server.setTime(method.levelUpEndTime);
    ASSERT_TRUE(driver->runUntil([&] { return method.level == 2 && method.levelUpEndTime == 0; }));

    // No level-up is running now, so there is nothing to hurry. The request must still release the
    // input lock, and the level must not rise again.
    sendAndLock(msg::ClearMethodCoolDown{2, 1});
    EXPECT_TRUE(waitForUnlock());
    EXPECT_EQ(method.level, 2);
}

/// The hero list takes a touch before the method list does, also where the open drawer stands over its tiles, so it
/// is drawn over the drawer: what a finger lands on there is what it sees.
TEST_F(Formation, ALongBenchIsDrawnOverTheOpenMethodListThatItTakesTouchesBefore)
{
    ASSERT_TRUE(logIn());
    openFormation();
    // The second method has nobody on it, so all eight heroes wait in the list, which then runs past the screen's
    // edges; choosing it leaves the drawer open.
    pickMethod(2);
    driver->screenshot("formation/long-bench");
    const std::vector<Sighting> drawn = driver->pictures();
    // All eight heroes are drawn, with at least three pictures each.
    ASSERT_GE(std::ranges::count_if(drawn, [](const Sighting& seen) { return seen.node->findAncestor<CBZHeroView>(); }),
              8 * 3);
    std::optional<Point> crossing;
    int crossings = 0;
    // Pictures are listed in the order in which they are drawn, so a higher index lies on top.
    // Each picture of the hero list is compared with each one of the drawer that it overlaps.
    for (std::size_t tile = 0; tile < drawn.size(); ++tile) {
        if (!drawn[tile].node->findAncestor<CBZHeroView>())
            continue;
        for (std::size_t other = 0; other < drawn.size(); ++other)
            if (drawn[other].node->findAncestor<MethodPicker>() &&
                !drawn[tile].bounds.intersection(drawn[other].bounds).empty()) {
                ++crossings;
                crossing = drawn[tile].bounds.intersection(drawn[other].bounds).center();
                EXPECT_GT(tile, other) << drawn[tile].name << " under " << drawn[other].name;
            }
    }
    // Without an overlap nothing was compared, and crossing would hold no point to touch.
    ASSERT_GT(crossings, 0);
    // The touch goes to the middle of an overlap, where both lists could claim it; the picture of
    // a chosen hero shows that the hero list got it.
    driver->touchDown(*crossing);
    EXPECT_TRUE(driver->showsPicture("hero_choose.png")) << "a finger there takes up the hero";
    driver->touchUp(*crossing);
}

} // namespace
} // namespace wuxia::test
