/*
 * Plays the spirit store and the formation through taps and drags at fixed screen points, then
 * checks the client's live data, the texts on screen and the messages that reached the server.
 * Each test logs in first, some with a callback that edits the player's session, and then opens a
 * window or builds the nodes it needs. Gestures that lead to a request are followed by a wait for
 * the unlock, so that the checks see its outcome. A second login shows what was really kept. The
 * hero figure tests work on nodes of their own and count finished skills.
 */
#include "protocol/messages/Spirits.h"

#include "config/CampaignTables.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "features/formation/spirits/SpiritStore.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "tests/play/FormationPlay.h"
#include "toolkit/Layout.h"
#include "toolkit/views/CTableViewLayer.h"
#include "widgets/HeroModelNode.h"
#include "widgets/spirits/MethodItem.h"
#include "widgets/spirits/SpiritRules.h"

namespace wuxia::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What a hero of the lowest rank carries, and what a store starts with.
constexpr int kCapacity = 10, kFirstStock = 50;

class Spirits : public FormationPlay {
protected:
    static const MetaInfo& store(int kind) { return *gameData().GetMetaInfo(kind); }
    // The bottles stand 185 apart: kind 1 at x = 109, kind 3 at 479, kind 5 at 849. Kinds count
    // from 1, unlike slots, and a kind without a record still has a point to tap.
    static Point storeBottle(int kind) { return fromTopLeft(109 + 185 * static_cast<float>(kind - 1), 490); }
    // Looks the hero up anew on each call, so it can be used after a new login without a kept
    // pointer.
    static int carriedOn(int slot) { return heroes().GetHeroByID(current().heroAt(slot))->metaCount; }

    void openStore() { open(RecordId::Spirits, EWindowShowId::Spirits); }

    // A failed ASSERT_TRUE leaves only this helper: the test is marked as failed, but its next
    // lines still run.
    void tapAndWait(Point at)
    {
        driver->tap(at);
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(0.5f);
    }

    void press(std::string_view picture)
    {
        driver->tapPicture(picture);
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(0.5f);
    }

    /// The heroes of slots 0 to 2 carry two spirits of the first kind each.
    testing::AssertionResult logInShortOfSpirits(int stock)
    {
        // With room for 10, each of the three heroes lacks 8, which makes 24. A stock below 24
        // therefore runs out, and the counts show who was served first.
        return logIn("master", [=](demo::Session& session) {
            demo::Player& player = session.player;
            player.spirits[1].stock = stock;
            for (int slot = 0; slot < 3; ++slot) {
                // The keys come from method 1, while carriedOn() reads the current method, so the
                // two must be the same for the counts to match.
                msg::HeroRecord& hero = player.heroes[player.methods[1].positions[slot]];
                hero.spiritId = 1;
                hero.spiritCount = 2;
            }
        });
    }
};

TEST_F(Spirits, AreProducedHurriedAndLevelledAndFoundAgain)
{
    ASSERT_TRUE(logIn());
    // Both prices are worked out before anything is bought, because store(1) is live data and its
    // level changes during the test.
    const std::int64_t copperLeft = user().copper - productionPrice(store(1)) - levelUpPrice(store(1));
    const std::int64_t ingots = user().ingots;
    openStore();
    tapAndWait(storeBottle(1));
    driver->screenshot("formation/spirit-store");
    tapAndWait(storeBottle(1) + Point{-63, 40});
    EXPECT_EQ(store(1).stock, storeCapacity(store(1)));

    tapAndWait(storeBottle(1));
    EXPECT_TRUE(driver->showsText(text("lengquesuoxu")));
    driver->screenshot("formation/spirit-cooling");
    press("neili_lengque.png");
    tapKey("queding");
    // The condition reads the store anew on each pass, so it ends when the cooling time itself is
    // cleared, not when a picture changes.
    ASSERT_TRUE(driver->runUntil([] { return store(1).coolEndTime == 0; }));
    driver->runFor(1);
    tapAndWait(storeBottle(1));
    EXPECT_TRUE(driver->showsText(text("yibuman")));
    press("t_anniu_029.png");
    EXPECT_TRUE(driver->showsText("lv2"));

    relogIn();
    // Copper must match to the unit. For ingots it is enough that they fell, as the price of
    // hurrying is not worked out here.
    EXPECT_EQ(std::tuple(store(1).level, missingFromStore(store(1)), user().copper), std::tuple(2, 0, copperLeft));
    EXPECT_LT(user().ingots, ingots);
}

TEST_F(Spirits, ArePutOnReplacedByADragAndTakenOff)
{
    // Kind 3 has a record but no stock, and kinds 4 and 5 have no record at all: two different
    // reasons for a bottle to be of no use.
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        session.player.spirits[3].stock = 0;
        session.player.user.level = 30;
        session.player.spirits.erase(4);
        session.player.spirits.erase(5);
    }));
    openStore();
    // A reference to the live hero, so each check below reads its present state.
    const HeroInfo& hero = *heroes().GetActiveHeros(true)[0];
    const Point figure = fromTopLeft(175, 200), action = fromTopLeft(245, 164);
    tapAndWait(storeBottle(5));
    EXPECT_FALSE(driver->showsText(text("yuanshenshuxing")));

    tapAndWait(storeBottle(1));
    tapAndWait(action);
    // The hero is filled at once: 10 carried, and 50 - 10 = 40 left in the store.
    EXPECT_EQ(std::tuple(hero.metaId, hero.metaCount, store(1).stock),
              std::tuple(1, kCapacity, kFirstStock - kCapacity));

    drag(storeBottle(1), figure);
    drag(storeBottle(3), figure);
    EXPECT_TRUE(driver->showsText(text("yuanshenkucunbuzu")));
    // The one request is that of the tap. Neither the drag of the kind already worn nor that of
    // the empty kind 3 may add another.
    EXPECT_EQ(server.received<msg::AssignSpirit>().size(), 1u);
    drag(storeBottle(2), figure);
    // The replaced spirits go back: 40 + 10 = 50 of the first kind.
    EXPECT_EQ(std::tuple(hero.metaId, store(1).stock), std::tuple(2, kFirstStock));

    // A bottle still flying home from its last drop is not picked up again: that touch is no drag.
    allowFailedCheck("dragMetaBottle_began failed");
    driver->drag(storeBottle(1), fromTopLeft(480, 100));
    driver->drag(storeBottle(1), figure);
    driver->runFor(1);
    EXPECT_EQ(hero.metaId, 2);
    // The failed check is not just allowed but required. The unchanged hero alone would not show
    // that the second drag was refused at its start.
    EXPECT_THAT(log.failedChecks(), Contains(HasSubstr("dragMetaBottle_began failed")));

    tapAndWait(figure);
    driver->runFor(1);
    driver->screenshot("formation/spirit-heroes");
    press("t_anniu_030.png");
    EXPECT_EQ(std::tuple(hero.metaId, hero.metaCount, store(2).stock), std::tuple(0, 0, kFirstStock));
}

TEST_F(Spirits, TheReserveFillsTheBottlesThatItPassesAsFarAsTheStockGoes)
{
    ASSERT_TRUE(logInShortOfSpirits(11));
    openFormation();
    const auto bottle = [](int slot) { return circle(slot) + Point{76, -19}; };
    const Point reserve = fromTopLeft(880, 231);
    driver->tap(bottle(1));
    driver->touchDown(reserve);
    // Slot 2 is passed twice but can take its 8 only once. The finger stays down throughout, so
    // this is a single gesture.
    for (const int slot : {2, 1, 2, 0})
        driver->touchMove(bottle(slot));
    driver->runFor(0.6f);
    driver->screenshot("formation/filling");
    driver->touchUp(bottle(0));
    EXPECT_TRUE(waitForKey("yuanshenbuzu_1"));
    // Lifting the finger must not send the filling yet; its result is checked once the store has
    // opened.
    EXPECT_THAT(server.received<msg::FillSpirits>(), IsEmpty());

    driver->tap(reserve);
    waitFor(EWindowShowId::Spirits);
    // Slot 2 took 8 of the 11 and slot 0 the other 3, so 2 + 3 = 5. Slot 1 keeps its 2, and
    // nothing is left.
    EXPECT_THAT((std::array{carriedOn(0), carriedOn(1), carriedOn(2), store(1).stock}),
                ElementsAre(5, 2, kCapacity, 0));

    // What is produced there is in the reserve on the way back.
    SendProduceMeta(1);
    // The reserve was empty, so the 5 that slot 0 still lacks can only come from this production.
    ASSERT_TRUE(waitForUnlock());
    closeTopWindow();
    drag(reserve, bottle(0));
    closeTopWindow();
    relogIn();
    EXPECT_THAT((std::array{carriedOn(0), carriedOn(1), carriedOn(2)}), ElementsAre(kCapacity, 2, kCapacity));
}

TEST_F(Spirits, TheTipOnTheFormationButtonTopsEverybodyUp)
{
    ASSERT_TRUE(logInShortOfSpirits(20));
    auto* item = GetCurScenePanel()->add(menu(0))->add(create<MethodItem>([] {}), {.at = screenCenter()});
    ASSERT_TRUE(waitForKey("yuanshenbuzu_1"));
    driver->runFor(0.5f);
    driver->screenshot("formation/tip");
    tapAndWait(item->getWorldPosition() + Point{-65, 35});
    // The 20 go out in slot order: 8, 8 and the last 4, which leaves slot 2 at 2 + 4 = 6.
    EXPECT_THAT((std::array{carriedOn(0), carriedOn(1), carriedOn(2)}), ElementsAre(kCapacity, kCapacity, 6));
    EXPECT_TRUE(waitForKey("youshangzhenxiakeweidaiyuanshen"));

    // With room for another hero, the red point matters more.
    methods().GetCurMethod()->positions[4] = 0;
    // The place was freed in the client's data alone, without a message, so the item has to notice
    // it by itself within one step.
    driver->step();
    EXPECT_FALSE(driver->showsText(text("yuanshenbuzu_1")));
    EXPECT_TRUE(item->GetRedPointSpr()->isVisible());
}

TEST_F(Spirits, TheGuideLeadsToTheFirstHerosButton)
{
    ASSERT_TRUE(logIn());
    // The guide counts as passed for this player and would not be led through again with the mark
    // in place.
    std::erase(user().passedGuides, static_cast<int>(GuideId::Spirits));
    guide().showNewbieGuidePanel({GuideId::Spirits, 1});
    openStore();
    for (const int step : {2, 3}) {
        ASSERT_TRUE(guide().isAt({GuideId::Spirits, step}));
        driver->runFor(2);
        driver->screenshot(Strprintf("formation/spirit-guide-%d", step));
        // The button is asked for at each step, as the tap on one moves the guide to the next; the
        // last tap has to mark it as passed.
        tapAndWait(guide().getButtonWithIdStep({GuideId::Spirits, step})->getWorldPosition());
    }
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Spirits));
}

using HeroFigure = FormationPlay;

TEST_F(HeroFigure, ATapPlaysTheSkillOnceAndItMayGoMeanwhile)
{
    ASSERT_TRUE(logIn());
    auto* figure = GetCurScenePanel()->add(create<HeroModelNode>(), {.at = screenCenter()});
    figure->setTouchPriority(-1);
    // The figure swallows nothing, and the city lies behind it.
    GetCurScenePanel()->listenToTouches({.priority = 0});
    int skills = 0;
    figure->setTouchCallbackRunSkill(HeroModelNode::Cast::Hero);
    figure->setSkillFinishCallback([&] { ++skills; });
    const Point body = screenCenter() + Point{0, 50};
    // Four seconds leave time for a skill to finish, since only finished ones count. The exchange
    // resets the counter, so each gesture is judged alone.
    const auto skillsAfter = [&](const auto& gesture) {
        gesture();
        driver->runFor(4);
        return std::exchange(skills, 0);
    };

    EXPECT_EQ(skillsAfter([&] { driver->tap(body); }), 0);
    figure->setHeroInfo(current().heroAt(0), 3, true);
    // A move of 6 points is already too far for a tap.
    EXPECT_EQ(skillsAfter([&] { driver->drag(body, body + Point{6, 0}); }), 0);
    // The second tap falls into the running skill and must not queue another.
    EXPECT_EQ(skillsAfter([&] { driver->tap(body), driver->tap(body); }), 1);
    // This has to come last: the figure is gone afterwards, and its pointer must not be used
    // again.
    EXPECT_EQ(skillsAfter([&] { driver->tap(body), figure->removeFromParent(); }), 0);
}

// A table clips the taps of the figures that are its cells' own children, and only theirs.
TEST_F(HeroFigure, ATableClipsTheTapsOfItsCellsFigures)
{
    ASSERT_TRUE(logIn());
    const struct {
        bool deeper;
        int skills;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& [deeper, expected] : cases) {
        HeroModelNode* figure = nullptr;
        // One tall cell, whose top shows; the figure stands below the view.
        auto* list =
            GetCurScenePanel()->add(listView({.view = {300, 100},
                                              .cell = {300, 300},
                                              .count = 1,
                                              .fill =
                                                  [&](Node& cell, int) {
                                                      Node* parent = deeper ? cell.add(group()) : &cell;
                                                      figure = parent->add(create<HeroModelNode>(), {.at = {150, 20}});
                                                  }}),
                                    {.at = screenCenter()});
        // The pointer is set only when the table calls the fill function, so a cell that was not
        // built would leave it null.
        ASSERT_NE(figure, nullptr);
        figure->setTouchPriority(-1);
        figure->setHeroInfo(current().heroAt(0), 3, true);
        int skills = 0;
        figure->setTouchCallbackRunSkill(HeroModelNode::Cast::Hero);
        figure->setSkillFinishCallback([&] { ++skills; });
        driver->step();
        // The tap lands 50 above the figure's foot, at 70 of the cell's 300, while the view shows
        // just the top 100, from 200 up.
        driver->tap(figure->toWorld({0, 50}));
        driver->runFor(4);
        EXPECT_EQ(skills, expected) << (deeper ? "under a node of the cell" : "the cell's own child");
        // Taken off before the next round, so that the old figure cannot answer its tap or reach a
        // counter that no longer exists.
        list->removeFromParent();
    }
}

TEST_F(HeroFigure, AnotherMonsterReplacesTheName)
{
    ASSERT_TRUE(logIn());
    auto* figure = GetCurScenePanel()->add(create<HeroModelNode>(), {.at = screenCenter()});
    const auto& monsters = MonsterConfig::instance()->rows();
    // The first and last rows must be different monsters with different names, or the last check
    // could not hold.
    const MonsterConfigData &first = monsters.begin()->second, &last = monsters.rbegin()->second;
    figure->setMonsterInfo(first.ID);
    figure->setMonsterInfo(last.ID);
    driver->step();
    EXPECT_TRUE(driver->showsText(last.name));
    EXPECT_FALSE(driver->showsText(first.name));
}

} // namespace
} // namespace wuxia::test
