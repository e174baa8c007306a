/*
 * Plays the inn, where heroes are drawn, from both ends: a client driven by messages and taps, and
 * a demo server whose player record can be set up and read back. Draw results arrive as
 * notifications, which the fixture collects in two lists, one for single results and one for grids
 * of ten. The tests check those lists, the layers on the screen, and whether client and server
 * still agree. A test logs in first, then draws and waits for the unlock, and only then reads what
 * was collected.
 */
#include "protocol/messages/Inn.h"

#include "config/HeroTables.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/InnManager.h"
#include "data/heroes/PackManager.h"
#include "data/heroes/XinfaManager.h"
#include "demo/server/Rules.h"
#include "engine/ui/Menu.h"
#include "features/inn/GameInnPanel.h"
#include "features/inn/GetNewHeroLayer.h"
#include "features/inn/InnGuideSteps.h"
#include "features/inn/InnHeroNodes.h"
#include "features/inn/InnMessages.h"
#include "features/story/StorySystem.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/text/StrokeLabel.h"

#include <set>

namespace wuxia::test {
namespace {

using namespace testing;

/// The guest whom the guides expect after the first draw.
constexpr int kGuest = 150007;

// The lists grow for as long as one test runs, across relogins too, so a test that draws
// repeatedly compares sizes before and after or clears them.
class Inn : public PlayTest {
protected:
    Inn()
    {
        m_watching.push_back(observe(kShowNewHero, [this](const GetNewHeroParams& shown) { single.push_back(shown); }));
        m_watching.push_back(
            observe(kShowTenHeroes, [this](const std::vector<GetNewHeroParams>& shown) { grids.push_back(shown); }));
    }

    // Takes any request type. The returned result carries the failure, so callers wrap it in
    // ASSERT_TRUE to stop at a request that never unlocks.
    testing::AssertionResult ask(const auto& request)
    {
        sendAndLock(request);
        return waitForUnlock();
    }

    /// The client holds what the server says the player has.
    void expectSameAsServer()
    {
        // The record is looked up by accountName, which must therefore be the account that logged
        // in. A failed ASSERT in this lambda leaves only the lambda: the remaining comparisons are
        // skipped, and the calling test goes on.
        server.withPlayer(accountName, [this](demo::Session& session) {
            const demo::Player& player = session.player;
            EXPECT_EQ(std::tuple(user().copper, user().ingots), std::tuple(player.user.copper, player.user.ingots));
            for (const auto& [id, hero] : player.heroes) {
                const HeroInfo* held = heroes().GetHeroByID(id);
                ASSERT_NE(held, nullptr) << id;
                EXPECT_EQ(held->quality, hero.quality) << id;
            }
            // Goods are compared just for the ids that the collected draws touched; the hearts
            // below are compared by their number.
            for (const int itemId : drawnItems())
                EXPECT_EQ(pack().GetPackItemNum(itemId), demo::itemCount(player, itemId)) << itemId;
            EXPECT_EQ(hearts().getMapXinfaBagItem().size(), player.hearts.size());
            // FieldsAre needs one matcher per field, so a field added to either place's struct
            // must be added here as well.
            EXPECT_THAT(inn().getPlace_1(), FieldsAre(player.inn.normalFreeDraws, player.inn.normalFreeTime));
            EXPECT_THAT(inn().getPlace_2(), FieldsAre(player.inn.specialFreeTime, player.inn.specialFlag));
        });
    }

    /// The first layer of that class on the system layer.
    template <class T>
    static T* shown()
    {
        // Gives null both when there is no game system and when no child has that type, so tests
        // use it to check absence too.
        if (CGameSystem* system = GetGameSystemPtr())
            for (const Ref<Node>& child : system->getChildren())
                if (auto* layer = dynamic_cast<T*>(child.get()))
                    return layer;
        return nullptr;
    }

    // Dereferences the singleton unchecked, so the inn must be open before this is called.
    static GameInnPanel& panel() { return *GameInnPanel::getSingletonPtr(); }

    /// By taps on its building in the city.
    void openByTheBuilding() { ASSERT_TRUE(tapBuilding(building::kInn, EWindowShowId::Inn)); }

    // The ASSERT returns from this helper alone; callers wrap the call in ASSERT_NO_FATAL_FAILURE
    // so that they stop as well.
    void tapAndWait(const Node* button)
    {
        driver->tap(button);
        ASSERT_TRUE(waitForUnlock());
    }

    /// Presses OK on every result layer in turn, a hero's own presentation first; returns how many layers closed.
    int closeResults(std::string_view picture)
    {
        int closed = 0;
        // The bound keeps a layer that never closes from hanging the test: 200 rounds of 0.7
        // seconds are 140 seconds of play, plus one for each picture.
        for (int round = 0; round < 200; ++round) {
            driver->runFor(0.7f);
            // The grid counts as ready only once no hero's presentation is left and it has
            // finished filling. Until then a round merely lets time pass.
            const bool gridDone =
                !shown<GetNewHeroLayer>() && shown<GetTenHeroLayer>() && shown<GetTenHeroLayer>()->isDone();
            if (shown<GetNewHeroLayer>() || gridDone) {
                // Pictures are taken of the first layer and of the finished grid. Ten draws with
                // three heroes close four layers but give two pictures, "ten" and "ten-grid".
                if (closed == 0 || gridDone) {
                    driver->runFor(1);
                    driver->screenshot(Strprintf("inn/%s%s", picture, gridDone ? "-grid" : ""));
                }
                EXPECT_TRUE(tapKey("queding"));
                ++closed;
            } else if (!shown<GetTenHeroLayer>()) {
                // Neither kind of layer is left, so everything has been closed.
                break;
            }
        }
        return closed;
    }

    /// The goods and the heroes' fragments that the draws so far have given.
    std::set<int> drawnItems() const
    {
        // A set, so that an item drawn several times is compared once. Heroes are noted by their
        // fragments' id, whether new or already held; a hero without a config row is passed over.
        std::set<int> ids;
        const auto note = [&ids](const GetNewHeroParams& result) {
            if (result.kind == GetNewHeroKind::Goods)
                ids.insert(result.itemId);
            else if (const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(result.heroId))
                ids.insert(row->PieceId);
        };
        std::ranges::for_each(single, note);
        for (const auto& grid : grids)
            std::ranges::for_each(grid, note);
        return ids;
    }

    // Set this before logging in when another account is wanted.
    std::string accountName = "newcomer";
    std::vector<GetNewHeroParams> single;
    std::vector<std::vector<GetNewHeroParams>> grids;

private:
    // Declared last and so destroyed first, before the lists that the callbacks write to.
    std::vector<Subscription> m_watching;
};

TEST_F(Inn, TheFirstFreeDrawBringsTheGuestAndTenDrawsKeepBothSidesAlike)
{
    ASSERT_TRUE(logIn(accountName));
    const int freeDraws = inn().getPlace_1().freeDraws;
    ASSERT_TRUE(ask(msg::InnDraw{msg::InnPlace::Normal, 1}));
    EXPECT_THAT(single, ElementsAre(GetNewHeroParams{GetNewHeroKind::NewHero, kGuest, 5, 0, 0}));
    EXPECT_EQ(inn().getPlace_1().freeDraws, freeDraws - 1);
    EXPECT_FALSE(inn().getIsPlace_1_free());

    // Set on the server's side after the login, so the comparison at the end also shows that the
    // client's balance has followed.
    server.withPlayer(accountName, [this](demo::Session& session) { session.player.user.ingots = 5000; });
    ASSERT_TRUE(ask(msg::InnDraw{msg::InnPlace::Special, 10}));
    ASSERT_THAT(grids, ElementsAre(SizeIs(10)));
    EXPECT_THAT(grids[0], Contains(Field(&GetNewHeroParams::heroId, Ne(0))));
    expectSameAsServer();
}

TEST_F(Inn, FragmentsRecruitAHeroWhomTheClientThenHolds)
{
    const int heroId = 120001;
    const HeroConfigData* row = nullptr;
    ASSERT_TRUE(logIn(accountName, [&](demo::Session& session) {
        row = session.table<HeroConfig>().find(heroId);
        ASSERT_NE(row, nullptr);
        // Grants exactly the number that the recruiting costs, which is why the pack must hold
        // none afterwards.
        demo::grant(session, {SGoods::item(row->PieceId, row->InviteNum)});
    }));
    ASSERT_TRUE(ask(msg::ImproveHero{heroId}));
    EXPECT_THAT(single, ElementsAre(GetNewHeroParams{GetNewHeroKind::NewHero, heroId, 2, 0, 0}));
    ASSERT_NE(heroes().GetHeroByID(heroId), nullptr);
    EXPECT_EQ(pack().GetPackItemNum(row->PieceId), 0);
    expectSameAsServer();
}

TEST_F(Inn, AVeteranRecruitsOnceAndTenTimesAtEachPlaceByTapsAndAgainAfterARelogin)
{
    accountName = "master";
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(logIn(accountName, [](demo::Session& session) {
            session.player.user.ingots = 100000;
            session.player.user.copper = 10'000'000;
        }));
        driver->runFor(1);
        ASSERT_NO_FATAL_FAILURE(openByTheBuilding());
        driver->screenshot(Strprintf("inn/panel-%d", visit));
        single.clear();
        grids.clear();
        // Both places are taken from the panel once, before the first draw, so the panel must stay
        // open until the loop ends.
        for (InnPlaceNode* place : {panel().normalPlace(), panel().specialPlace()}) {
            const std::size_t singles = single.size();
            ASSERT_NO_FATAL_FAILURE(tapAndWait(place->oneDrawButton()));
            EXPECT_EQ(single.size(), singles + 1);
            EXPECT_EQ(closeResults("single"), 1);
            const std::size_t tens = grids.size();
            ASSERT_NO_FATAL_FAILURE(tapAndWait(place->tenDrawButton()));
            ASSERT_EQ(grids.size(), tens + 1);
            ASSERT_THAT(grids.back(), SizeIs(10));
            // Heroes already held are presented like new ones, while goods appear in the grid
            // alone. With three heroes and seven goods, four layers are closed.
            const auto heroes = std::ranges::count_if(grids.back(), [](const GetNewHeroParams& result) {
                return result.kind == GetNewHeroKind::NewHero || result.kind == GetNewHeroKind::OwnedHero;
            });
            // Each hero's own presentation, and then the grid.
            EXPECT_EQ(closeResults("ten"), heroes + 1);
            EXPECT_EQ(shown<GetTenHeroLayer>(), nullptr);
        }
        expectSameAsServer();
        ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
        EXPECT_TRUE(driver->runUntil([] { return !windows().isVisible(EWindowShowId::Inn); }));
        // Quitting after the first visit makes the second start from a new login, with the
        // balances set again.
        if (visit == 0)
            quit();
    }
}

TEST_F(Inn, TheRecruitingGuideLeadsFromTheBuildingThroughBothPlacesToTheExit)
{
    accountName = "master";
    ASSERT_TRUE(logIn(accountName, [](demo::Session& session) {
        session.player.inn.normalFreeDraws = 5;
        session.player.inn.normalFreeTime = 0;
        session.player.inn.specialFreeTime = 0;
        session.player.passedGuides.erase(static_cast<int>(GuideId::Inn));
    }));
    // The guide was struck from the server's record during the login; the client keeps its own
    // list, which needs the same.
    std::erase(user().passedGuides, static_cast<int>(GuideId::Inn));
    driver->runFor(1);
    ASSERT_TRUE(scrollToBuilding(building::kInn));
    guide().showNewbieGuidePanel(kInnBuilding);
    for (int step = 1; step <= 6; ++step) {
        // Each step must be reached through the tap that ended the one before; the message tells
        // where the guide stood instead.
        ASSERT_TRUE(driver->runUntil([step] {
            return guide().isAt({GuideId::Inn, step});
        })) << step
            << " at " << static_cast<int>(guide().getCurrentId()) << " " << guide().getCurrentStep() << " inn shown "
            << windows().isVisible(EWindowShowId::Inn);
        driver->runFor(2);
        // A story may be running at this step. Taps lead through it, at most 40 of them, or 12
        // seconds.
        for (int taps = 0; taps < 40 && StorySystem::IsStorySystemRunning(); ++taps) {
            driver->tap({480, 400});
            driver->runFor(0.3f);
        }
        driver->screenshot(Strprintf("inn/guide-%d", step));
        const Node* button = guide().getButtonWithIdStep({GuideId::Inn, step});
        ASSERT_NE(button, nullptr) << step;
        const Node* ring = button->findChild(NewbieGuideHelper::kMarkTag);
        ASSERT_NE(ring, nullptr) << step;
        // Taps where the guide's mark is drawn, not the button itself, so a misplaced mark fails
        // the test.
        driver->tap(ring->getWorldPosition());
        ASSERT_TRUE(waitForUnlock());
    }
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Inn));
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Inn));
}

TEST_F(Inn, OverTheCampaignMapTheGridsOkClosesItAndTheDrawButtonsBehindItSpendNothing)
{
    accountName = "master";
    ASSERT_TRUE(logIn(accountName, [](demo::Session& session) { session.player.user.ingots = 100000; }));
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    showPanel(RecordId::Inn);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Inn); }));
    driver->runFor(0.5f);
    const MenuItemScale* ten = panel().specialPlace()->tenDrawButton();
    ASSERT_NO_FATAL_FAILURE(tapAndWait(ten));
    ASSERT_NE(shown<GetTenHeroLayer>(), nullptr);
    // Read after the draw has been paid for, so that only the next tap could change it.
    const std::int64_t ingots = user().ingots;
    // A tap where the draw button stands, under the grid, reaches nothing.
    driver->tap(ten);
    driver->step();
    // A draw sent by that tap would show here as a lock.
    EXPECT_FALSE(GetGameSystemPtr()->isLocked());
    EXPECT_EQ(user().ingots, ingots);
    // The number of heroes varies with the draw, but the grid itself is always one layer.
    EXPECT_GE(closeResults("campaign"), 1);
    EXPECT_EQ(shown<GetTenHeroLayer>(), nullptr);
    EXPECT_TRUE(windows().isVisible(EWindowShowId::Inn));
}

TEST_F(Inn, OnlyTheScenesWithALookOfTheInnMakeIt)
{
    ASSERT_TRUE(logIn("master"));
    // Both allowances must stand before the scene changes, since the checks they name may fail
    // from then on.
    allowFailedCheck("registerWithTouchDispatcher failed");
    // The melee's scene, entered without a replay to show, stands empty.
    allowFailedCheck("nothing to replay for a fight");
    TempSceneTo(sceneState::Melee);
    ASSERT_TRUE(waitForScene(sceneState::Melee));
    // Shows that the scene has a panel, so the inn's absence below is not due to a missing one.
    ASSERT_NE(GetCurScenePanel(), nullptr);
    openWindow(EWindowShowId::Inn);
    driver->runFor(0.5f);
    EXPECT_EQ(GameInnPanel::getSingletonPtr(), nullptr);
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Inn));
    EXPECT_TRUE(log.contains("init failed"));
}

TEST_F(Inn, AHeroAlreadyHeldIsPresentedWithItsNameOnThePlateAndItsNoteAboveAll)
{
    ASSERT_TRUE(logIn("master"));
    // Made directly, without a draw; the layer puts itself on the system layer, where shown()
    // finds it.
    GetNewHeroLayer::create({GetNewHeroKind::OwnedHero, 110001, 1, 0, 0});
    driver->runFor(1.5f);
    GetNewHeroLayer* layer = shown<GetNewHeroLayer>();
    ASSERT_NE(layer, nullptr);
    driver->screenshot("inn/owned-hero");
    // The depth of each part among the layer's children.
    const auto depthOf = [layer](const std::function<bool(const Node&)>& is) {
        for (const Node* child : layer->getChildren())
            if (is(*child))
                return child->getZ();
        // No part expects this value, so a missing part fails its comparison.
        return INT_MIN;
    };
    // A higher number lies further in front: the name at 1, the OK button at 2, the note at 3.
    // Parts are told apart by type, and the first child of a type counts.
    const struct {
        std::string_view part;
        std::function<bool(const Node&)> is;
        int z;
    } kParts[] = {
        {"name", [](const Node& node) { return dynamic_cast<const ColorMultiLabel*>(&node) != nullptr; }, 1},
        {"note", [](const Node& node) { return dynamic_cast<const StrokeLabel*>(&node) != nullptr; }, 3},
        {"ok", [](const Node& node) { return dynamic_cast<const Menu*>(&node) != nullptr; }, 2},
    };
    for (const auto& part : kParts)
        EXPECT_EQ(depthOf(part.is), part.z) << part.part;
}

TEST_F(Inn, AGridOfNothingOffersItsOkAtOnce)
{
    ASSERT_TRUE(logIn("master"));
    notify(kShowTenHeroes, {});
    GetTenHeroLayer* grid = shown<GetTenHeroLayer>();
    ASSERT_NE(grid, nullptr);
    // Checked before any frame has run, so an empty grid must be done from the start.
    EXPECT_TRUE(grid->isDone());
    EXPECT_TRUE(tapKey("queding"));
    driver->step();
    EXPECT_EQ(shown<GetTenHeroLayer>(), nullptr);
}

} // namespace
} // namespace wuxia::test
