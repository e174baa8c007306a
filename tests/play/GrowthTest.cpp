/*
 * Plays the ways in which heroes, methods and skills grow, with taps and drags on the game's own
 * panels and a demo server behind them. A typical test logs in, goes to a panel, notes a value,
 * acts, waits for the reply and compares the client's record with the note, often also counting
 * the messages the server received. Where a change has to last, relogIn() starts the game anew and
 * the value is read again. Other tests cover refusals, windows that close in the middle of an
 * action, and the ways that lead to the tower. Set-up callbacks given to logIn() change the
 * server's copy of the player before the game sees it.
 */
#include "base/Strings.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/SkillTables.h"
#include "data/GameData.h"
#include "data/city/CityRecords.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "engine/director/Director.h"
#include "features/city/map/BuildingPanels.h"
#include "features/growth/aptitude/UpAptitudeExpPanel.h"
#include "features/growth/invest/CGameInvestPanel.h"
#include "features/growth/methods/CGameMethodPanel.h"
#include "features/growth/methods/CMethodTableView.h"
#include "features/growth/skills/GameSkillPanel.h"
#include "features/growth/skills/SkillRules.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroFragmentTracePanel.h"
#include "features/heroes/screen/HeroUpQuaDialog.h"
#include "features/mainui/bar/BarRules.h"
#include "protocol/messages/CoolDowns.h"
#include "protocol/messages/Formation.h"
#include "protocol/messages/Heroes.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "widgets/HeroModelNode.h"

namespace wuxia::test {
namespace {

using Window = EWindowShowId;

// Holds the ways to the panels that several tests share. The opening helpers assert, and a fatal
// assertion leaves only the helper, so tests wrap those calls in ASSERT_NO_FATAL_FAILURE.
class Growth : public PlayTest {
protected:
    // The server keeps running while the game starts over, so values read afterwards come from the
    // server and not from the old client's memory. No callback is given, so the player is not
    // altered again. Panels, nodes and records fetched before this call must not be used after it.
    void relogIn()
    {
        launch();
        ASSERT_TRUE(logIn());
        driver->runFor(1);
    }

    /// The library has no place on the map and no screen's button opens it: it opens as its building's panel would.
    void openSkillLibrary()
    {
        // A building that is still closed fails here by name and not as a wait that runs out
        // below.
        ASSERT_TRUE(gameData().CheckBuildOpen(building::kUnity));
        ShowBuildUILayer(building::kUnity);
        ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Skills); }));
        driver->runFor(1);
    }

    /// From the hero screen, as a player goes there: the rank-up of the hero it shows.
    void openRankUp()
    {
        // Each step waits for what the one before it brings up, as the rank-up button exists only
        // on the hero screen.
        ASSERT_TRUE(tapBarButton(BarButton::Heroes, Window::Hero));
        ASSERT_TRUE(tapKey("liangong"));
        ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Invest); }));
        driver->runFor(1);
    }

    static const HeroInfo& firstHero() { return *heroes().GetActiveHeros(true).front(); }
};

TEST_F(Growth, AMethodIsLevelledByDraggingItsIconAndHurried)
{
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(tapBuilding(building::kMethodHall, Window::Methods));
    driver->screenshot("growth/methods");
    // The panel exists once its window has been opened, so it is fetched only now. It is not used
    // again after relogIn().
    CGameMethodPanel& panel = *CGameMethodPanel::getSingletonPtr();
    // The first method has a single level.
    const int id = 2;
    // The position is taken once and serves the tap and all three drags, so the icon must return
    // to its place after each of them.
    const Point icon = panel.GetMethodTableCell(id)->icon()->getWorldPosition();
    driver->tap(icon);
    driver->runFor(0.5f);
    ASSERT_EQ(panel.selectedMethodId(), id);
    // Copied as a number, so the later comparisons do not move along with the record.
    const int level = methods().GetMethod(id)->level;

    // A drag of 60 is too short to count and one of 130 is long enough. The second in between
    // gives a wrongly sent request time to reach the server before the check.
    driver->drag(icon, icon + Point{60, 0});
    driver->runFor(1);
    EXPECT_TRUE(server.received<msg::LevelUpMethod>().empty());
    driver->drag(icon, icon + Point{130, 0});
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    ASSERT_EQ(server.received<msg::LevelUpMethod>().size(), 1u);
    // The level does not rise at once: the reply sets an end time, and the method levels up when
    // that is reached or hurried.
    EXPECT_GT(methods().GetMethod(id)->levelUpEndTime, 0);
    driver->screenshot("growth/methods-levelling");

    // While the level-up runs, the same drag asks whether to hurry it instead of starting another.
    driver->drag(icon, icon + Point{130, 0});
    driver->runFor(1);
    driver->screenshot("growth/methods-hurry");
    ASSERT_TRUE(tapKey("queding"));
    // The method is looked up afresh on every check, so the wait does not depend on an old
    // pointer.
    ASSERT_TRUE(driver->runUntil([&] { return methods().GetMethod(id)->level == level + 1; }));
    driver->runFor(1);
    // Hurrying has a message of its own, and the earlier count of one level-up request shows that
    // the two are not mixed up.
    EXPECT_EQ(server.received<msg::ClearMethodCoolDown>().size(), 1u);
    EXPECT_TRUE(driver->showsText(Strprintf("lv%d", level + 1)));

    relogIn();
    EXPECT_EQ(methods().GetMethod(id)->level, level + 1);
    ASSERT_TRUE(tapBuilding(building::kMethodHall, Window::Methods));
    // The record alone could be right while the panel draws something old, so the drawn level is
    // checked too.
    EXPECT_TRUE(driver->showsText(Strprintf("lv%d", level + 1)));
}

// The panel is hidden and opened again, not made anew, so it has to refresh what it drew before.
TEST_F(Growth, ALevelUpThatEndedWhileThePanelWasHiddenShowsOnTheNextOpening)
{
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(tapBuilding(building::kMethodHall, Window::Methods));
    const int id = CGameMethodPanel::getSingletonPtr()->selectedMethodId();
    // This is the client's own record and not a copy. Raising it below changes what the panel
    // reads, with no message involved.
    HoldMethodInfo& held = *methods().GetMethod(id);
    // The panel also names the level after the present one. With a method at level 3 it shows lv4
    // now, and after the rise to 4 it must show lv5, a text that an unrefreshed panel would not
    // have.
    ASSERT_TRUE(driver->showsText(Strprintf("lv%d", held.level + 1)));
    driver->tapPicture("t_anniu_055.png");
    driver->runFor(1);
    // What the push of an ended level-up stores.
    ++held.level;
    ASSERT_TRUE(tapBuilding(building::kMethodHall, Window::Methods));
    // The selection outlives the hiding, so the text below belongs to the same method.
    EXPECT_EQ(CGameMethodPanel::getSingletonPtr()->selectedMethodId(), id);
    EXPECT_TRUE(driver->showsText(Strprintf("lv%d", held.level + 1)));
}

TEST_F(Growth, AHeroIsRankedUpOnItsPathFromTheHeroScreen)
{
    ASSERT_TRUE(logIn());
    ASSERT_NO_FATAL_FAILURE(openRankUp());
    const int heroId = GameHeroPanel::getSingletonPtr()->getHeroId();
    // The rank also serves as an index, because circles count from 0. At rank 2 the circles 0 and
    // 1 are done, circle 2 is the next one and circle 3 is too far.
    const int rank = heroes().GetHeroByID(heroId)->xuanRank;
    driver->screenshot("growth/rank-up");
    CGameInvestPanel& panel = *CGameInvestPanel::getSingletonPtr();
    const Node* cell = panel.rankView()->cellAtIndex(0);
    // A circle past the next one is refused at once.
    driver->tap(cell->toWorld(CXuanRankCell::GetCirclePos(rank + 1)));
    // A refusal sends nothing, so there is no reply to wait for. The pause gives a wrong request
    // time to arrive before the list is found empty.
    driver->runFor(1.5f);
    EXPECT_TRUE(server.received<msg::RankUpHero>().empty());
    // The same view and the same way of tapping, one circle earlier, now succeeds. That shows the
    // refusal above was due to the circle and not to a missed tap.
    driver->tap(cell->toWorld(CXuanRankCell::GetCirclePos(rank)));
    ASSERT_TRUE(driver->runUntil([&] { return heroes().GetHeroByID(heroId)->xuanRank == rank + 1; }));
    // The rank may change before the input is free again, so the lock is waited for separately.
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    driver->screenshot("growth/ranked-up");
    // The new rank's name stands whole under its circle, even the first one's at the edge of the view.
    const std::optional<Sighting> name =
        driver->findPicture(Strprintf("icon_xuanRank/rank_name_%d.png", heroes().GetHeroByID(heroId)->xuanRank));
    ASSERT_TRUE(name);
    // The bounds found on the screen would be narrower than the node itself if the view's edge cut
    // the name off.
    EXPECT_FLOAT_EQ(name->bounds.width, name->node->getWidth());

    relogIn();
    // The variable still holds the rank from before the tap.
    EXPECT_EQ(heroes().GetHeroByID(heroId)->xuanRank, rank + 1);
}

// The monkey found it: the close button's animation, tapped just before a circle, ends the window under the turn.
TEST_F(Growth, ARankUpWhoseWindowClosesWhileItsCircleTurnsGivesTheInputBack)
{
    ASSERT_TRUE(logIn());
    ASSERT_NO_FATAL_FAILURE(openRankUp());
    const int heroId = GameHeroPanel::getSingletonPtr()->getHeroId();
    const int rank = heroes().GetHeroByID(heroId)->xuanRank;
    const Node* cell = CGameInvestPanel::getSingletonPtr()->rankView()->cellAtIndex(0);
    // Worked out before the window starts to close, as the cell goes away with it.
    const Point circle = cell->toWorld(CXuanRankCell::GetCirclePos(rank));
    driver->tapPicture("t_anniu_055.png");
    // One frame lets the closing begin without ending it, so the tap on the circle falls in
    // between.
    driver->step();
    driver->tap(circle);
    ASSERT_TRUE(driver->runUntil([] { return !CGameInvestPanel::getSingletonPtr(); }));
    // The turning circle holds the input, and the window that would have given it back is gone. If
    // the lock stayed, the player could not touch anything any more.
    EXPECT_TRUE(waitForUnlock());
    driver->runFor(1);
    // The interrupted turn must not rank the hero up, neither on the server nor in the client's
    // record.
    EXPECT_TRUE(server.received<msg::RankUpHero>().empty());
    EXPECT_EQ(heroes().GetHeroByID(heroId)->xuanRank, rank);
}

// The monkey's short cut to the window once opened it for a new player.
TEST_F(Growth, TheRankUpOpensBeforeItsBuildingWithItsAssertion)
{
    // A failed check in the log normally fails the test. This one is expected and is let through
    // by its exact text, so any other still counts.
    allowFailedCheck("CheckBuildOpen buildId_Investiture failed");
    ASSERT_TRUE(logIn("master", [](demo::Session& session) { session.player.user.level = 5; }));
    // If level 5 were enough for the building, the test would no longer show what it is meant to
    // show.
    ASSERT_FALSE(gameData().CheckBuildOpen(building::kInvestiture));
    // Opens the window directly, past the map and the hero screen, with the hero that every player
    // has from the start.
    openWindow(Window::Invest, 140009);
    driver->runFor(1);
    EXPECT_TRUE(windows().isVisible(Window::Invest));
    EXPECT_TRUE(CGameInvestPanel::getSingletonPtr());
}

TEST_F(Growth, TheRankUpsTraceLeadsToTheTowerWhereItsPiecesAreWon)
{
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, Window::Hero));
    ASSERT_TRUE(tapKey("liangong"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Invest); }));
    driver->runFor(1);
    // The tap itself must find the picture, and the change of scene then shows where it leads.
    ASSERT_TRUE(driver->tapPicture("renwu_zhuizong_001.png"));
    EXPECT_TRUE(waitForScene(sceneState::Tower));
}

TEST_F(Growth, AnotherPlayersHeroIsShownOnItsPathButCannotBeRankedUp)
{
    ASSERT_TRUE(logIn());
    constexpr int kOtherPlayer = 9001;
    // The hero is one the player owns too, so the panel has two records for the same id and must
    // take the other player's.
    const int heroId = heroes().GetActiveHeros(true).front()->heroId;
    pvpHeroInfo theirs;
    theirs.heroId = heroId;
    theirs.level = 30;
    theirs.xuanRank = 2;
    theirs.quality = 1;
    theirs.aptitudeLevel = 1;
    pvpHeroes().CreateHeroInfo(kOtherPlayer).push_back(theirs);
    // This state is shared by all panels and tells them whose heroes to read. It has to be set
    // before the panel opens and is reset at the end, so that nothing afterwards still looks at
    // player 9001.
    HeroViewing::instance()->m_heroPanelType = HeroViewing::Type::OtherPlayer;
    HeroViewing::instance()->m_pvpUserId = kOtherPlayer;

    showPanel(RecordId::Invest, heroId);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Invest); }));
    driver->runFor(1);
    driver->screenshot("growth/rank-up-theirs");
    EXPECT_FALSE(driver->showsPicture("renwu_zhuizong_001.png"));
    // The other player's pieces are unknown, so question marks stand in place of the counts.
    EXPECT_TRUE(driver->showsText("?/?"));
    const Node* cell = CGameInvestPanel::getSingletonPtr()->rankView()->cellAtIndex(0);
    // With their rank at 2 this is circle 2, the next one, which would send a request for a hero
    // of one's own. A tap on any other circle would prove nothing.
    driver->tap(cell->toWorld(CXuanRankCell::GetCirclePos(theirs.xuanRank)));
    driver->runFor(1.5f);
    EXPECT_TRUE(server.received<msg::RankUpHero>().empty());
    HeroViewing::instance()->reset();
}

TEST_F(Growth, AptitudeRisesByALongPressOnThePieces)
{
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, Window::Hero));
    const int heroId = GameHeroPanel::getSingletonPtr()->getHeroId();
    const int exp = heroes().GetHeroByID(heroId)->aptitudeExp;
    ASSERT_TRUE(tapKey("zizhi"));
    driver->runFor(1);
    const auto* panel = findNode<UpAptitudeExpPanel>();
    ASSERT_TRUE(panel);
    driver->screenshot("growth/aptitude");
    {
        // What an item is worth stands under the name of a hero and of an aptitude stone; a hero's token, worth as
        // much as every other token, has its count only.
        const auto kindOf = [](const AptitudeFragmentItem& item) {
            // For a hero the item's id is a hero id. For everything else it names an entry of the
            // pack, which leads to the item id and from there to the row with the type.
            if (item.getIsHero())
                return std::string("hero");
            const PackItemInfo* entry = pack().GetPackItemInfo(item.getId());
            const GoodConfigData* row = entry ? GoodConfig::instance()->GetGoodConfigData(entry->itemId) : nullptr;
            return std::string(!row                                   ? "unknown"
                               : row->type == GoodsType::AptitudePill ? "stone"
                               : row->type == GoodsType::HeroFragment ? "token"
                                                                      : "other");
        };
        const auto showsWorth = [](const AptitudeFragmentItem& item) {
            // The worth is recognised by its place: a label exactly 30 below the item's origin.
            return std::ranges::any_of(item.getChildren(), [](const Ref<Node>& child) {
                return dynamic_cast<const Label*>(child.get()) && child->getPosition().y == -30;
            });
        };
        // A set for each kind catches items that disagree. If one stone showed its worth and
        // another did not, its set would hold both values and differ from the expected one. A kind
        // that is absent or unexpected fails too.
        std::map<std::string, std::set<bool>> worthShown;
        findNode<UpAptitudeExpPanel>()->forEachInTree([&](Node& node) {
            if (const auto* item = dynamic_cast<const AptitudeFragmentItem*>(&node))
                worthShown[kindOf(*item)].insert(showsWorth(*item));
        });
        using Shown = std::map<std::string, std::set<bool>>;
        EXPECT_EQ(worthShown, (Shown{{"hero", {true}}, {"stone", {true}}, {"token", {false}}}));
        // So the hint under the list names a token's worth.
        const int tokenWorth = AttributeLimitConfig::instance()->GetAttributeLimitConfigData().HeroPieceExp;
        // A worth of 0 would make the next check weak, as a "0" is easily found inside some other
        // number.
        ASSERT_GT(tokenWorth, 0);
        EXPECT_THAT(text("changankechidiaozhengduisuipian"), testing::HasSubstr(std::to_string(tokenWorth)));
        EXPECT_TRUE(driver->showsText(text("changankechidiaozhengduisuipian")));
    }
    const auto* item = findNode<AptitudeFragmentItem>();
    ASSERT_TRUE(item);
    const Point at = item->getWorldPosition();
    // Both are noted before the press, as the experience grows while it lasts.
    const int before = panel->getNewExp(), worth = item->unitWorth();
    driver->touchDown(at);
    // The finger stays down for 1.3 seconds, so the item is taken again and again and not just
    // once as by a tap.
    driver->runFor(1.3f);
    driver->touchUp(at);
    driver->runFor(0.5f);
    EXPECT_GT(panel->getNewExp(), before);
    // The press may overshoot the maximum by less than one item or exactly one. With 100 to reach
    // and items worth 30, it stops at 120, which is 20 over; reaching 150 would mean an item was
    // wasted.
    EXPECT_LE(panel->getNewExp() - panel->getMaxExp(), worth) << "a long press takes just enough";
    driver->screenshot("growth/aptitude-picked");
    ASSERT_TRUE(tapKey("queren"));
    ASSERT_TRUE(waitForUnlock());
    // The bar fills, the panel goes, and the hero screen shows the rise.
    EXPECT_TRUE(driver->runUntil([] { return findNode<HeroUpQuaDialog>() && !findNode<UpAptitudeExpPanel>(); }));
    driver->runFor(2);
    const int fed = heroes().GetHeroByID(heroId)->aptitudeExp;
    EXPECT_GT(fed, exp);

    relogIn();
    EXPECT_EQ(heroes().GetHeroByID(heroId)->aptitudeExp, fed);
}

// The monkey closed the panel while it asked whether to feed a trained hero to another, and then said yes.
TEST_F(Growth, AnAptitudePanelClosedWhileItAsksToFeedAHeroFeedsNothing)
{
    ASSERT_TRUE(logIn());
    ASSERT_TRUE(tapBarButton(BarButton::Heroes, Window::Hero));
    ASSERT_TRUE(tapKey("zizhi"));
    driver->runFor(1);
    auto* panel = findNode<UpAptitudeExpPanel>();
    ASSERT_TRUE(panel);
    AptitudeFragmentItem* trained = nullptr;
    panel->forEachInTree([&](Node& node) {
        auto* item = dynamic_cast<AptitudeFragmentItem*>(&node);
        // A hero above level 1 counts as trained, and feeding one brings up the question this test
        // needs. The walk cannot be stopped early, so the first match is kept by testing the
        // pointer.
        if (!trained && item && item->getIsHero() && heroes().GetHeroByID(item->getId())->level > 1)
            trained = item;
    });
    ASSERT_TRUE(trained);
    driver->tap(trained->getWorldPosition());
    ASSERT_TRUE(driver->waitForText(text("eat_hero_prompt")));
    // The question stays open while the panel beneath it goes. Neither the panel nor the item may
    // be touched from here on.
    panel->removeFromParent();
    driver->step();
    // The answer now reaches a question whose panel no longer exists, and the game must survive
    // it.
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(1);
    EXPECT_FALSE(findNode<UpAptitudeExpPanel>());
}

TEST_F(Growth, TheSkillLibraryLevelsTheSkillOfTheHeroOnItsPage)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        // The page on which the library will open is not known here, so every hero gets the goods
        // its next upgrade needs. The cost stands in the row of the present skill level, and
        // heroes without such a row are passed over.
        for (const auto& [id, hero] : session.player.heroes)
            if (const auto* row =
                    session.table<UniEffectConfig>().GetUniEffectConfigData(hero.skillId, hero.skillLevel))
                demo::grant(session, demo::goodsOf(std::span(row->neededItems)));
    }));
    ASSERT_NO_FATAL_FAILURE(openSkillLibrary());
    driver->screenshot("growth/skill-library");
    // A material offers the way to the tower, where such goods are won.
    const auto* material = findNode<SkillFragmentNode>();
    ASSERT_TRUE(material);
    driver->tap(material->getWorldPosition());
    ASSERT_TRUE(driver->runUntil([] { return findNode<GameCommonDialog>() != nullptr; }));
    // Declining must leave the library open. The test after this one accepts the same offer.
    ASSERT_TRUE(tapKey("quxiao"));
    driver->runFor(0.5f);
    EXPECT_TRUE(windows().isVisible(Window::Skills));
    GameSkillPanel& panel = *GameSkillPanel::getSingletonPtr();
    // The hero is asked from the panel, as the upgrade applies to the one on the page shown.
    const int heroId = panel.getCurrentHeroId();
    const int level = heroes().GetHeroByID(heroId)->skillLevel;
    ASSERT_TRUE(tapKey("juezhaoshengji"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillLevel, level + 1);
    EXPECT_TRUE(driver->showsText(Strprintf("Lv %d ", level + 1)));
    driver->screenshot("growth/skill-upgraded");

    relogIn();
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillLevel, level + 1);
}

TEST_F(Growth, ASkillMaterialInTheLibraryLeadsToTheTower)
{
    ASSERT_TRUE(logIn());
    ASSERT_NO_FATAL_FAILURE(openSkillLibrary());
    const auto* material = findNode<SkillFragmentNode>();
    ASSERT_TRUE(material);
    driver->tap(material->getWorldPosition());
    ASSERT_TRUE(driver->runUntil([] { return findNode<GameCommonDialog>() != nullptr; }));
    // The same dialog as in the test above, answered with yes, so the scene must change.
    ASSERT_TRUE(tapKey("queding"));
    EXPECT_TRUE(waitForScene(sceneState::Tower));
}

TEST_F(Growth, TheSkillLibraryRefusesAnUpgradeWithoutItsMaterials)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        for (const auto& [id, hero] : session.player.heroes)
            if (const auto* row =
                    session.table<UniEffectConfig>().GetUniEffectConfigData(hero.skillId, hero.skillLevel))
                for (const auto& needed : row->neededItems)
                    std::erase_if(session.player.bag,
                                  [&](const auto& entry) { return entry.second.itemId == needed.id; });
    }));
    ASSERT_NO_FATAL_FAILURE(openSkillLibrary());
    GameSkillPanel& panel = *GameSkillPanel::getSingletonPtr();
    // Each hero has one page and the library opens on the first, so with six heroes the text reads
    // "1 / 6".
    EXPECT_TRUE(driver->showsText(Strprintf("1 / %d", static_cast<int>(panel.heroIds().size()))));
    const int heroId = panel.getCurrentHeroId();
    const int level = heroes().GetHeroByID(heroId)->skillLevel;
    ASSERT_TRUE(tapKey("juezhaoshengji"));
    EXPECT_TRUE(waitForKey("cailiaobuzu"));
    // A refusal must give the input back just as a success does.
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillLevel, level);
}

TEST_F(Growth, TheSkillLibraryTeachesTheNextSkillOfAHeroAtTheTopLevel)
{
    int heroId = 0, nextSkill = 0;
    ASSERT_TRUE(logIn("master", [&](demo::Session& session) {
        for (auto& [id, hero] : session.player.heroes) {
            const auto* row = session.table<HeroConfig>().find(id);
            // Once a next skill is found, the remaining heroes are passed over. Those without a
            // row in the table are skipped as well.
            if (nextSkill != 0 || !row)
                continue;
            const auto current = std::ranges::find(row->Hero_SkillID, hero.skillId);
            // A hero qualifies only if another skill follows its present one. With skills A, B and
            // C, a hero on B can learn C, while one on C is skipped.
            if (current == row->Hero_SkillID.end() || current + 1 == row->Hero_SkillID.end())
                continue;
            heroId = id;
            nextSkill = current[1];
            // The next skill is offered only at the top level of the present one, so the hero is
            // put there.
            hero.skillLevel = UniEffectConfig::GetUniMaxLevel();
            if (const auto* next = session.table<UniConfig>().find(nextSkill)) {
                // The price of learning stands in the row of the skill to be learnt, not of the
                // present one. The list is kept in a variable because the span only refers to it.
                const std::vector<RewardItem> goods = skillGoods(next->G);
                demo::grant(session, demo::goodsOf(std::span<const RewardItem>(goods)));
            }
        }
    }));
    // Without a hero that can learn something, the rest of the test would have no subject.
    ASSERT_NE(heroId, 0);
    ASSERT_NO_FATAL_FAILURE(openSkillLibrary());
    GameSkillPanel& panel = *GameSkillPanel::getSingletonPtr();
    // Turns pages until the prepared hero shows, but at most ten times, so a hero that never comes
    // up ends in the assertion below and not in an endless loop.
    for (int page = 0; panel.getCurrentHeroId() != heroId && page < 10; ++page) {
        // The page's forward button.
        driver->tap(fromTopLeft(362, 535));
        driver->runFor(1);
    }
    ASSERT_EQ(panel.getCurrentHeroId(), heroId);
    driver->screenshot("growth/skill-learn");
    // At the top level the button reads as learning, where the other tests tap the one for
    // upgrading.
    ASSERT_TRUE(tapKey("juezhaoxuexi"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(2);
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillId, nextSkill);
    // The new skill takes the place of the old one and starts at level 1, whatever level the old
    // one had.
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillLevel, 1);

    relogIn();
    EXPECT_EQ(heroes().GetHeroByID(heroId)->skillId, nextSkill);
}

} // namespace
} // namespace wuxia::test
