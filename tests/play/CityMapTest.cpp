/*
 * Plays the city scene through the driver: a test logs in to the demo server, drags, taps or
 * pushes a server message, lets time run, then reads the map's offset, the buildings and the
 * pictures on screen. The fixture swaps four panels for openers that append to one shared list,
 * which tells where a tap or a trace led. World positions move with the scroll, so a place is read
 * again once the map has moved. The two closing tests start no game and hand small tables straight
 * to the map rules.
 */
#include "base/Files.h"
#include "config/CityTables.h"
#include "config/MethodTables.h"
#include "data/GameData.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/heroes/InnManager.h"
#include "demo/server/Session.h"
#include "features/city/map/BuildAtrNode.h"
#include "features/city/map/BuildControlBtn.h"
#include "features/city/map/BuildObject.h"
#include "features/city/map/BuildSceneCloud.h"
#include "features/city/map/BulidScene.h"
#include "features/city/map/MapRules.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "protocol/messages/City.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "tests/support/DemoPack.h"

namespace wuxia::test {
namespace {

using namespace building;
using testing::ElementsAre;
using testing::IsEmpty;

class CityMap : public PlayTest {
protected:
    /// A veteran, or one who is set back to that level. Panels only record that they were opened.
    void enterCity(std::optional<int> level = {})
    {
        // The campaign gate gets no opener here, so a tap on it still changes the scene.
        for (const RecordId record : {RecordId::Inn, RecordId::Shop, RecordId::Methods, RecordId::Spirits})
            registerPanelOpener({.record = record, .open = [this, record](int) { opened.push_back(record); }});
        ASSERT_TRUE(logIn("master", [level](demo::Session& session) {
            // Level and buildings have to change together: a veteran set back to 12 would
            // otherwise keep the buildings whose AppearCondition is above 12. The result of find
            // is dereferenced, so each building of the session needs its row in BuildConfig.
            if (level) {
                session.player.user.level = *level;
                std::erase_if(session.player.buildings, [&](const auto& entry) {
                    return session.table<BuildConfig>().find(entry.first)->AppearCondition > *level;
                });
            }
        }));
        driver->runFor(1);
    }

    static BulidScene& map() { return *BulidScene::getSingletonPtr(); }
    static float offset() { return map().getContentOffset().x; }
    static Point placeOf(int id) { return map().findBuilding(id)->getWorldPosition(); }

    // The exchange empties the list, so the next call starts afresh. Whatever was recorded before
    // the tap and not yet taken comes back too, in order of opening.
    std::vector<RecordId> openedBy(Point tap)
    {
        driver->tap(tap);
        driver->runFor(1);
        return std::exchange(opened, {});
    }

    std::vector<RecordId> opened;
};

TEST_F(CityMap, DragsWithInertiaAndStopsAtItsEnds)
{
    enterCity();
    // Offsets run from 0 at one end down to the negative minContainerOffset at the other; the map
    // starts between them.
    ASSERT_EQ(offset(), -530);
    const Point inn = placeOf(kInn);
    const Point gate = placeOf(kCampaign);

    driver->drag(inn, inn - Point{100, 0}, 10);
    // Read at the moment of release, so the further 100 points expected below can only come from
    // the map's own motion.
    const float released = offset();
    driver->runFor(3);
    EXPECT_LT(offset(), released - 100);
    EXPECT_FALSE(map().isScrollingByItself());
    // The inn moves one to one with the offset, while the gate lies on a layer that moves 0.8 as
    // far. Had the map gone from -530 to -780, the inn would have shifted by -250 and the gate by
    // -200.
    EXPECT_NEAR(placeOf(kInn).x - inn.x, offset() + 530, 0.1);
    EXPECT_NEAR(placeOf(kCampaign).x - gate.x, 0.8 * (offset() + 530), 0.1);
    EXPECT_THAT(opened, IsEmpty()) << "the drag began on the inn";

    driver->drag({200, 300}, {800, 300}, 4);
    driver->runFor(3);
    EXPECT_EQ(offset(), 0);
    driver->drag({800, 300}, {200, 300}, 4);
    driver->runFor(3);
    EXPECT_EQ(offset(), map().minContainerOffset().x);
}

TEST_F(CityMap, ATapOpensABuildingByItsOutlineOrItsNamePlate)
{
    enterCity();
    EXPECT_EQ(map().GetActivateBuildCount(), map().GetBuildCount());
    const Rect inn = map().findBuilding(kInn)->getWorldBounds();
    EXPECT_THAT(openedBy(inn.center()), ElementsAre(RecordId::Inn));
    // Inside the bounding rectangle but outside the drawn shape, so testing the rectangle alone
    // would open the inn by mistake.
    EXPECT_THAT(openedBy({inn.maxX() - 25, inn.maxY() - 4}), IsEmpty()) << "a clear corner of the picture";
    EXPECT_THAT(openedBy(driver->findPicture("build_name_4.png")->bounds.center() - Point{0, 14}),
                ElementsAre(RecordId::Inn));

    ASSERT_TRUE(scrollToBuilding(kMethodHall));
    EXPECT_THAT(openedBy(placeOf(kMethodHall)), ElementsAre(RecordId::Methods)) << "through the front layer";
    ASSERT_TRUE(scrollToBuilding(kMerchant));
    EXPECT_THAT(openedBy(placeOf(kMerchant)), ElementsAre(RecordId::Shop));
    // A hidden building keeps its position, so only its visibility can stop this tap.
    map().findBuilding(kMerchant)->setVisible(false);
    EXPECT_THAT(openedBy(placeOf(kMerchant)), IsEmpty());

    ASSERT_TRUE(scrollToBuilding(kCampaign));
    driver->tap(placeOf(kCampaign));
    EXPECT_TRUE(waitForScene(sceneState::Campaign));
}

TEST_F(CityMap, AClosedBuildingTellsItsLevelAndOpensWithIt)
{
    // Level 12 lies below both conditions told here, 16 for the merchant and 13 for the method
    // hall.
    enterCity(12);
    ASSERT_TRUE(scrollToBuilding(kMerchant));
    EXPECT_THAT(openedBy(placeOf(kMerchant)), IsEmpty());
    EXPECT_TRUE(driver->showsText("掌门等级达到16级开放"));
    ASSERT_TRUE(scrollToBuilding(kMethodHall));
    EXPECT_THAT(openedBy(placeOf(kMethodHall)), IsEmpty());
    EXPECT_TRUE(driver->showsText("掌门等级达到13级开放"));
    driver->screenshot("city/closed");

    // Closed buildings already stand on the map. Opening one must activate that object and not add
    // a second, so the count is compared again at the end.
    const int count = map().GetBuildCount();
    // Level 16 satisfies both conditions, yet just the merchant opens by level alone; the method
    // hall waits for the server's message.
    user().setBanneret(16, "test");
    EXPECT_TRUE(map().findBuilding(kMerchant)->GetActivate());
    EXPECT_FALSE(map().findBuilding(kMethodHall)->GetActivate()) << "only the server opens a building";
    server.push(msg::BuildingsOpened{{{kMethodHall, 1}}});
    driver->step();
    EXPECT_TRUE(map().findBuilding(kMethodHall)->GetActivate());
    EXPECT_EQ(map().GetBuildCount(), count);
}

TEST_F(CityMap, AnIdThatTheEngineReservesStaysOffTheMap)
{
    // -1 is also "no tag": a building of that id would be looked for and found missing.
    allowFailedCheck("building id -1 is reserved");
    // The demo table is copied with one more row before its closing tag. It has to be in place
    // before enterCity logs in.
    std::string table = readFile(demoPackFolder() + "/config/BuildConfig.xml").value();
    table.insert(table.rfind("</Root>"), R"(<Item BuildID="-1" BuildPic="build_4.png" AppearCondition="40"/>)");
    stateFolder.write("demo/config/BuildConfig.xml", table);
    enterCity(12);
    const int count = map().GetBuildCount();
    // Shows that the other rows survived the reserved one; without it, an empty map would pass the
    // comparison below.
    EXPECT_GT(count, 1);
    server.push(msg::BuildingsOpened{{{-1, 1}}});
    driver->runFor(1);
    EXPECT_EQ(map().GetBuildCount(), count);
    ASSERT_TRUE(scrollToBuilding(kInn));
    EXPECT_THAT(openedBy(placeOf(kInn)), ElementsAre(RecordId::Inn));
}

TEST_F(CityMap, ATraceMovesToTheBuildingAndOpensIt)
{
    enterCity();
    traceEvents().registerEvent(eTraceEventType::OpenBuilding)->id = kSpiritHall;
    // The hook starts the move and tells at once how long it takes and where the building will end
    // up. That place must already allow for the map's end, as it is compared with the real one
    // after the move.
    const GuideHooks::MapMove move = guide().hooks.moveToBuilding(kSpiritHall);
    EXPECT_EQ(move.seconds, 0.5f);
    EXPECT_EQ(map().StartMoveToBuilding(kInn), 0) << "one trace at a time";
    // A tap during the move is swallowed: the list checked below holds the spirit hall's panel and
    // no inn.
    driver->tap(placeOf(kInn));
    driver->runFor(1.5f);
    EXPECT_EQ(offset(), 0) << "too near the end to be centred";
    EXPECT_EQ(placeOf(kSpiritHall), move.position);
    EXPECT_THAT(opened, ElementsAre(RecordId::Spirits));
    EXPECT_FALSE(traceEvents().isEventRunning(eTraceEventType::OpenBuilding));

    // A finger that is down when a trace begins neither holds the map nor jams it afterwards.
    driver->touchDown({500, 300});
    driver->touchMove({480, 300});
    // The trace takes over from the finger. The 180 points it still travels, from 480 to 300, must
    // not be added to the move, or the arena would miss x 480.
    map().TraceBuilding(kArena);
    driver->touchMove({300, 300});
    driver->touchUp({300, 300});
    driver->runFor(1);
    EXPECT_NEAR(placeOf(kArena).x, 480, 0.1);
    // The spirit hall's panel is still in the list from the first trace, because nothing has
    // emptied it since; the inn comes from this tap and shows that touches work again.
    EXPECT_THAT(openedBy(placeOf(kInn)), ElementsAre(RecordId::Spirits, RecordId::Inn));
    EXPECT_EQ(map().StartMoveToBuilding(kForge), 0);
}

TEST_F(CityMap, ATraceToABuildingNotYetBuiltStaysOnlyForTheTaskPanel)
{
    enterCity(5);
    // Takes the first table row that has an object on the map but no record in the game data.
    // Level 5 ensures that enterCity has left some buildings out.
    int locked = 0;
    for (const auto& [id, row] : BuildConfig::instance()->rows())
        if (!locked && !gameData().GetBuildInfo(id) && map().findBuilding(id))
            locked = id;
    ASSERT_NE(locked, 0);
    allowFailedCheck("GetBuildInfo failed");
    using enum eTraceEventType;
    // Each type gets its own trace to the same locked building, with half a second more than the
    // move takes. Unregistering at the end keeps the OpenMode event, which stays, from reaching
    // beyond its round.
    for (const auto& [type, stays] : {std::pair(MoveToBuilding, false), {OpenBuilding, false}, {OpenMode, true}}) {
        traceEvents().registerEvent(type)->id = locked;
        driver->runFor(map().StartMoveToBuilding(locked) + 0.5f);
        EXPECT_EQ(traceEvents().isEventRunning(type), stays) << static_cast<int>(type);
        traceEvents().unregisterEvent(type);
    }
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(CityMap, AJumpFromAnotherSceneEndsAtItsBuilding)
{
    enterCity();
    TempSceneTo(sceneState::Campaign);
    ASSERT_TRUE(waitForScene(sceneState::Campaign));
    // Registered while the campaign is showing, so the city has to find the waiting event when it
    // is entered and carry it out without a further call.
    traceEvents().registerEvent(eTraceEventType::OpenBuilding)->id = kMethodHall;
    TempSceneTo(sceneState::City);
    ASSERT_TRUE(waitForScene(sceneState::City));
    driver->runFor(2);
    EXPECT_EQ(offset(), map().minContainerOffset().x);
    EXPECT_THAT(opened, ElementsAre(RecordId::Methods));
}

TEST_F(CityMap, ATapBesideTheOpenFanOnlyFoldsIt)
{
    enterCity();
    CGameUiButton& bar = *CGameUiButton::getSingletonPtr();
    // The fans start folded, so that the drag from the left edge is what unfolds one. The offset
    // check then shows that the map did not scroll with the same drag.
    bar.SetUILButtonExpand(false);
    driver->drag({20, 240}, {220, 240});
    EXPECT_TRUE(bar.isLeftUnfolded());
    EXPECT_EQ(offset(), -530);
    EXPECT_THAT(openedBy(placeOf(kInn)), IsEmpty());
    EXPECT_FALSE(bar.isLeftUnfolded());
}

TEST_F(CityMap, TheInnWearsADotWhileADrawIsFree)
{
    enterCity();
    // Time runs first so that the dot can follow the new state. The parent is checked because the
    // same picture on another node must not count.
    const auto hasDot = [this] {
        driver->runFor(0.6f);
        return std::ranges::any_of(driver->pictures(), [](const Sighting& seen) {
            return seen.name == "zhujiemian_hongdian_001.png" && seen.node->getParent() == map().findBuilding(kInn);
        });
    };
    // Place 2 decides here: a time 1000 ahead of the server's clock gives no dot, and 0 gives one.
    // Place 1 stays at the later time throughout.
    const std::int64_t later = gameData().GetServerTime() + 1000;
    inn().setPlace_1(0, later);
    inn().setPlace_2(later, true);
    EXPECT_FALSE(hasDot());
    inn().setPlace_2(0, true);
    EXPECT_TRUE(hasDot());
    // Once the inn's record has been seen, its places alone decide.
    const BuildInfo record = *gameData().GetBuildInfo(kInn);
    gameData().GetBuildInfos().erase(kInn);
    EXPECT_TRUE(hasDot());
    gameData().CreateBuildInfo(kInn) = record;
    // Place 2 is still free, so it is the low level, together with the restored record, that takes
    // the dot away.
    user().level = 4;
    EXPECT_FALSE(hasDot());
}

TEST_F(CityMap, ABuildingAndTheMerchantLayTheirPlatesOnTheirOwnLayers)
{
    enterCity();
    struct Part {
        int buildingId;
        int tag;
        int z;
    };
    // Children are looked up by tag, so tag and z are both fixed: tag 8 lies above 7 and 9 on the
    // inn, and tag 2 above 1 and 3 on the merchant.
    const Part parts[] = {
        {kInn, 7, 1}, {kInn, 8, 2}, {kInn, 9, 1}, {kMerchant, 1, 0}, {kMerchant, 2, 2}, {kMerchant, 3, 0},
    };
    for (const auto& [id, tag, z] : parts) {
        const Node* child = map().findBuilding(id)->findChild(tag);
        ASSERT_TRUE(child) << id << " " << tag;
        EXPECT_EQ(child->getZ(), z) << id << " " << tag;
    }
}

TEST_F(CityMap, TheMerchantCallsOutAndFallsSilentAgain)
{
    enterCity();
    ASSERT_TRUE(scrollToBuilding(kMerchant));
    // Four rounds show that the bubble comes back. It must appear within 15 seconds, still stand 2
    // seconds later and be gone within 10 more.
    for (int line = 0; line < 4; ++line) {
        ASSERT_TRUE(driver->waitForPicture("t_duihua_01.png", 15));
        driver->runFor(2);
        EXPECT_TRUE(driver->showsPicture("t_duihua_01.png"));
        if (line == 0)
            driver->screenshot("city/merchant");
        ASSERT_TRUE(driver->runUntil([this] { return !driver->findPicture("t_duihua_01.png"); }, 10));
    }
}

TEST_F(CityMap, TheOperationRowFollowsItsBuilding)
{
    enterCity();
    auto* row = GetCurScenePanel()->add(create<BuildControlBtn>());
    row->SetBuild(kInn);
    driver->runFor(1);
    EXPECT_NEAR(driver->findPicture("jianzhu_btn_xinxi_001.png")->bounds.center().x, 550, 0.1);

    // SetBuild is not called again: the row has to notice the changed record by itself and bring
    // up the button for finishing.
    gameData().GetBuildInfo(kInn)->upgrading = true;
    auto* inn = dynamic_cast<BuildObject*>(map().findBuilding(kInn));
    inn->setSelect(true);
    inn->ShowLevelUpEffect();
    driver->runFor(1);
    const Point finish = BuildControlBtn::GetBtnPos(kInn, BuildButton::FinishNow);
    EXPECT_EQ(finish, Point(620, 150));
    EXPECT_NEAR(distance(driver->findPicture("jianzhu_btn_shunjianwancheng_001.png")->bounds.center(), finish), 0, 0.1);
    driver->screenshot("city/operation-row");
    EXPECT_THAT(openedBy(finish), ElementsAre(RecordId::Inn));

    inn->ShowLevelUpFinEffect();
    // Building 0 means none. The row itself stays in the scene and loses its children.
    row->SetBuild(0);
    driver->runFor(1);
    EXPECT_THAT(row->getChildren(), IsEmpty());
}

TEST_F(CityMap, TheGainsOfATechniqueRiseFromItsBuilding)
{
    enterCity();
    ASSERT_TRUE(scrollToBuilding(kMethodHall));
    // The level is that of the hall, so the lookup for the hall finds this row. Two values are
    // set, which gives two words.
    MethodTecConfigData technique{.level = gameData().GetBuildInfo(kMethodHall)->level, .firstAttack = -3};
    technique.attributes.phyDF = 25;
    ConfigTables::instance()->add<MethodTecConfig>(technique);

    BuildAtrNode::runBuildAtr(kMethodHall);
    // The words rise one after another: +25 is up at 0.2 seconds without the second picture, -3
    // has joined by 0.6, and by 1.6 the second picture is gone.
    driver->runFor(0.2f);
    EXPECT_TRUE(driver->showsPicture("word_zd_12.png"));
    EXPECT_TRUE(driver->showsText("+25"));
    EXPECT_FALSE(driver->showsPicture("word_zd_51.png"));
    driver->runFor(0.4f);
    EXPECT_TRUE(driver->showsText("-3"));
    driver->screenshot("city/attribute-words");
    driver->runFor(1);
    EXPECT_FALSE(driver->showsPicture("word_zd_51.png"));
}

TEST_F(CityMap, ACloudStripNeverTears)
{
    enterCity();
    auto* strip = GetCurScenePanel()->add(create<BuildSceneSmallCloud>());
    const auto& halves = strip->getChildren();
    for (int round = 0; round < 50; ++round) {
        strip->update(10);
        // The halves change places as the strip wraps, so they are sorted first. They must lie
        // exactly one width apart, with the left one at or before 0 and the right one at or after
        // it.
        const auto [left, right] = std::minmax({halves[0]->getPosition().x, halves[1]->getPosition().x});
        ASSERT_EQ(right - left, halves[0]->getWidth());
        ASSERT_TRUE(left <= 0 && right >= 0);
    }
}

class CityViews : public CityMap, public testing::WithParamInterface<Size> {};

TEST_P(CityViews, ThePaintingCoversTheScreenInFewDrawCalls)
{
    // The launch with the wanted screen comes before the login, which then happens in that game.
    launch({.screen = GetParam()});
    enterCity();
    // -10000 asks for more than the map has, so the east view also shows that the map is brought
    // back to where it covers the screen.
    const std::pair<const char*, float> views[] = {{"start", offset()}, {"west", 0}, {"east", -10000}};
    for (const auto& [name, x] : views) {
        map().setContentOffset({x, 0});
        driver->runFor(3);
        driver->screenshot(Strprintf("city/%gx%g-%s", GetParam().width, GetParam().height, name));
        EXPECT_LE(director().getRenderer().drawCalls(), 50) << name;
        for (const char* painting : {"gradation02.png", "gradation03.jpg"}) {
            // The pieces' widths must add up to the screen's, for instance 500 + 460 = 960. A gap
            // would make the sum smaller and an overlap larger.
            float covered = 0;
            for (const Sighting& seen : driver->pictures())
                covered += seen.name == painting ? seen.bounds.width : 0;
            EXPECT_NEAR(covered, visibleSize().width, 0.5) << painting << " at " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CityViews, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

TEST(MapRules, OneBuildingIsAnnouncedForEachComingLevel)
{
    BuildConfig::Rows rows;
    for (const auto& [id, level] : {std::pair{4, 0}, {5, 10}, {7, 10}, {9, 15}, {11, 12}, {14, 130}})
        rows[id] = {.BuildID = id, .AppearCondition = level};

    // The arguments are the player's level and the merchant's. Level 10 is shared by 5 and 7, and
    // 5 alone is announced; 11 and 14 are in the table but are not announced.
    EXPECT_THAT(comingBuildings(rows, 9, 40), ElementsAre(5, 9, kMerchant));
    // With the merchant at 12 he falls between 5 at level 10 and 9 at level 15, so the order
    // follows the levels and not the ids.
    EXPECT_THAT(comingBuildings(rows, 9, 12), ElementsAre(5, kMerchant, 9));
    // Level 10 is already reached, so 5 and 7 drop out: a building has to lie strictly above the
    // player's level.
    EXPECT_THAT(comingBuildings(rows, 10, 15), ElementsAre(9)) << "a building of his level goes before the merchant";
    EXPECT_THAT(comingBuildings(rows, 40, 40), IsEmpty());
}

TEST(MapRules, TheOperationRowDependsOnLevelAndWork)
{
    using enum BuildRowKind;
    // Level 0 counts as unbuilt only for a building that has levels; without them it is complete
    // from the start.
    EXPECT_EQ(buildRowKind({.level = 0, .hasLevels = true}, 5), Unbuilt);
    EXPECT_EQ(buildRowKind({.level = 0}, 5), Complete);
    EXPECT_EQ(buildRowKind({.level = 4}, 5), Upgradable);
    EXPECT_EQ(buildRowKind({.level = 4, .upgrading = true}, 5), Upgrading);
    // Reaching the bound of 5 wins over work in progress.
    EXPECT_EQ(buildRowKind({.level = 5, .upgrading = true}, 5), Complete);
}

} // namespace
} // namespace wuxia::test
