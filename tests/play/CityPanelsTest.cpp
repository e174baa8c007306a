/*
 * Plays the panels behind the city's buildings: the storage with its farmers and hill techniques,
 * the major city list and the wall. A test prepares the demo session before login, opens a panel
 * by tapping its building, then acts through drags, taps or messages pushed as if from the server.
 * Results are read from the game data as well as from the pictures and texts on screen. Requests
 * lock the game until their reply, so a test waits for the unlock before it looks at the records.
 */
#include "base/Strings.h"
#include "config/CityTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/MethodManager.h"
#include "demo/server/Session.h"
#include "engine/director/Director.h"
#include "engine/nodes/NineSlice.h"
#include "engine/text/Label.h"
#include "features/city/CityMessages.h"
#include "features/city/majorcity/BuildingTableView.h"
#include "features/city/majorcity/CellNodes.h"
#include "features/city/majorcity/GameMajorCityPanel.h"
#include "features/city/storage/CGameStoragePanel.h"
#include "features/city/wall/HeroChoosers.h"
#include "protocol/messages/Build.h"
#include "protocol/messages/User.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "widgets/spirits/SpiritRules.h"

#include <set>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using Window = EWindowShowId;

class CityPanels : public PlayTest {
protected:
    // The prepare function changes the demo session, so its values are what the login delivers. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    void enter(int id, Window window, const std::function<void(demo::Session&)>& prepare = {})
    {
        ASSERT_TRUE(logIn("master", prepare));
        driver->runFor(1);
        ASSERT_TRUE(tapBuilding(id, window));
    }

    void openStorage(const std::function<void(demo::Session&)>& prepare = {})
    {
        enter(building::kStorage, Window::Storage, prepare);
    }

    /// Drags, and waits for the farmer to arrive.
    void dragFarmer(Point from, Point to)
    {
        // Drags that move nobody go through here too, so the wait for the unlock must also succeed
        // when no request was sent.
        driver->drag(from, to);
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(3.2f);
    }

    // One step handles the message, so a test can check the records straight away with hardly any
    // game time gone.
    void receive(const demo::Envelope& message)
    {
        server.push(message);
        driver->step();
    }

    // The pause lets panels and effects settle before the picture is taken.
    void shoot(std::string_view name)
    {
        driver->runFor(0.4f);
        driver->screenshot(Strprintf("city/%s", name));
    }

    // Matches any part of a name, so a stem such as nongming_1_stand counts a farmer whichever
    // frame of the animation he is in.
    int countPictures(std::string_view part) const
    {
        return static_cast<int>(std::ranges::count_if(
            driver->visiblePictures(), [part](const std::string& name) { return name.find(part) != name.npos; }));
    }

    // Dereferenced without a check, so these two are for use after a login has filled the records.
    static ResourceInfo& quarry() { return *gameData().GetResourceInfo(ResourceInfo::kStone); }
    static ResourceInfo& woods() { return *gameData().GetResourceInfo(ResourceInfo::kLumber); }
    static std::tuple<int, int, int> idleQuarryWoods()
    {
        return {gameData().GetTotalResourceInfo().idlePeasants, quarry().peasants, woods().peasants};
    }

    // The hills are where a farmer is dropped. The worker points are where one already at work can
    // be picked up, and dragging from there finds nobody while the hill is empty.
    static Point stoneHill() { return fromTopLeft(250, 230); }
    static Point woodHill() { return fromTopLeft(197, 465); }
    static Point stoneWorker() { return fromTopLeft(347, 261); }
    static Point woodWorker() { return fromTopLeft(307, 495); }
};

TEST_F(CityPanels, AFarmerIsBoughtPutToWorkMovedAndSentHome)
{
    openStorage([](demo::Session& session) { session.player.peasants = {.idle = 6, .all = 6, .purchasesLeft = 3}; });
    const std::int64_t ingots = user().ingots;
    tapKey("goumainongmi");
    tapKey("queding");
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.5f);
    // One farmer costs 400 ingots, and the yard goes from 6 to 7.
    EXPECT_EQ(user().ingots, ingots - 400);
    EXPECT_EQ(countPictures("nongming_1_stand"), 7);

    // Seats count from 0, so with 7 idle farmers seat 6 is the last one taken. After this drag 6
    // remain, and seat 0 is still filled for the next.
    dragFarmer(yardSeat(6), stoneHill());
    dragFarmer(yardSeat(0), stoneHill());
    EXPECT_EQ(idleQuarryWoods(), std::tuple(5, 2, 0));
    // Two farmers bring 1440 an hour, 720 each, which is 24 every two minutes.
    EXPECT_TRUE(driver->showsText("1440/" + text("hour")));

    // Three drags that must change nothing: the woods have no worker, seat 20 is empty with 5 idle
    // farmers, and the last drop lands on neither hill.
    dragFarmer(woodWorker(), yardSeat(12));
    dragFarmer(yardSeat(20), woodHill());
    dragFarmer(yardSeat(0), fromTopLeft(450, 60));
    EXPECT_EQ(idleQuarryWoods(), std::tuple(5, 2, 0)) << "nobody was picked up, or he was dropped on nothing";

    // A farmer goes from hill to hill directly; the idle count stays at 5.
    dragFarmer(stoneWorker(), woodHill());
    EXPECT_EQ(idleQuarryWoods(), std::tuple(5, 1, 1));
    shoot("storage");

    // Seat 12 is free, as only 5 farmers are idle. Dropping him there sends him home, though he
    // need not keep that seat.
    dragFarmer(woodWorker(), yardSeat(12));
    EXPECT_EQ(idleQuarryWoods(), std::tuple(6, 1, 0));
    EXPECT_EQ(countPictures("nongming_1_stand"), 6);
    // One man still works at the quarry, so this picture is not his; it has to vanish with the
    // last worker in the woods.
    EXPECT_EQ(countPictures("nongming_1_attack"), 0);
}

TEST_F(CityPanels, AButtonOfTheStorageAndTheWallsChooserHoldsItsWordsOnItsArt)
{
    // The icon and the words of a storage button stand at the button's own points; the chooser's skill button is
    // shrunk to where its word and skill name still lie on it.
    openStorage();
    const auto rob = driver->findText(text("qiangduonongmi"));
    ASSERT_TRUE(rob);
    // The label is a child of the button, so its position is in the button's own coordinates and
    // can be compared with the button's content size.
    const Node* button = rob->node->getParent();
    EXPECT_EQ(rob->node->getPosition(), (Point{58, 30}));
    // The far end of the words is tested: 58 plus the width of the text must still lie within the
    // button.
    EXPECT_TRUE(Rect({}, button->getContentSize()).contains(rob->node->getPosition() + Point{rob->bounds.width, 0}));
    // The farmers' plate is the plain picture at its own size.
    const auto plate = driver->findPicture("t_shuzhiditu_001.png");
    ASSERT_TRUE(plate);
    // A plain sprite cannot be stretched in slices, so the type itself shows that the plate was
    // not resized that way.
    EXPECT_TRUE(dynamic_cast<const Sprite*>(plate->node));
    EXPECT_EQ(plate->node->getPosition(), fromTopLeft(691, 101));

    // The chooser is put straight onto the scene's panel, above everything in it, so this test
    // needs no wall.
    auto* chooser = create<ChooseMyHeroLayer>();
    GetCurScenePanel()->add(chooser, {.z = kTopmostZ});
    driver->runFor(0.5f);
    const auto word = driver->findText(Strprintf("%s: ", text("juezhao")));
    const auto skillButton = driver->findPicture("t_anniu_034.png");
    ASSERT_TRUE(word && skillButton);
    // Climbs from the picture to the first node whose horizontal scale is not 1. Reaching the root
    // without one leaves null, which the ASSERT catches.
    const Node* shrunk = skillButton->node;
    while (shrunk && shrunk->getScaleX() == 1)
        shrunk = shrunk->getParent();
    ASSERT_TRUE(shrunk);
    EXPECT_FLOAT_EQ(shrunk->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(shrunk->getScaleY(), 0.7f);
    EXPECT_GE(word->bounds.x, skillButton->bounds.x) << "the word starts on the button";
}

TEST_F(CityPanels, AFullHillAndASoldOutMarketRefuseWithoutARequest)
{
    openStorage([](demo::Session& session) {
        // The quarry starts at its limit, and 30 + 10 + 1 make up the 41. No purchases are set, so
        // none are left.
        session.player.peasants = {
            .idle = 30, .all = 41, .atQuarry = session.limits().MaxStoneFarmer, .atLumberYard = 1};
    });
    // Of the 30 idle farmers 25 are drawn: the yard has seats 0 to 24, and the rest are only
    // counted.
    EXPECT_EQ(countPictures("nongming_1_stand"), 25);
    // The limit has to hold for a farmer from the yard as well as for one who comes from the other
    // hill. The 3 seconds after each refusal keep the two apart.
    for (const Point from : {yardSeat(24), woodWorker()}) {
        driver->drag(from, stoneHill());
        EXPECT_TRUE(waitForKey("caishinongmilimit"));
        driver->runFor(3);
    }
    tapKey("goumainongmi");
    EXPECT_TRUE(waitForKey("meiyounongmi"));
    // Neither the refused drags nor the refused purchase may have touched the numbers.
    EXPECT_EQ(idleQuarryWoods(), std::tuple(30, 10, 1));

    // A period of 0 must not be divided by. Both the text on the panel and the plain function give
    // 0, whatever the yield and the number of farmers.
    quarry().period = 0;
    EXPECT_TRUE(driver->waitForText("0/" + text("hour")));
    EXPECT_EQ(outputIn(kSecondsPerHour, 24, 0, 10), 0);
}

TEST_F(CityPanels, TheWoodGrowsInTwoMinutesAndStopsShortOfTheCap)
{
    // Filled in by the prepare function, which runs during the login, so the cap is known once
    // openStorage returns.
    std::int64_t cap = 0;
    openStorage([&](demo::Session& session) {
        cap = session.table<StorageConfig>().find(session.player.buildings.at(building::kStorage).level)->MaxLumber;
        // Room for exactly two yields of 24, which lets the second round test the edge.
        session.player.user.lumber = cap - 48;
    });
    dragFarmer(yardSeat(0), woodHill());
    // The sums below rest on one farmer bringing 24 in each period.
    ASSERT_EQ(woods().yield, 24);

    // The first 120 seconds lift the stock from cap - 48 to cap - 24. The next yield would land
    // exactly on the cap and is not added, so both rounds expect the same number. The server's own
    // figure is compared too, since both sides do this sum.
    for (int period = 0; period < 2; ++period) {
        driver->runFor(120);
        EXPECT_EQ(user().lumber, cap - 24);
        server.withPlayer("master", [&](demo::Session& session) { EXPECT_EQ(session.player.user.lumber, cap - 24); });
    }
}

TEST_F(CityPanels, AHillTechniqueIsRaisedAndItsCoolDownBoughtOff)
{
    openStorage();
    driver->tapPicture("cangku_xunlian_001.png");
    ASSERT_TRUE(windows().isVisible(Window::HillTechnique));
    // The row of level 2 holds the cost of the step from level 1 and the yield that it brings.
    const HillTecConfigData& next = *HillTecConfig::instance()->find(ResourceInfo::kStone, 2);
    // Both stocks are noted before the request, since the replies overwrite them.
    const std::int64_t stone = user().stone, ingots = user().ingots;

    driver->tap(fromTopLeft(288, 436));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_TRUE(quarry().upgrading);
    EXPECT_EQ(user().stone, stone - next.Stone);
    // Part of the cool-down passes first, so the price is for the time that is left and not for
    // the whole of it.
    driver->runFor(20);
    shoot("hill-techniques");

    // Read right before the button is tapped, because it depends on how much time remains until
    // endTime.
    const std::int64_t price = gameData().GetCoolIngot(quarry().endTime);
    driver->tapPicture("t_anniu_035.png");
    tapKey("queding");
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(std::tuple(quarry().level, quarry().upgrading, quarry().yield), std::tuple(2, false, next.Yield));
    EXPECT_EQ(user().ingots, ingots - price);
    EXPECT_TRUE(driver->waitForText(text("caishijineng") + "lv2"));
}

TEST_F(CityPanels, TheHillsOutlastALoginAndTheirWorkEndsByItself)
{
    ASSERT_TRUE(logIn());
    // Sent without opening a panel: the records have to follow the replies whether or not a window
    // shows them.
    sendAndLock(msg::RaiseHillTechnique{ResourceInfo::kStone});
    ASSERT_TRUE(waitForUnlock());
    // Only the server's clock is moved and no request follows. The level reaches 2 because the
    // work ends there and the client is told.
    server.advanceTime(std::chrono::minutes(2));
    ASSERT_TRUE(driver->runUntil([] { return quarry().level == 2; }));
    // Left running on purpose, so that the next login meets one finished technique and one still
    // in work.
    sendAndLock(msg::RaiseHillTechnique{ResourceInfo::kLumber});
    ASSERT_TRUE(waitForUnlock());

    // A new game has nothing of the old one's records, so what is checked after this login came
    // from the server.
    launch();
    ASSERT_TRUE(logIn());
    EXPECT_EQ(std::tuple(quarry().level, quarry().upgrading), std::tuple(2, false));
    EXPECT_EQ(std::tuple(woods().level, woods().upgrading), std::tuple(1, true));

    // A technique may not rise past the player's own level. Setting it equal is enough for the
    // raise to be refused.
    quarry().level = user().level;
    openWindow(Window::HillTechnique);
    driver->tap(fromTopLeft(288, 436));
    EXPECT_TRUE(waitForKey("houshangkejilimit"));
}

TEST_F(CityPanels, RepliesAboutWorkKeepTheRecords)
{
    ASSERT_TRUE(logIn());
    // The counters are declared before the subscriptions that write to them, so they outlive them.
    int finishes = 0, wrongPrices = 0;
    const Subscription watching[] = {observe(kBuildingWorkFinished, [&] { ++finishes; }),
                                     observe(kWrongFinishPrice, [&] { ++wrongPrices; })};
    // Held by reference through the replies that follow: they must change this record in place.
    const BuildInfo& hall = *gameData().GetBuildInfo(building::kMethodHall);

    // The refusal starts no work, but the stocks it carries, 7 and 8, are still taken over.
    receive(msg::RaiseHillTechniqueReply{ResourceInfo::kStone, msg::RaiseHillTechniqueReply::kStockShort, 0, 7, 8});
    EXPECT_EQ(std::tuple(quarry().upgrading, user().stone, user().lumber), std::tuple(false, 7, 8));

    // The reply for a new storage also brings its farmers, who have to reach the idle count and
    // both hills.
    receive(msg::CreateBuildingReply{building::kStorage, 0, 9, 10, {.idle = 1, .atQuarry = 2, .atLumberYard = 3}});
    EXPECT_EQ(idleQuarryWoods(), std::tuple(1, 2, 3));

    // The reply names only the end. The start is worked out from the length of the work, 120
    // seconds: 5000 - 120 = 4880.
    receive(msg::UpgradeBuildingReply{.buildingId = hall.buildId, .endTime = 5000, .queued = 1});
    EXPECT_EQ(std::tuple(hall.upgrading, hall.usesQueue, hall.startTime), std::tuple(true, true, 5000 - 120));
    // A wrong price corrects the clock to 4000 and is announced, while the work, which ends at
    // 5000, goes on. The clock keeps running, hence the tolerance of 1.
    receive(msg::FinishWorkReply{msg::FinishWorkReply::kWrongPrice, 4000});
    EXPECT_NEAR(gameData().GetServerTime(), 4000, 1);
    EXPECT_EQ(std::tuple(hall.upgrading, wrongPrices), std::tuple(true, 1));

    // The guide is put at step 8 to see that the finished upgrade moves it on to 11.
    guide().showNewbieGuidePanel({GuideId::BuyStamina, 8});
    receive(msg::BuildingsUpgraded{{{hall.buildId, 2}}});
    EXPECT_EQ(std::tuple(hall.upgrading, hall.level, finishes), std::tuple(false, 2, 1));
    EXPECT_TRUE(guide().isAt({GuideId::BuyStamina, 11}));
}

TEST_F(CityPanels, ThePushesAndRepliesOfTheMapLeaveTheirLines)
{
    allowFailedCheck("GetHillTecData failed");
    ASSERT_TRUE(logIn());
    // A level without a row in the technique table, to show what a record keeps when the lookup
    // fails.
    constexpr int kPastTheTable = 99;
    const struct {
        std::string_view name;
        // A function and not a ready message, so that the server time and the ingots are read when
        // the case runs.
        std::function<demo::Envelope()> message;
        std::string_view line;
    } cases[] = {
        {"a building that a level opens",
         [] {
             return msg::BuildingsOpened{{{building::kMethodHall, 1}}};
         },
         "CreateBuildObject 5"},
        {"a hill technique raised past its table",
         [] {
             return msg::HillTechniquesRaised{{{ResourceInfo::kStone, kPastTheTable}}};
         },
         "GetHillTecData failed"},
        {"a hill's work finished at once past its table",
         [] {
             return msg::FinishWorkReply{msg::kSuccess,
                                         gameData().GetServerTime(),
                                         msg::WorkKind::HillTechnique,
                                         ResourceInfo::kStone,
                                         kPastTheTable,
                                         user().ingots};
         },
         "GetHillTecData failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Yield and period come from the table row. When it is missing, the old values must stay.
        const auto [yield, period] = std::pair(quarry().yield, quarry().period);
        // Emptied for each case, so the expected line can only come from the message at hand.
        log.clear();
        receive(c.message());
        // Debug lines and failed checks are put together, so a case can name its line without
        // saying which kind it is.
        std::vector<std::string> lines = log.debugLines();
        std::ranges::copy(log.failedChecks(), std::back_inserter(lines));
        EXPECT_THAT(lines, testing::Contains(c.line));
        EXPECT_EQ(std::pair(quarry().yield, quarry().period), std::pair(yield, period));
    }
    // The level itself is accepted although the table has no row for it.
    EXPECT_EQ(quarry().level, kPastTheTable);
}

TEST_F(CityPanels, TheMajorCityFollowsItsBuildingsAndOpensThem)
{
    ASSERT_TRUE(logIn());
    BuildInfo& storage = *gameData().GetBuildInfo(building::kStorage);
    // A building with levels that stands at level 0 counts as not built, which puts the one lock
    // on the list.
    storage.hasLevels = true;
    storage.level = 0;
    ASSERT_TRUE(tapBuilding(building::kMainHall, Window::MajorCity));
    const Point storageEntry = fromTopLeft(370, 380);
    EXPECT_EQ(countPictures("t_talvorsuolian_001"), 1);
    shoot("major-city-locked");
    // The entry is in place but locked, so the tap must lead nowhere. The same point opens the
    // storage at the end of the test.
    driver->tap(storageEntry);
    driver->runFor(1);
    EXPECT_FALSE(windows().isVisible(Window::Storage));

    // Opening the storage at level 3 has to reach the panel while it is showing: the lock goes and
    // the level appears after a single step.
    receive(msg::BuildingsOpened{{{building::kStorage, 3}}});
    gameData().GetBuildInfo(building::kMethodHall)->upgrading = true;
    driver->step();
    EXPECT_EQ(countPictures("t_talvorsuolian_001"), 0);
    EXPECT_TRUE(driver->showsText("-lv3"));
    shoot("major-city");
    // The arrows beside the list only show that it goes on: they are pictures, and a drag moves the list.
    int arrows = 0;
    for (const Sighting& seen : driver->pictures())
        if (seen.name == "t_jiantou_003.png") {
            ++arrows;
            EXPECT_FALSE(seen.node->findAncestor<Menu>());
        }
    EXPECT_EQ(arrows, 2);

    driver->drag(fromTopLeft(800, 380), fromTopLeft(400, 380));
    driver->runFor(2);
    EXPECT_TRUE(driver->showsPicture("ico_mijicanjuan_001.png"));
    // The node is added straight to the panel, beside the list, so that its text can be read on
    // its own.
    Node* techniques = GameMajorCityPanel::getSingletonPtr()->add(create<StorageTecCellNode>(building::kStorage, 0.5f),
                                                                  {.at = fromTopLeft(256, 559)});
    // Three farmers at 24 every two minutes make 72, or 36 a minute. The text must follow the
    // changed record without a message.
    quarry().peasants = 3;
    EXPECT_TRUE(driver->waitForText("36" + text("per_minute")));
    shoot("major-city-end");
    techniques->removeFromParent();

    // Back at the start of the list, the storage's entry opens its panel.
    driver->drag(fromTopLeft(300, 380), fromTopLeft(900, 380));
    driver->runFor(2);
    driver->tap(storageEntry);
    EXPECT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Storage); }));
}

TEST_F(CityPanels, TheMajorCityTellsWhichBuildingsCanRiseFurther)
{
    // Two entries get a state of their own: the storage stands at its level limit, and the method
    // hall has work that ends in 600 seconds.
    enter(building::kMainHall, Window::MajorCity, [](demo::Session& session) {
        session.player.buildings[building::kStorage].level =
            session.table<BuildConfig>().find(building::kStorage)->levelLimit;
        session.player.buildings[building::kMethodHall].endTime = session.now() + 600;
    });
    // A state runs down a column, a character to a line.
    std::string screen;
    // Joined without separators, because a word written downwards arrives as one line for each
    // character and would not be found in any of them.
    for (const std::string& line : driver->visibleTexts())
        screen += line;
    const auto shown = [&](const char* key) {
        std::ptrdiff_t count = 0;
        // Moves on by one after each match, so that repeated words are counted.
        for (auto at = screen.find(text(key)); at != screen.npos; at = screen.find(text(key), at + 1))
            ++count;
        return count;
    };
    EXPECT_EQ(shown("cityprompt4"), 1) << "at the top level";
    EXPECT_EQ(shown("cityprompt3"), 1) << "upgrading";
    EXPECT_EQ(shown("cityprompt2"), 2) << "can be upgraded";
    // The method hall's entry says nothing while no method can be raised.
    EXPECT_FALSE(methods().HasSomeMethodCanLevelUp());
    EXPECT_EQ(shown("cityprompt"), 0);
    shoot("major-city-levels");
}

TEST_F(CityPanels, TheMajorCityListsItsFiveBuildingsAndNoOther)
{
    // By cell: the forge, the storage, the spirit hall, the method hall and the investiture.
    EXPECT_THAT(BuildingTableViewCell::buildID, testing::ElementsAre(6, 3, 7, 5, 16));
    EXPECT_THAT(BuildingTableViewCell::buildScale, testing::ElementsAre(0.48f, 0.52f, 0.55f, 0.51f, 0.53f));
    enter(building::kMainHall, Window::MajorCity);
    // Brings the far end of the list into view, so that its entries are there to be found.
    driver->drag(fromTopLeft(800, 380), fromTopLeft(200, 380));
    driver->runFor(2);
    std::set<int> listed;
    // Walks the whole scene and collects the ids of the entries it meets, wherever the list has
    // put them.
    director().getRunningScene()->forEachInTree([&listed](Node& node) {
        if (const auto* entry = dynamic_cast<const BaseCellNode*>(&node))
            listed.insert(entry->buildingId());
    });
    // Without this, finding no entries at all would pass the next check.
    EXPECT_FALSE(listed.empty());
    EXPECT_FALSE(listed.contains(building::kUnity));
}

TEST_F(CityPanels, TheSpiritHallsEntryFillsEachBottleAsFarAsItsStore)
{
    enter(building::kMainHall, Window::MajorCity);
    ASSERT_TRUE(gameData().CheckBuildOpen(building::kSpiritHall));
    auto& stores = gameData().GetMetaInfos();
    // Checked before the brackets below are used, as these would add a missing kind to a map.
    ASSERT_TRUE(stores.contains(1) && stores.contains(2) && stores.contains(3));
    stores[1].stock = storeCapacity(stores[1]);
    // Multiplied before it is divided: in whole numbers 45 / 100 alone is 0. A capacity of 1000
    // gives 450.
    stores[2].stock = storeCapacity(stores[2]) * 45 / 100;
    stores[3].stock = 0;
    driver->step();
    EXPECT_EQ(countPictures("icon_zd_yuanshen_1.png"), 1) << "a full store shows the full bottle";
    EXPECT_EQ(countPictures("icon_zd_yuanshen_2.png"), 0);
    // The empty glass is there for each store, also under the full bottle of kind 1.
    EXPECT_EQ(countPictures("icon_zd_yuanshen_null.png"), static_cast<std::ptrdiff_t>(stores.size()));
    // A bottle's level is written over its glass.
    const auto glass = driver->findPicture("icon_zd_yuanshen_null.png");
    ASSERT_TRUE(glass);
    const auto& parts = glass->node->getParent()->getChildren();
    const auto at = [&](const auto& match) { return std::ranges::find_if(parts, match) - parts.begin(); };
    EXPECT_GT(
        at([&](const Node* part) {
            return dynamic_cast<const Label*>(part) && part->getPosition() == glass->node->getPosition() - Point{0, 30};
        }),
        at([&](const Node* part) { return part == glass->node; }));
    shoot("major-city-spirits");

    // Kind 1 full, kind 2 between 40 and 60 percent, kind 3 empty.
    EXPECT_EQ(countPictures("tx_yuanshen_020505_"), 1);
    EXPECT_EQ(countPictures("tx_yuanshen_020301_"), 1);
    EXPECT_EQ(countPictures("tx_yuanshen_0201") + countPictures("tx_yuanshen_0202"), 2) << "kinds 4 and 5 only";
    EXPECT_EQ(countPictures("tx_yuanshen_020102_"), 0);

    // One unit short is no longer full, so kind 1 loses its full bottle while kind 3 gains one,
    // and the sum stays 1.
    stores[1].stock -= 1;
    stores[3].stock = storeCapacity(stores[3]);
    driver->runFor(0.2f);
    EXPECT_EQ(countPictures("icon_zd_yuanshen_1.png") + countPictures("icon_zd_yuanshen_3.png"), 1);
    EXPECT_EQ(countPictures("tx_yuanshen_020502_"), 1);
}

TEST_F(CityPanels, TheWallsTabsOpenTheirWindowsOnATapOnly)
{
    enter(building::kWall, Window::Wall);
    const Point ownColumn = fromTopLeft(534, 200), allyColumn = fromTopLeft(796, 200);
    shoot("wall-defence");
    // A drag that starts on the column and moves 30 points is not a tap, so the chooser stays
    // closed.
    driver->drag(ownColumn, ownColumn + Point{30, 0});
    EXPECT_FALSE(ChooseMyHeroLayer::getSingletonPtr());

    driver->tap(fromTopLeft(200, 104));
    EXPECT_FALSE(driver->showsText(text("chakanbenchangluxiang")));
    driver->tap(fromTopLeft(200, 180));
    tapKey("queding");
    driver->runFor(0.5f);

    driver->tap(ownColumn);
    // Picks one hero in the chooser; exactly one tick may appear.
    driver->tap(fromTopLeft(409, 200));
    EXPECT_EQ(countPictures("t_gouxuan_002"), 1);
    driver->tap(fromTopLeft(288, 347));
    EXPECT_TRUE(driver->showsPicture("t_tubiaoxiangxixinxi_001.png"));
    // The board's frame keeps its picture's height and is squeezed to 43 points.
    const auto frame = driver->findPicture("t_tubiaoxuanze_001.png");
    ASSERT_TRUE(frame);
    const auto* squeezed = dynamic_cast<const NineSlice*>(frame->node);
    ASSERT_TRUE(squeezed);
    EXPECT_EQ(squeezed->getContentSize(), Size(150, squeezed->getPicture().size().height));
    EXPECT_FLOAT_EQ(squeezed->getHeight() * squeezed->getScaleY(), 43);
    shoot("wall-own-heroes");
    // This point would open the allies' chooser, but the open one lies over it. The tap only puts
    // the hero's details away.
    driver->tap(allyColumn);
    EXPECT_FALSE(driver->showsPicture("t_tubiaoxiangxixinxi_001.png"));
    EXPECT_FALSE(ChooseFriendHeroLayer::getSingletonPtr()) << "the chooser covers the tab";
    // The chooser has to be closed first; the same tap on the column then gets through.
    driver->tapPicture("t_guanbi_001.png");

    driver->tap(allyColumn);
    // Three flings bring the list to its end, where the row for adding a friend is.
    for (int fling = 0; fling < 3; ++fling)
        driver->drag(fromTopLeft(240, 540), fromTopLeft(240, 150));
    driver->runFor(2);
    shoot("wall-allies");
    // The add-friend row lies on its own board, and on no stripe of the list besides.
    const auto addFriend = driver->findText(text("tianjiahaoyou"));
    ASSERT_TRUE(addFriend);
    EXPECT_EQ(std::ranges::count_if(driver->pictures(),
                                    [&](const Sighting& board) {
                                        return board.name == "t_zhutikuang_003.png" &&
                                               board.bounds.contains(addFriend->bounds.center());
                                    }),
              1);
    tapKey("tianjiahaoyou");
    EXPECT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Friends); }));
    driver->runFor(0.5f);
    // A tap beside the friends list closes it.
    driver->tap(fromTopLeft(800, 300));
    driver->runFor(0.5f);
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Friends));
    // The friends window opened over the chooser, which is still there once the window has gone
    // and has to be closed before the next button.
    driver->tapPicture("t_guanbi_001.png");

    tapKey("chourenliebiao");
    EXPECT_TRUE(waitForKey("fuchou"));
    // The title plate hangs from its top-left corner, and the title stands over its middle.
    const auto plate = driver->findPicture("t_zhubiaoti_002.png");
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->node->getPosition(), fromTopLeft(399, 79));
    EXPECT_EQ(plate->node->getAnchor(), kTopLeft);
    // The plate starts at 399 and its middle lies at 480, so half of it is 81 points and the whole
    // is 162 wide.
    EXPECT_FLOAT_EQ(plate->bounds.center().x, fromTopLeft(480, 0).x);
    shoot("wall-enemies");
    driver->tapPicture("t_guanbi_001.png");

    tapKey("jianzao");
    // The column's point belongs to the defence tab. On the building tab the same tap must open no
    // chooser.
    driver->tap(ownColumn);
    EXPECT_FALSE(ChooseMyHeroLayer::getSingletonPtr());
    EXPECT_TRUE(driver->showsText(text("gongchengkeji")));
    shoot("wall-building");
}

} // namespace
} // namespace wuxia::test
