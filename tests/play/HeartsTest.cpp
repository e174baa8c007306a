/*
 * Plays the heart screens by taps and drags against a demo server: the hunt, the upgrade, the
 * change, the shop, the overview tab and the guides that lead through them. The base fixture logs
 * in with a prepared session and offers the ways from screen to screen, which the fixtures derived
 * from it share. A test acts, waits for the screen lock to lift, lets the animations run and then
 * compares the client's hearts with the screen, or with the messages that the server received.
 * Panels are reached through singletons, so a screen has to be open before the helpers look into
 * it.
 */
#include "protocol/messages/Hearts.h"

#include "config/XinfaTables.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/XinfaManager.h"
#include "demo/server/Session.h"
#include "engine/graph/TouchDispatcher.h"
#include "features/hearts/FindHeartParts.h"
#include "features/hearts/GameFindHeartPanel.h"
#include "features/hearts/HeartChangePanel.h"
#include "features/hearts/HeartCombineDialog.h"
#include "features/hearts/HeartOverview.h"
#include "features/hearts/HeartRules.h"
#include "features/hearts/HeartShopLayer.h"
#include "features/hearts/HeartUpgradePanel.h"
#include "features/hearts/HeartsGuideSteps.h"
#include "features/heroes/HeroesGuideSteps.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroRightPanelHeart.h"
#include "features/heroes/screen/HeroScreenRules.h"
#include "features/items/overview/OverviewPanel.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/utilUi.h"
#include "widgets/hearts/HeartCards.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/hearts/HeartPositionSprite.h"

#include <algorithm>
#include <climits>

namespace wuxia::test {
namespace {

/// A veteran at the mountain: rich in copper, with a VIP level for the one-key hunt.
class HeartsPlay : public PlayTest {
protected:
    // The caller's `prepare` runs last, so it can override the copper and the VIP level set here.
    // A test that quits and enters again goes through the same preparation, so the copper is no
    // measure across two logins. The second of play passes even after a failed login, whose result
    // is handed back for the caller to assert.
    [[nodiscard]] testing::AssertionResult enter(const std::function<void(demo::Session&)>& prepare = {})
    {
        const auto result = logIn("master1", [prepare](demo::Session& session) {
            session.player.user.copper = 50'000'000;
            session.player.user.vipLevel = 1;
            if (prepare)
                prepare(session);
        });
        driver->runFor(1);
        return result;
    }

    /// A node of that class over the given one, the last built.
    template <class T>
    static T* findIn(Node* root)
    {
        // The walk does not stop at a match: each later one replaces it, so of two panels of a
        // class the one visited last is returned. The cast also accepts derived classes. The
        // result is null when nothing matches, while `root` itself must not be null.
        T* found = nullptr;
        root->forEachInTree([&](Node& node) {
            if (auto* wanted = dynamic_cast<T*>(&node))
                found = wanted;
        });
        return found;
    }

    /// From the hunt, by its button to the heroes' hearts: the hero screen opens on its hearts.
    [[nodiscard]] testing::AssertionResult toHeroHearts()
    {
        driver->tap(fromTopLeft(745, 89));
        if (!driver->runUntil([] { return windows().isVisible(EWindowShowId::Hero); }))
            return testing::AssertionFailure() << "no hero screen";
        // That the window is visible does not tell which page it opened on, so after a further 0.6
        // seconds the hearts panel is looked up inside the hero screen. The tap above goes to a
        // fixed place of the hunt, which therefore has to be on screen with nothing over that
        // button.
        driver->runFor(0.6f);
        if (!findIn<HeroRightPanelHeart>(GameHeroPanel::getSingletonPtr()))
            return testing::AssertionFailure() << "no hearts on the hero screen";
        return testing::AssertionSuccess();
    }

    /// From the city, by a tap on the mountain.
    [[nodiscard]] testing::AssertionResult toMountain()
    {
        // A failed tap is returned as it is, so that its own message reaches the test's report.
        if (auto tapped = tapBuilding(building::kHeartHill); !tapped)
            return tapped;
        return runUntilReally([] {
            // The singleton is null until the panel has been made, and a panel that exists may
            // still be hidden, so both are asked on each poll.
            const GameFindHeartPanel* panel = GameFindHeartPanel::getSingletonPtr();
            return panel && panel->isShown();
        });
    }

    // Dereferences the singleton without a check: use it only after toMountain() has succeeded.
    static GameFindHeartPanel& hunt() { return *GameFindHeartPanel::getSingletonPtr(); }
    static bool higherBusy() { return higherPlacesBusy(hearts().getXinfafindInfo()); }

    [[nodiscard]] testing::AssertionResult openTab()
    {
        openPanel(RecordId::Overview, static_cast<int>(OverviewPanelItem::Hearts));
        driver->runFor(1);
        HeartOverview* tab = HeartOverview::getSingletonPtr();
        return tab && tab->isShown() ? testing::AssertionSuccess() : testing::AssertionFailure() << "no hearts tab";
    }
    static int bagCount() { return hearts().getBagCount(); }

    /// Taps the find button until the bag has grown by one.
    [[nodiscard]] testing::AssertionResult huntOneHeart()
    {
        // A hunt need not bring a heart, and then the bag count stays as it was; hence up to 40
        // rounds, each a full tap, answer and pause. The 2.5 seconds let the find finish its
        // flight before the next tap or the caller's checks. A lock that does not lift ends the
        // search at once with its own message.
        const int before = bagCount();
        for (int round = 0; round < 40 && bagCount() == before; ++round) {
            driver->tap(fromTopLeft(258, 535));
            if (auto unlocked = waitForUnlock(); !unlocked)
                return unlocked;
            driver->runFor(2.5f);
        }
        return bagCount() > before ? testing::AssertionSuccess() : testing::AssertionFailure() << "no heart found";
    }

    /// A bag heart other than `except`, of a quality at most `quality`; 0 for none.
    static int bagHeart(int except = 0, int quality = 5)
    {
        // Takes the first match in the map's order. A bag position of 0 marks a heart that is not
        // in the bag, such as a worn one, so those are passed over. With the default `except` of 0
        // no heart is left out, as 0 is also the answer for none. The configuration row is read
        // without a check, so each bag heart needs one.
        for (const auto& [uid, heart] : hearts().getMapXinfaBagItem())
            if (uid != except && heart.bagPos != 0 &&
                XinFaConfig::instance()->GetXinFaConfigData(heart.xinfaId)->XinfaQua <= quality)
                return uid;
        return 0;
    }
};

TEST_F(HeartsPlay, HuntingPlaceByPlaceFillsTheScrollAndTheOneKeyHuntStopsWithAReason)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(toMountain());
    EXPECT_GE(hunt().getPlaceId(), 1);
    // The scroll mirrors the bag, so its filled slots and the bag count have to agree here, after
    // a single hunt, after the one-key hunt and after a new login.
    const int filled = hunt().scroll()->filledCount();
    EXPECT_EQ(filled, bagCount());
    driver->screenshot("hearts-hunt");

    const std::int64_t copper = user().copper;
    ASSERT_TRUE(huntOneHeart());
    EXPECT_LT(user().copper, copper);
    EXPECT_EQ(hunt().scroll()->filledCount(), bagCount()) << "the flight fills the slot it aimed at";

    // The rare places hold the one-key hunt back; a hunt at one of them closes it again.
    for (int round = 0; round < 20 && higherBusy(); ++round) {
        // The pause before the tap lets the last hunt's animation end, and the one after the
        // answer does the same for this hunt. Twenty rounds bound the wait; if the higher places
        // are still busy then, the assertion below stops the test before the one-key hunt.
        driver->runFor(2.5f);
        driver->tap(fromTopLeft(258, 535));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(2.5f);
    }
    ASSERT_FALSE(higherBusy());
    driver->tap(fromTopLeft(72, 453));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(4);
    // How the one-key hunt ends depends on what it draws, so any of four ends is accepted: the
    // words for a full bag or for missing copper, a bag that is in fact full, or the fourth place
    // reached. The screen's description is added for when none of them holds.
    EXPECT_TRUE(driver->showsText(text("auto_find_full")) || driver->showsText(text("tongbibuzu")) ||
                bagCount() == XinfaManager::kBagSize || hearts().getHighestPlaceId() >= 4)
        << driver->describeScreen();
    EXPECT_EQ(hunt().scroll()->filledCount(), bagCount());
    driver->screenshot("hearts-after-one-key");

    // Taken before quitting, because the count after the new login has to come from what the
    // server kept rather than from this client's data.
    const int kept = bagCount();
    quit();
    ASSERT_TRUE(enter());
    EXPECT_EQ(bagCount(), kept);
    ASSERT_TRUE(toMountain());
    EXPECT_EQ(hunt().scroll()->filledCount(), kept);
}

TEST_F(HeartsPlay, TheAuspiciousCallOpensTheFourthPlace)
{
    // Without a free hunt the call has to be paid for.
    ASSERT_TRUE(enter([](demo::Session& session) { session.player.heartHunt.freeHunts = 0; }));
    ASSERT_TRUE(toMountain());
    driver->tap(fromTopLeft(469, 453));
    ASSERT_TRUE(waitForUnlock());
    // The confirmation is answered only if it is there. The request may leave with the first tap
    // or with the confirmation, so the lock is waited for on both sides of this branch.
    if (driver->findText(text("queding"))) {
        ASSERT_TRUE(tapKey("queding")) << "the paid call asks first";
    }
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(3);
    EXPECT_EQ(hearts().getHighestPlaceId(), 4);
    EXPECT_EQ(hunt().getPlaceId(), 4);
    driver->screenshot("hearts-fourth-place");
    // Its fairy ignores taps during her entrance, and then hunts there.
    driver->tap(fromTopLeft(469, 453));
    driver->runFor(1);
    EXPECT_TRUE(driver->showsText(text("shouzhichupengxiannv")));
}

TEST_F(HeartsPlay, AFoundHeartIsFedOthersAndWornOnAHero)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(toMountain());
    ASSERT_TRUE(huntOneHeart());
    FindHeartScrollItem* slot = hunt().scroll()->getLastXinfa();
    const int target = slot->getUid();
    // A copy, not a reference: the upgrade changes the stored heart, and the comparison further
    // down needs its old level and experience.
    const XinfaBagItem before = *hearts().getXinfaBagItem(target);
    driver->tap(slot);
    driver->runFor(1);
    // The heart's dialog of the hero screen, with its upgrade alone.
    ASSERT_NE(findIn<HeroRightPanelHeartDialog>(&hunt()), nullptr);
    EXPECT_FALSE(driver->showsText(text("xinfagenghuan")));
    driver->screenshot("hearts-found-dialog");
    ASSERT_TRUE(tapKey("shengji"));
    driver->runFor(1);
    EXPECT_EQ(findIn<HeroRightPanelHeartDialog>(&hunt()), nullptr);
    HeartUpgradePanel* upgrade = nullptr;
    // Looks at the hunt's direct children only, unlike findIn, so the upgrade has to be added to
    // the hunt itself and not to the dialog that has just closed.
    for (Node* child : hunt().getChildren())
        if (auto* found = dynamic_cast<HeartUpgradePanel*>(child))
            upgrade = found;
    ASSERT_TRUE(upgrade);
    ASSERT_FALSE(upgrade->items().empty());
    driver->tap(upgrade->items().front());
    driver->runFor(0.5f);
    EXPECT_EQ(upgrade->chosen().size(), 1u);
    driver->screenshot("hearts-upgrade-chosen");
    // The level stands beside the middle of the bar that its experience heads.
    const auto* progress = findIn<HeartLevelProgress>(upgrade);
    ASSERT_NE(progress, nullptr);
    const auto trough = driver->findPicture("xiakecaoz_xinfa_01.png");
    ASSERT_TRUE(trough);
    EXPECT_NEAR(progress->findChild(1)->getWorldBounds().center().y, trough->node->getWorldBounds().center().y, 1);
    // The food's uid is read while it is still chosen, since the heart is gone after the answer
    // and can then only be asked for by its uid.
    const int food = upgrade->chosen().front();
    ASSERT_TRUE(tapKey("querenshengji"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(3);
    EXPECT_FALSE(hearts().getXinfaBagItem(food)) << "the food is eaten";
    const XinfaBagItem after = *hearts().getXinfaBagItem(target);
    // Pairs compare the level first and the experience only between equal levels. A heart that
    // goes from level 1 with 90 to level 2 with 5 has grown, as (2, 5) is above (1, 90), though
    // its experience alone fell.
    EXPECT_GT(std::pair(after.level, after.exp), std::pair(before.level, before.exp));
    driver->screenshot("hearts-upgraded");

    // Worn through the change panel of the hero screen's first heart slot: a worn heart's dialog changes it, an empty
    // slot opens the panel at once.
    driver->tap(fromTopLeft(868 + 20, 1 + 20));
    driver->runFor(1);
    ASSERT_TRUE(toHeroHearts());
    const int hero = GameHeroPanel::getSingletonPtr()->getHeroId();
    auto* tab = findIn<HeroRightPanelHeart>(GameHeroPanel::getSingletonPtr());
    driver->tap(tab->icon(0)->button());
    driver->runFor(0.6f);
    // Which hero the screen opens on decides the way: with a heart in the first slot the tap above
    // opened its dialog, and the change has to be asked for there; with none the change panel is
    // already open.
    if (heroes().GetHeroByID(hero)->heartUids[0] > 0) {
        ASSERT_TRUE(tapKey("xinfagenghuan"));
    }
    driver->runFor(1);
    auto* change = findIn<HeartChangePanel>(GameHeroPanel::getSingletonPtr());
    ASSERT_NE(change, nullptr);
    ASSERT_FALSE(change->items().empty());
    // Kept by uid, so that the same heart can be compared with the panel's choice, with the hero's
    // first slot after the answer, and with that slot again after a new login.
    const int chosen = change->items().front()->getHeartUniId();
    driver->tap(change->items().front());
    driver->runFor(0.5f);
    EXPECT_EQ(change->chosen(), chosen);
    driver->screenshot("hearts-change");
    // The confirm button is tried under two captions; only when the first is not there to tap must
    // the second be.
    if (!tapKey("queding")) {
        ASSERT_TRUE(tapKey("querengenghuan"));
    }
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(heroes().GetHeroByID(hero)->heartUids[0], chosen);

    quit();
    ASSERT_TRUE(enter());
    EXPECT_EQ(heroes().GetHeroByID(hero)->heartUids[0], chosen);
    EXPECT_EQ(hearts().getXinfaBagItem(target)->level, after.level);
}

// A hunt's answer plays into the panel whenever the panel exists, shown or not: its scroll takes the heart found.
TEST_F(HeartsPlay, AHuntAnsweredWhileThePanelIsHiddenStillFillsItsScroll)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(toMountain());
    // Counts the slot nodes in the tree instead of asking filledCount(), so that the check rests
    // on what the scroll really holds as nodes.
    const auto filled = [] {
        int count = 0;
        hunt().scroll()->forEachInTree([&](Node& node) {
            const auto* slot = dynamic_cast<FindHeartScrollItem*>(&node);
            count += slot && slot->getType() == FindHeartScrollItem::kFilled ? 1 : 0;
        });
        return count;
    };
    const int before = bagCount();
    for (int round = 0; round < 40 && bagCount() == before; ++round) {
        // The round before hid the panel, and the find button can only be touched while it is
        // shown. The loop is that of huntOneHeart() with the hiding put between the touch and its
        // answer.
        hunt().ShowFindHeartPanel();
        driver->runFor(0.5f);
        // The request leaves as the finger lifts; the panel hides before the frame that brings the answer.
        driver->touchDown(fromTopLeft(258, 535));
        // The lift goes straight to the dispatcher, so that no step of the driver comes between it
        // and the hiding on the next line. A frame in between could bring the answer while the
        // panel is still shown, and the test would prove nothing.
        touchDispatcher().end(0, fromTopLeft(258, 535));
        hunt().HideFindHeartPanel();
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1.5f);
    }
    ASSERT_EQ(bagCount(), before + 1);
    EXPECT_EQ(filled(), bagCount());
}

// The hunt's scroll under an upgrade keeps the hearts it shows until the upgrade is left, and then lets go of those
// that the upgrade ate.
TEST_F(HeartsPlay, TheHuntsScrollLetsGoOfTheHeartsThatAnUpgradeOverItEats)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(toMountain());
    // One heart more makes the target of the upgrade, the last of the scroll. The food is taken
    // from the upgrade's own list, and both tests need a heart there.
    ASSERT_TRUE(huntOneHeart());
    driver->tap(hunt().scroll()->getLastXinfa());
    driver->runFor(1);
    ASSERT_TRUE(tapKey("shengji"));
    driver->runFor(1);
    auto* upgrade = findIn<HeartUpgradePanel>(&hunt());
    ASSERT_TRUE(upgrade);
    ASSERT_FALSE(upgrade->items().empty());
    driver->tap(upgrade->items().front());
    driver->runFor(0.5f);
    ASSERT_EQ(upgrade->chosen().size(), 1u);
    const int food = upgrade->chosen().front();
    // True if a filled slot of the scroll carries this uid. The type is asked before the uid, so
    // only filled slots are compared.
    const auto shows = [](int uid) {
        bool shown = false;
        hunt().scroll()->forEachInTree([&](Node& node) {
            const auto* slot = dynamic_cast<FindHeartScrollItem*>(&node);
            shown = shown || (slot && slot->getType() == FindHeartScrollItem::kFilled && slot->getUid() == uid);
        });
        return shown;
    };
    // Without this the last check would also pass for a heart that the scroll had never shown.
    ASSERT_TRUE(shows(food));
    ASSERT_TRUE(tapKey("querenshengji"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(3);
    EXPECT_FALSE(hearts().getXinfaBagItem(food));
    EXPECT_TRUE(shows(food)) << "the scroll is made again as the upgrade is left, not at its answer";
    // Leaves the upgrade by calling its menu handler directly; a single frame is then enough for
    // the scroll to be made again without the eaten heart.
    upgrade->_menu_exit();
    driver->step();
    EXPECT_FALSE(shows(food));
}

// The monkey closed the hero screen under a heart's change, merged hearts elsewhere, and met the change again with
// hearts that were gone.
TEST_F(HeartsPlay, AHeartsChangeClosesWithTheHeroScreen)
{
    ASSERT_TRUE(enter());
    // Used twice: the second opening shows whether the change panel outlived the screen that it
    // was opened on.
    const auto openHearts = [this] {
        GameHeroPanel::createAndShowPanel(static_cast<int>(OpenHeroPanelType::OHPT_HEART));
        driver->runFor(1);
    };
    openHearts();
    auto* tab = findIn<HeroRightPanelHeart>(GameHeroPanel::getSingletonPtr());
    ASSERT_TRUE(tab);
    driver->tap(tab->icon(0)->button());
    driver->runFor(0.6f);
    // A worn heart's dialog comes first and is passed through to the change; an empty slot has
    // opened the change already. Either way the panel has to be there before the screen is hidden,
    // or its later absence would mean nothing.
    if (heroes().GetHeroByID(GameHeroPanel::getSingletonPtr()->getHeroId())->heartUids[0] > 0) {
        ASSERT_TRUE(tapKey("xinfagenghuan"));
    }
    driver->runFor(1);
    ASSERT_TRUE(findIn<HeartChangePanel>(GameHeroPanel::getSingletonPtr()));
    GameHeroPanel::getSingletonPtr()->HideHeroPanel();
    driver->runFor(1);
    openHearts();
    EXPECT_FALSE(findIn<HeartChangePanel>(GameHeroPanel::getSingletonPtr()));
}

TEST_F(HeartsPlay, FragmentsBuyAHeartInTheShop)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(toMountain());
    driver->tap(fromTopLeft(617, 89));
    driver->runFor(1);
    ASSERT_TRUE(HeartShopLayer::getSingletonPtr());
    driver->screenshot("hearts-shop");
    // Fragments and bag are read before the purchase, which has to move both: one heart more and
    // fewer fragments. The scroll of the hunt underneath has to take the bought heart as well,
    // though it came from the shop.
    const int fragments = hearts().getXinfafindInfo().fragments;
    const int count = bagCount();
    ASSERT_TRUE(tapKey("duihuan2"));
    driver->runFor(1);
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(bagCount(), count + 1);
    EXPECT_LT(hearts().getXinfafindInfo().fragments, fragments);
    EXPECT_EQ(hunt().scroll()->filledCount(), bagCount());

    quit();
    ASSERT_TRUE(enter());
    EXPECT_EQ(bagCount(), count + 1);
}

// A hero who wears a heart of one kind, with another of that kind and one of the lowest quality in the bag.
TEST_F(HeartsPlay, TheChangeAndTheUpgradeRefuseWhatTheyCannotDoAndSendNothing)
{
    // Filled in by the preparation, which runs inside enter(), and read afterwards: the uids name
    // the two bag hearts on the client, the qualities choose the refusals to provoke, and the name
    // belongs in the conflict's words.
    int twin = 0, low = 0, lowQuality = 0, highQuality = 0;
    std::string wornName;
    ASSERT_TRUE(enter([&](demo::Session& session) {
        const XinFaConfigData* kind = nullptr;
        const XinFaConfigData* lowest = nullptr;
        for (const auto& [id, row] : session.table<XinFaConfig>().rows()) {
            // These two ids are left out here and in fillTheBag(), as what they stand for is not
            // given to a hero or a bag cell.
            if (id == msg::kFoundCopper || id == msg::kFoundFragment)
                continue;
            // A strict comparison keeps the first of several rows with the same quality, here and
            // for the lowest, so one table gives the same two kinds in the order of its rows.
            if (!kind || row.XinfaQua > kind->XinfaQua)
                kind = &row;
            if (!lowest || row.XinfaQua < lowest->XinfaQua)
                lowest = &row;
        }
        session.player.hearts.clear();
        // A heart is either worn or in the bag. give(id, 0, hero) puts it into that hero's slot 1
        // with no bag position; give(id, 2, 0) puts it into bag cell 2 with neither hero nor slot.
        // The raised counter gives each heart a uid of its own.
        const auto give = [&](int heartId, int position, int heroId) {
            const int uid = ++session.player.lastUid;
            session.player.hearts[uid] = {.uid = uid,
                                          .heartId = heartId,
                                          .level = 1,
                                          .position = position,
                                          .heroId = heroId,
                                          .slot = heroId ? 1 : 0};
            return uid;
        };
        // Whichever hero the screen shows first wears one in the first slot.
        for (const auto& [heroId, hero] : session.player.heroes)
            give(kind->XinfaID, 0, heroId);
        twin = give(kind->XinfaID, 1, 0);
        low = give(lowest->XinfaID, 2, 0);
        lowQuality = lowest->XinfaQua;
        highQuality = kind->XinfaQua;
        wornName = kind->XinfaName;
    }));
    GameHeroPanel::createAndShowPanel(static_cast<int>(OpenHeroPanelType::OHPT_HEART));
    driver->runFor(1);
    GameHeroPanel& screen = *GameHeroPanel::getSingletonPtr();
    ASSERT_NE(heroes().GetHeroByID(screen.getHeroId())->heartUids[0], 0);

    // The empty second slot: no choice, then a second heart of the kind that the hero wears.
    driver->tap(findIn<HeroRightPanelHeart>(&screen)->icon(1)->button());
    driver->runFor(1);
    auto* change = findIn<HeartChangePanel>(&screen);
    ASSERT_TRUE(change);
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(0.3f);
    EXPECT_TRUE(driver->showsText(text("qingxuanzexinfa")));
    // Found by uid, because the low heart lies in the same bag and the order of the list is not
    // relied on.
    const auto item = std::ranges::find(change->items(), twin, &HeartChooseIcon::getHeartUniId);
    ASSERT_NE(item, change->items().end());
    driver->tap(*item);
    driver->runFor(1.5f);
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(0.3f);
    EXPECT_TRUE(driver->showsText(Strprintf("%s%s%s", text("xinfa_conflict_1"), wornName, text("xinfa_conflict_2"))));
    // Both refusals have to come from the client: the words alone would not show that no request
    // had left.
    EXPECT_THAT(server.received<msg::DragToEquipPos>(), testing::IsEmpty());
    change->removeFromParent();
    driver->runFor(2);

    // The lowest heart's upgrade: nothing chosen, then a colour above its own.
    auto* upgrade = create<HeartUpgradePanel>(low, false);
    screen.addWindow(upgrade);
    driver->runFor(0.5f);
    ASSERT_TRUE(tapKey("querenshengji"));
    driver->runFor(0.3f);
    EXPECT_TRUE(driver->showsText(text("qingxuanzezhishaoyigexinfa")));
    // Keeps lowQuality + 1 at 4 or less. With a lowest quality of 1 the choice below asks for
    // colour 2, one above the heart that is to be fed.
    ASSERT_LT(lowQuality, 4);
    driver->runFor(1.5f);
    upgrade->_menu_choose(lowQuality + 1);
    driver->runFor(0.3f);
    EXPECT_TRUE(driver->showsText(text("bunengtunshigenggaopinzhidexinfa")));
    EXPECT_TRUE(upgrade->chosen().empty());
    EXPECT_THAT(server.received<msg::CombineHearts>(), testing::IsEmpty());
    upgrade->removeFromParent();

    // The twin's upgrade: of its own colour only worn hearts are left, of the one below it none at all.
    ASSERT_GT(highQuality - 1, lowQuality);
    upgrade = create<HeartUpgradePanel>(twin, false);
    screen.addWindow(upgrade);
    driver->runFor(0.5f);
    // Two reasons with words of their own. Of the twin's colour there are hearts, but they are
    // worn or are the twin itself, so the answer names the colour; of the colour below there are
    // none.
    const std::pair<int, std::string> choices[] = {
        {highQuality,
         Strprintf("%s%s%s", text("meiyouxianzhide"), ResourceData::GetStrByQua(highQuality), text("xinfa"))},
        {highQuality - 1, text("meiyougaipinzhixinfa")}};
    for (const auto& [quality, words] : choices) {
        // Time for the words of the refusal before to pass, so that each choice is judged by its
        // own.
        driver->runFor(1.5f);
        upgrade->_menu_choose(quality);
        driver->runFor(0.3f);
        EXPECT_TRUE(driver->showsText(words)) << quality;
    }
    EXPECT_TRUE(upgrade->chosen().empty());
}

TEST_F(HeartsPlay, TheColourChoosersWordsStandInTheMiddleOfTheirButtons)
{
    ASSERT_TRUE(enter());
    auto* upgrade = GetCurScenePanel()->add(create<HeartUpgradePanel>(bagHeart(), false), {.z = 50});
    // Opens the colour chooser through its handler, without a tap; the chooser is then found as
    // child 3 of the upgrade.
    upgrade->_menu_autoChoose();
    driver->runFor(0.5f);
    auto* chooser = upgrade->findChild<HeartChooseColorPanel>(3);
    ASSERT_TRUE(chooser);
    std::vector<const ColorMultiLabel*> captions;
    chooser->forEachInTree([&](Node& node) {
        if (const auto* caption = dynamic_cast<const ColorMultiLabel*>(&node))
            captions.push_back(caption);
    });
    ASSERT_EQ(captions.size(), 3u);
    for (const ColorMultiLabel* caption : captions) {
        // The runs hang below the label's origin.
        const Point middle = caption->toWorld({caption->getWidth() / 2, -caption->getHeight() / 2});
        const Point button = caption->getParent()->getWorldBounds().center();
        EXPECT_NEAR(middle.x, button.x, 1);
        EXPECT_NEAR(middle.y, button.y, 1);
    }
}

/// Every cell of the bag holds a heart.
void fillTheBag(demo::Session& session)
{
    std::vector<int> ids;
    for (const auto& [id, row] : session.table<XinFaConfig>().rows())
        if (id != msg::kFoundCopper && id != msg::kFoundFragment)
            ids.push_back(id);
    // Only hearts in the bag go; worn ones, at position 0, stay with their heroes. The cells from
    // 1 to kBagSize are then all free, so no cell gets two hearts.
    std::erase_if(session.player.hearts, [](const auto& entry) { return entry.second.position != 0; });
    for (int position = 1; position <= XinfaManager::kBagSize; ++position) {
        const int uid = ++session.player.lastUid;
        // The kinds are dealt in turn by the remainder: with ten kinds, position 1 takes ids[1],
        // position 10 takes ids[0] and position 11 takes ids[1] again. There has to be at least
        // one kind, or the remainder would divide by zero.
        session.player.hearts[uid] = {.uid = uid,
                                      .heartId = ids[static_cast<std::size_t>(position) % ids.size()],
                                      .level = 1,
                                      .position = position};
    }
}

TEST_F(HeartsPlay, AFullBagShowsEightyClippedHeartsAndRefusesToHunt)
{
    ASSERT_TRUE(enter(fillTheBag));
    ASSERT_TRUE(toMountain());
    EXPECT_EQ(hunt().scroll()->filledCount(), XinfaManager::kBagSize);
    // The same find button as in huntOneHeart(). No wait for a lock follows, since the full bag is
    // answered with words alone.
    driver->tap(fromTopLeft(258, 535));
    driver->runFor(0.5f);
    EXPECT_TRUE(driver->showsText(text("xinfabeibaoyiman")));
    driver->screenshot("hearts-full-bag");
    // Eighty icons, each clipped by its alpha inside the clipped list of the upgrade.
    driver->tap(hunt().scroll()->getLastXinfa());
    driver->runFor(1);
    driver->screenshot("hearts-upgrade-full-bag");
}

TEST_F(HeartsPlay, TheHuntOpensWithEverySlotMadeInItsFirstFrame)
{
    ASSERT_TRUE(enter(fillTheBag));
    ASSERT_TRUE(toMountain());
    FindHeartScroll& scroll = *hunt().scroll();
    // Tests the slot's position only, a single point, so a slot that is partly cut off still
    // counts as in view if its point lies inside.
    const auto inView = [&](const FindHeartScrollItem* slot) {
        return scroll.getViewRect().contains(slot->getWorldPosition());
    };
    // Checked with no time run since the hunt came up, so slots made over later frames would be
    // missing here.
    ASSERT_EQ(std::ssize(scroll.items()), FindHeartScroll::kSlots);
    for (const FindHeartScrollItem* slot : scroll.items()) {
        EXPECT_EQ(slot->getType(), FindHeartScrollItem::kFilled);
        EXPECT_TRUE(slot->findChild<HeartIcon>(1)) << "a slot out of sight has its icon too";
    }

    // The first heart is at the top, out of sight; the player scrolls to it and picks it.
    FindHeartScrollItem* first = scroll.items().front();
    // The way to the slot is only a test if it starts out of sight; otherwise the loop below would
    // not drag at all.
    ASSERT_FALSE(inView(first));
    const Point middle = scroll.getViewRect().center();
    // Each drag pulls the list down by 300, from 150 above the middle of the view to 150 below it,
    // which brings the top nearer. It stops when the first slot is in view, and after 20 drags in
    // any case.
    for (int drags = 0; drags < 20 && !inView(first); ++drags)
        driver->drag(middle + Point{0, 150}, middle + Point{0, -150});
    // The list may still be moving after the last drag, so the slot is checked again once a second
    // has passed.
    driver->runFor(1);
    ASSERT_TRUE(inView(first));
    EXPECT_EQ(first->getType(), FindHeartScrollItem::kFilled);
    EXPECT_TRUE(first->findChild<HeartIcon>(1)) << "its icon";
}

// Who is served first, on the hunt and on the upgrade and the shop over it: a lock before everything, the touch catcher
// that only watches, then the controls, the panel last.
TEST_F(HeartsPlay, TheHeartScreensServeTouchesInTheirOrder)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(toMountain());
    const int heart = bagHeart();
    ASSERT_NE(heart, 0);
    // Upgrade and shop are both laid over the hunt at the same depth, so the table can compare the
    // priorities of all three while they exist together.
    auto* upgrade = create<HeartUpgradePanel>(heart, true);
    hunt().add(upgrade, {.z = 9});
    auto* shop = create<HeartShopLayer>();
    hunt().add(shop, {.z = 9});
    driver->runFor(0.5f);
    // A smaller number is served earlier. The locks and the catcher sit just above INT_MIN, ahead
    // of all controls; then come the shop with 78 to 80, the upgrade with 84 to 86 and the hunt
    // with 101 to 104, so a screen on top gets a touch before the one beneath. Within each, the
    // panel has the highest number and is asked after its own lists and buttons.
    const struct {
        std::string_view child;
        Node* node;
        int priority;
    } rows[] = {
        {"the hunt's screen lock", hunt().findChild(7), INT_MIN + 5},
        {"the hunt's touch catcher", findIn<GameFindHeartPanelReplyer>(&hunt()), INT_MIN + 11},
        {"the found hearts", hunt().findChild(6), 101},
        {"the hunt's buttons", hunt().findChild(3), 102},
        {"the place", hunt().findChild(12), 103},
        {"the hunt", &hunt(), 104},
        {"the upgrade's screen lock", upgrade->findChild(7), INT_MIN + 6},
        {"the upgrade's list", upgrade->findChild(4), 84},
        {"the upgrade's buttons", upgrade->findChild(1), 85},
        {"the upgrade", upgrade, 86},
        {"the shop's list", shop->findChild(1) ? shop->findChild(1)->findChild(2) : nullptr, 78},
        {"the shop", shop, 80},
    };
    for (const auto& row : rows) {
        // A child that is not found is reported by its name in the table and ends the test, before
        // its priority is read through a null pointer.
        ASSERT_NE(row.node, nullptr) << row.child;
        EXPECT_EQ(row.node->getTouchPriority(), row.priority) << row.child;
    }
}

/// The overview window's hearts tab.
class HeartOverviewPlay : public HeartsPlay {
protected:
    static HeartOverview& tab() { return *HeartOverview::getSingletonPtr(); }
    static HeartPositionSprite* bagSlot(int position)
    {
        // Bag positions count from 1 and the vector from 0: position 1 is index 0. Position 0,
        // that of a worn heart, would wrap to a huge index, so ask only for hearts that are in the
        // bag.
        return tab().bagSlots()[static_cast<std::size_t>(position - 1)];
    }
    static Point at(const Node* node) { return node->getWorldPosition(); }

    /// A heart of the bag that the hero may wear beside those it wears, 0 when there is none.
    static int wearableBagHeart(int hero)
    {
        // Returns the last match of the map's order, where bagHeart() returns the first. A
        // conflict id of 0 means that the hero wears nothing that excludes this kind, so the
        // client does not refuse the heart for that reason.
        int found = 0;
        for (const auto& [uid, heart] : hearts().getMapXinfaBagItem())
            if (heart.bagPos != 0 && hearts().getConflictXinfaId(hero, heart.xinfaId) == 0)
                found = uid;
        return found;
    }
};

TEST_F(HeartOverviewPlay, HeartsAreDraggedOntoAHeroLockedMergedAndTidied)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openTab());
    driver->screenshot("hearts-overview");
    const int hero = tab().bagSlots().empty() ? 0 : heroes().GetActiveHeros().front()->heroId;
    ASSERT_NE(hero, 0);

    // A bag heart dragged onto the hero's first free open slot.
    const int slot = hearts().findBlankEquipPos(hero);
    // Slots count from 1, so a positive number is a free one that the hero can use.
    ASSERT_GT(slot, 0);
    const int uid = wearableBagHeart(hero);
    ASSERT_NE(uid, 0) << "a bag heart that the hero may wear";
    // A copy, since the stored heart changes with the drag; the position and the lock from before
    // it are still compared afterwards.
    const XinfaBagItem moved = *hearts().getXinfaBagItem(uid);
    // Lifted, it is drawn just above the bag and the pages; put back after a while, it stays as it was.
    const Point home = at(bagSlot(moved.bagPos));
    driver->touchDown(home);
    driver->runFor(0.2f);
    // A move of 60 is enough to lift the heart, and the dragged sprite exists only from then on.
    // Put back where it came from, the touch must count neither as a move nor as the tap that
    // would lock the heart.
    driver->touchMove(home + Point{0, 60});
    ASSERT_NE(tab().getSprDragingHeartBook(), nullptr);
    EXPECT_EQ(tab().getSprDragingHeartBook()->getZ(), 1);
    driver->touchMove(home);
    driver->touchUp(home);
    driver->runFor(0.5f);
    EXPECT_EQ(hearts().getXinfaBagItem(uid)->bagPos, moved.bagPos);
    EXPECT_EQ(hearts().getXinfaBagItem(uid)->locked, moved.locked);
    driver->drag(at(bagSlot(moved.bagPos)), tab().dropPoint(slot), 12);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(hearts().getXinfaBagItem(uid)->heroId, hero);

    // One heart dropped on another opens the merge dialog.
    const int first = bagHeart();
    const int other = bagHeart(first);
    ASSERT_NE(other, 0);
    driver->drag(at(bagSlot(hearts().getXinfaBagItem(other)->bagPos)),
                 at(bagSlot(hearts().getXinfaBagItem(first)->bagPos)), 12);
    // The dialog stands at its full size from its first frame: it does not pop in.
    driver->runFor(0.05f);
    const auto mergeFrame = driver->findPicture("t_zhutikuang_006.png");
    ASSERT_TRUE(mergeFrame);
    EXPECT_EQ(mergeFrame->bounds.size(), (Size{514, 277}));
    driver->runFor(1);
    EXPECT_TRUE(driver->showsText(text("jiangtunshi")));
    driver->screenshot("hearts-merge-dialog");
    const int before = bagCount();
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(bagCount(), before - 1);

    // A tap locks a bag heart; a second tap a moment later unlocks it.
    const int locked = bagHeart();
    // The full second after this tap matters: a second tap soon after would make a pair of it, as
    // further down.
    const int place = hearts().getXinfaBagItem(locked)->bagPos;
    driver->tap(at(bagSlot(place)));
    driver->runFor(1);
    EXPECT_TRUE(hearts().getXinfaBagItem(locked)->locked);
    driver->screenshot("hearts-overview-locked");

    // Two quick taps on a bag heart put it on the hero, and the second tap takes back the first one's lock.
    ASSERT_GT(hearts().findBlankEquipPos(hero), 0);
    // The heart must suit the hero beside those already worn, the one dragged there above
    // included; otherwise the double tap would be refused.
    const int paired = wearableBagHeart(hero);
    ASSERT_NE(paired, 0);
    // The single tap above has already sent a lock, so the count is taken now and the pair is
    // measured against it: with one message before, three are expected, and the last of them has
    // to say unlocked.
    const std::size_t locks = server.received<msg::LockHeart>().size();
    // The place is fixed before the first tap, so both taps hit the same point whatever happens to
    // the slot between them.
    const Point pairedAt = at(bagSlot(hearts().getXinfaBagItem(paired)->bagPos));
    driver->tap(pairedAt);
    driver->runFor(0.2f);
    driver->tap(pairedAt);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    ASSERT_EQ(server.received<msg::LockHeart>().size(), locks + 2);
    EXPECT_FALSE(server.received<msg::LockHeart>().back().locked);
    EXPECT_EQ(hearts().getXinfaBagItem(paired)->heroId, hero);
    EXPECT_FALSE(hearts().getXinfaBagItem(paired)->locked);

    // Merge all, and tidy.
    ASSERT_TRUE(tapKey("all_combine"));
    driver->runFor(1);
    // The steps before may have left nothing to merge, and the dialog is therefore confirmed only
    // if it came up.
    if (driver->findText(text("jiangtunshi"))) {
        ASSERT_TRUE(tapKey("queding"));
        ASSERT_TRUE(waitForUnlock());
    }
    ASSERT_TRUE(tapKey("zhenli"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    std::vector<int> positions;
    for (const auto& [id, heart] : hearts().getMapXinfaBagItem())
        if (heart.bagPos != 0)
            positions.push_back(heart.bagPos);
    std::ranges::sort(positions);
    // After tidying, the sorted positions have to be 1, 2, 3 and so on. A gap as in 1, 2, 4 fails
    // at index 2, where 3 is expected, and a cell used twice as in 1, 1, 2 fails at index 1.
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_EQ(positions[i], static_cast<int>(i) + 1);
    const int kept = bagCount();

    quit();
    ASSERT_TRUE(enter());
    EXPECT_EQ(bagCount(), kept);
    ASSERT_TRUE(openTab());
}

TEST_F(HeartOverviewPlay, MovesThatCannotBeMadeSendNothing)
{
    ASSERT_TRUE(enter());
    ASSERT_TRUE(openTab());
    const int hero = heroes().GetActiveHeros().front()->heroId;
    // Counts of messages so far, compared before and after each refused move. They cannot be held
    // against zero, because the test makes one real move in between.
    const auto lockings = [this] { return server.received<msg::LockHeart>().size(); };
    const auto moves = [this] {
        return server.received<msg::DragToBagPos>().size() + server.received<msg::DragToEquipPos>().size();
    };

    // A bag heart dropped on a slot that the hero's level has not opened stays in the bag.
    int closed = 1;
    while (closed <= HeroInfo::kHeartSlots && heroes().getIsXinfaPosOpen(hero, closed))
        ++closed;
    ASSERT_LE(closed, HeroInfo::kHeartSlots) << "every slot is open";
    const std::size_t movesBefore = moves();
    const int kept = bagHeart();
    driver->drag(at(bagSlot(hearts().getXinfaBagItem(kept)->bagPos)), tab().dropPoint(closed), 12);
    driver->runFor(1);
    EXPECT_EQ(moves(), movesBefore);
    EXPECT_EQ(hearts().getXinfaBagItem(kept)->heroId, 0);

    // A heart put on the hero by a drag...
    const int slot = hearts().findBlankEquipPos(hero);
    ASSERT_GT(slot, 0);
    const int worn = wearableBagHeart(hero);
    ASSERT_NE(worn, 0);
    driver->drag(at(bagSlot(hearts().getXinfaBagItem(worn)->bagPos)), tab().dropPoint(slot), 12);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    ASSERT_EQ(hearts().getXinfaBagItem(worn)->heroId, hero);
    // Slot numbers count from 1 here too, hence the - 1. The place is kept as a point because it
    // is tapped three times, alone and then as a pair.
    const Point onHero = tab().getDictEquipPos().at(0)[static_cast<std::size_t>(slot - 1)]->getWorldPosition();

    // ...is not locked by a tap,
    const std::size_t locksBefore = lockings();
    driver->tap(onHero);
    // A full second keeps this tap apart from the next two, so that it is judged as a single one.
    driver->runFor(1);
    EXPECT_EQ(lockings(), locksBefore);
    EXPECT_FALSE(hearts().getXinfaBagItem(worn)->locked);

    // and a double tap cannot take it off into a full bag.
    for (int place = hearts().findBlankBagPos(), uid = 900'000; place != -1; place = hearts().findBlankBagPos())
        hearts().loadXinfaBagInfo(
            {.uid = uid++, .xinfaId = hearts().getXinfaBagItem(kept)->xinfaId, .level = 1, .bagPos = place});
    const std::size_t movesThen = moves();
    driver->tap(onHero);
    // 0.1 seconds between the taps make them a pair, which would take the heart off if the bag had
    // room.
    driver->runFor(0.1f);
    driver->tap(onHero);
    EXPECT_TRUE(waitForKey("beibaoyiman"));
    driver->runFor(0.5f);
    EXPECT_EQ(moves(), movesThen);
    EXPECT_EQ(hearts().getXinfaBagItem(worn)->heroId, hero);
}

/// The screens of the hearts outside the window stack, at three sizes.
class HeartsGallery : public HeartsPlay, public testing::WithParamInterface<Size> {
protected:
    // Replaces the usual start with one at the parameter's screen size; enter() then logs in on
    // that screen.
    void SetUp() override { launch({.screen = GetParam()}); }

    void shoot(std::string_view name)
    {
        driver->runFor(1);
        // One folder for each size, so the same screen does not overwrite itself: the first is
        // gallery/960x576/hearts-overview.
        driver->screenshot(Strprintf("gallery/%gx%g/%s", GetParam().width, GetParam().height, name));
    }
};

TEST_P(HeartsGallery, EveryHeartScreenOpens)
{
    ASSERT_TRUE(enter());
    const int heart = bagHeart();
    const int hero = heroes().GetActiveHeros().front()->heroId;
    ASSERT_NE(heart, 0);
    Node* layer = GetCurScenePanel();
    ASSERT_TRUE(openTab());
    shoot("hearts-overview");
    // Out of the way before the other screens are laid over the scene, so that it does not show in
    // their pictures.
    OverviewPanel::getSingletonPtr()->HideOverviewPanel();
    // Holds functions rather than nodes: each screen is built when its turn comes, after the one
    // before has been removed, and not all at once while the list is made. The merge takes a
    // second bag heart, and the shop's dialog the first row of the shop, which must not be empty.
    for (auto& [name, make] : std::vector<std::pair<std::string, std::function<Node*()>>>{
             {"heart-upgrade", [&] { return create<HeartUpgradePanel>(heart, false); }},
             {"heart-upgrade-colours",
              [&] {
                  auto* upgrade = create<HeartUpgradePanel>(heart, false);
                  upgrade->_menu_autoChoose();
                  return upgrade;
              }},
             {"heart-change", [&] { return create<HeartChangePanel>(1, 0, hero); }},
             {"heart-shop", [] { return create<HeartShopLayer>(); }},
             {"heart-shop-dialog",
              [] { return create<HeartShopDialog>(XinfaShop::instance()->GetXinfaShopDatas().begin()->first); }},
             {"heart-merge-all", [] { return create<HeartCombineDialog>(true, 0, 0, 0); }},
             {"heart-merge", [&] { return create<HeartCombineDialog>(false, heart, bagHeart(heart), 2); }},
             {"hunt-help", [] { return create<FindHeartHelpPanel>(); }},
         }) {
        Node* screen = layer->add(make(), {.z = 50});
        shoot(name);
        screen->removeFromParent();
    }
}

// The third argument names each case after its size, such as 960x576. %g prints whole numbers
// without a decimal point, which GoogleTest would not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Screens, HeartsGallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test

namespace wuxia::test {
namespace {

/// The guides whose steps the heart screens host, followed by taps on the buttons that they point at.
class HeartGuides : public HeartsPlay {
protected:
    [[nodiscard]] testing::AssertionResult enterBefore(std::initializer_list<GuideId> guides,
                                                       const std::function<void(demo::Session&)>& prepare = {})
    {
        // Takes the guides off the passed ones in the server's record first, and lets the caller's
        // preparation work on the record after that.
        const auto entered = enter([guides, prepare](demo::Session& session) {
            for (const GuideId id : guides)
                session.player.passedGuides.erase(static_cast<int>(id));
            if (prepare)
                prepare(session);
        });
        // The client keeps a list of its own, which is cleared too, so that both sides take the
        // guides as not yet passed. This has to follow the login, which brings the user's data.
        for (const GuideId id : guides)
            std::erase(user().passedGuides, static_cast<int>(id));
        return entered;
    }

    [[nodiscard]] testing::AssertionResult tapStep(GuideStep step)
    {
        // The step is checked before its button is sought, so a guide that has stalled or run
        // ahead is reported with both places, as in "not at 1007/3 but at 1007/2", instead of as a
        // missing button.
        if (!guide().isAt(step))
            return testing::AssertionFailure()
                   << "the guide is not at " << static_cast<int>(step.id) << "/" << step.step << " but at "
                   << static_cast<int>(guide().getCurrentId()) << "/" << guide().getCurrentStep();
        Node* button = guide().getButtonWithIdStep(step);
        if (!button)
            return testing::AssertionFailure() << "no button for step " << step.step;
        driver->tap(button->getWorldPosition());
        if (auto unlocked = waitForUnlock(); !unlocked)
            return unlocked;
        // Time for the guide to move on, as the caller may ask for the next step straight away.
        driver->runFor(0.5f);
        return testing::AssertionSuccess();
    }

    /// Guide 1007 from the mountain on: one hunt, the heroes' hearts, the first slot, the first heart, the confirm.
    void followTheHeartGuide(const std::function<void()>& beforeTheHunt = {})
    {
        // The assertions below leave only this function and not the test that calls it, so a test
        // should have nothing after the call that relies on the guide having been completed.
        guide().showNewbieGuidePanel({GuideId::Hearts, 1});
        driver->runFor(1);
        ASSERT_TRUE(toMountain());
        driver->runFor(1);
        // Runs as late as possible, with the mountain open and the hunt's tap next, so that a
        // random sequence set here is not used up by what comes before.
        if (beforeTheHunt)
            beforeTheHunt();
        ASSERT_TRUE(tapStep(kHuntFindButton));
        driver->runFor(2);
        ASSERT_TRUE(tapStep(kHuntToHeroesButton));
        driver->runFor(1);
        ASSERT_TRUE(windows().isVisible(EWindowShowId::Hero));
        // The hero screen's first heart slot, empty, opens the change panel.
        const int hero = GameHeroPanel::getSingletonPtr()->getHeroId();
        ASSERT_TRUE(tapStep(kHeartsFirstSlot));
        ASSERT_TRUE(tapStep(kChangeFirstHeart));
        ASSERT_TRUE(tapStep(kChangeConfirm));
        driver->runFor(1);
        EXPECT_TRUE(guide().getIsIdPassed(GuideId::Hearts));
        EXPECT_NE(heroes().GetHeroByID(hero)->heartUids[0], 0);
    }
};

TEST_F(HeartGuides, TheMarketGuideLeadsFromTheCampaignMapThroughTheMarketToTheOneKeyHunt)
{
    // Both guides are made open again because the second takes over where the first ends: once the
    // market's is passed, the guide has to stand at the found heart's slot.
    ASSERT_TRUE(enterBefore({GuideId::Market, GuideId::HeartUpgrade}));
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    driver->runFor(1);
    guide().showNewbieGuidePanel({GuideId::Market, 1});
    // Home, the copper's plus, the market's OK and cancel, the mountain, the one-key hunt.
    for (int step = 1; step <= 6; ++step) {
        // A step may come only after a change of scene or a window's opening, so the guide is
        // waited for and not just asked, unlike in tapStep().
        ASSERT_TRUE(driver->runUntil([step] { return guide().isAt({GuideId::Market, step}); })) << step;
        Node* button = nullptr;
        ASSERT_TRUE(driver->runUntil([&] {
            // Asked for again on each poll, since the button may not exist yet when its step
            // begins. It must also be really visible, as the tap goes to its place on screen and
            // not to the node.
            button = guide().getButtonWithIdStep({GuideId::Market, step});
            return button && utilUi::getIsReallyVisible(button);
        })) << step;
        driver->runFor(1);
        driver->screenshot(Strprintf("hearts-market-guide-%d", step));
        driver->tap(button->getWorldPosition());
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
    }
    ASSERT_TRUE(runUntilReally([] { return guide().getIsIdPassed(GuideId::Market); }));
    EXPECT_TRUE(guide().isAt(kFoundHeartSlot));
}

TEST_F(HeartGuides, TheOneKeyHuntLeadsOnToFeedingTheHeartItFound)
{
    ASSERT_TRUE(enterBefore({GuideId::Market, GuideId::HeartUpgrade}));
    ASSERT_TRUE(toMountain());
    // Starts the guide at the one-key hunt's own step, so the way over the campaign map and the
    // market is left to the test above.
    guide().showNewbieGuidePanel(kOneKeyHuntButton);
    driver->runFor(1);
    ASSERT_TRUE(tapStep(kOneKeyHuntButton));
    // The market's guide counts as passed only once the hunt has been answered, and the guide of
    // the upgrade follows from there; the steps below belong to that one.
    ASSERT_TRUE(runUntilReally([] { return guide().getIsIdPassed(GuideId::Market); }));
    driver->runFor(1);
    ASSERT_TRUE(guide().isAt(kFoundHeartSlot)) << guide().getCurrentStep();
    driver->screenshot("hearts-guide-found-heart");
    // Each tap opens what the next step points at: the heart's dialog, the upgrade, the chosen
    // food and the confirmation. The order cannot be changed, as tapStep() fails when the guide
    // stands elsewhere.
    ASSERT_TRUE(tapStep(kFoundHeartSlot));
    ASSERT_TRUE(tapStep(kHeartUpgradeButton));
    ASSERT_TRUE(tapStep(kUpgradeFirstFood));
    driver->screenshot("hearts-guide-confirm");
    ASSERT_TRUE(tapStep(kUpgradeConfirm));
    driver->runFor(3);
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::HeartUpgrade));
}

TEST_F(HeartGuides, TheHeartGuideHuntsAndPutsTheFoundHeartOnAHero)
{
    // As a newcomer's, the heroes wear no heart yet.
    ASSERT_TRUE(enterBefore({GuideId::Hearts}, [](demo::Session& session) {
        // Only worn hearts go and the bag keeps its own. The guide needs an empty first slot,
        // because the tap on it has to open the change panel at once and not a worn heart's
        // dialog.
        std::erase_if(session.player.hearts, [](const auto& entry) { return entry.second.heroId > 0; });
    }));
    followTheHeartGuide();
}

TEST_F(HeartGuides, TheHeartGuidesHuntFindsAHeartForAPlayerWhoHasNone)
{
    // With the bag empty as well, the heart that the change panel offers can come only from the
    // guide's own hunt.
    ASSERT_TRUE(enterBefore({GuideId::Hearts}, [](demo::Session& session) { session.player.hearts.clear(); }));
    // A sequence whose first draw is a worthless find: the change panel would have no heart to point at.
    followTheHeartGuide(
        [this] { server.withPlayer("master1", [](demo::Session& session) { session.random() = Random(2); }); });
}

} // namespace
} // namespace wuxia::test
