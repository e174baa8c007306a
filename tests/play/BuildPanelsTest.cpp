/*
 * Drives the building windows of the city through a logged-in client and a demo server, and checks
 * both the screen and the records behind it. Each test starts from the same stock and building
 * levels, opens a window or sends the upgrade request directly, then taps buttons by picture name
 * or text key. Requests are followed by a wait for the unlock before results are read, because the
 * server's answer changes the records. Countdowns are reached by moving the server's time on, and
 * configuration rows are edited in place where a test needs particular figures.
 */
#include "features/city/build/BuildPanels.h"

#include "config/CityTables.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/SpiritTables.h"
#include "data/GameData.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "demo/server/Session.h"
#include "engine/nodes/NineSlice.h"
#include "features/city/build/BuildRules.h"
#include "features/city/build/BuyBuildCoolingDialog.h"
#include "features/city/build/CGamePromptPanel.h"
#include "features/city/build/GameBuildingPanel.h"
#include "protocol/messages/Build.h"
#include "shell/guide/CGameGuide.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

using namespace std::chrono_literals;
using Window = EWindowShowId;

constexpr int kHall = building::kMethodHall;

class BuildPanels : public PlayTest {
protected:
    /// The method hall's second level costs 400 stone and 480 lumber, and takes two minutes.
    void SetUp() override
    {
        // The stock of 2000 each is the base of the sums below: an upgrade of the hall leaves 1600
        // stone and 1520 lumber. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(logIn("master", [](demo::Session& session) {
            session.player.user.stone = session.player.user.lumber = 2000;
            session.player.buildings[kHall].level = 1;
            session.player.buildings[building::kInn].level = 0;
        }));
        // Every building rises to level 10 here, the inn too.
        for (const auto& [id, row] : BuildConfig::instance()->rows())
            editRow(id).levelLimit = 10;
        driver->runFor(1);
    }

    // Gives write access to the table's own row, not to a copy, so a later buildingRow(id) sees
    // the edit. Make the edit before opening the window that is to show it.
    static BuildConfigData& editRow(int id) { return const_cast<BuildConfigData&>(buildingRow(id)); }
    // Returns a copy of the record as it is now. Call it again after an answer or a step; a stored
    // result would not follow the upgrade.
    static BuildInfo hall() { return buildingRecord(kHall); }

    void open(Window window, int buildingId)
    {
        openWindow(window, buildingId);
        driver->step();
    }

    // Sends the request without a window, so that tests can begin with the hall's two minutes
    // already running. An ASSERT that fails in here leaves only this helper, not the test that
    // called it.
    void startUpgrade()
    {
        sendAndLock(msg::UpgradeBuilding{kHall});
        ASSERT_TRUE(waitForUnlock());
        ASSERT_TRUE(hall().upgrading);
    }

    // Lets 0.6 seconds pass before the picture is taken, so it also moves running animations and
    // countdowns on.
    void shoot(std::string_view name)
    {
        driver->runFor(0.6f);
        driver->screenshot(Strprintf("build/%s", name));
    }
};

TEST_F(BuildPanels, BuildingNamesTheFirstLackAndOtherwiseTakesItsCost)
{
    // Sets only the client's stock; the server keeps its 2000. That is why a successful build ends
    // at 1900 and 1880 (2000 less 100 and 120), not at zero.
    const auto pressBuild = [this](int stone, int lumber) {
        user().stone = stone;
        user().lumber = lumber;
        open(Window::Build, building::kInn);
        driver->tapPicture("button_jianzao_001.png");
    };
    // The second condition wants the hall at level 2 while SetUp left it at 1, so it fails until
    // the level asked for is lowered to 1 further down.
    editRow(building::kInn).preconditions = {{{201, 1}, {kHall, 2}}};
    // Stone, lumber and the condition are all lacking here, and only stone is named. Each
    // following press cures one lack, which proves the order: stone, lumber, then conditions.
    pressBuild(99, 119);
    EXPECT_TRUE(waitForKey("shitoubuzu"));
    driver->runFor(3);
    pressBuild(100, 119);
    EXPECT_TRUE(waitForKey("mucaibuzu"));
    driver->runFor(3);
    pressBuild(100, 120);
    EXPECT_TRUE(waitForKey("jianzaotiaojianbuzu"));
    shoot("build");
    driver->runFor(3);

    editRow(building::kInn).preconditions[1].level = 1;
    pressBuild(100, 120);
    ASSERT_TRUE(waitForUnlock());
    EXPECT_FALSE(windows().isVisible(Window::Build));
    EXPECT_EQ(std::tuple(buildingRecord(building::kInn).level, user().stone, user().lumber), std::tuple(1, 1900, 1880));
}

TEST_F(BuildPanels, AnUpgradeTakesTheQueueAndItsEndRemovesThePanelThatCountsItDown)
{
    // Rates are stored in hundredths of a percent: a reduction of 2500 leaves 10000 - 2500 = 7500,
    // shown as 75%, and a hit of 150 reads +1.5%. The row must be in the table before the window
    // opens.
    MethodTecConfigData next{.level = 2, .materialReduction = 2500};
    next.attributes.hit = 150;
    const_cast<MethodTecConfig*>(MethodTecConfig::instance())->insert(std::move(next));
    open(Window::BuildUpgrade, kHall);
    shoot("upgrade");
    EXPECT_FALSE(driver->showsText("75%"));
    // The cost line lies outside the visible part at first, hence the check that 75% is absent;
    // dragging 300 units up brings it into view.
    driver->drag(fromTopLeft(600, 260), fromTopLeft(600, -40));
    EXPECT_TRUE(driver->waitForText("75%"));
    EXPECT_TRUE(driver->showsText("+1.5%"));
    driver->tapPicture("jianzao_shengji_001.png");
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(std::tuple(hall().upgrading, user().stone, user().lumber), std::tuple(true, 1600, 1520));

    // The hall's upgrade still holds the queue, so the wall's is refused with a message.
    open(Window::BuildUpgrade, building::kWall);
    driver->tapPicture("jianzao_shengji_001.png");
    EXPECT_TRUE(waitForKey("duilieyiman"));

    open(Window::BuildUpgrade, kHall);
    // Counts the direct children of the scene panel that are containers without a panel. Some may
    // be empty already, so the test compares with an earlier count instead of expecting exactly
    // one.
    const auto emptyContainers = [] {
        return std::ranges::count_if(GetCurScenePanel()->getChildren(), [](const auto& child) {
            const auto* container = dynamic_cast<const PanelContainer*>(child.get());
            return container && !container->GetPanel();
        });
    };
    const auto emptyBefore = emptyContainers();
    // Of the 120 seconds about ten remain, so the panel is still counting down on screen when the
    // upgrade ends.
    server.advanceTime(110s);
    shoot("upgrading");
    ASSERT_TRUE(driver->runUntil([] { return hall().level == 2 && !BuildUpgradePanel::getSingletonPtr(); }));
    EXPECT_FALSE(windows().isVisible(Window::BuildUpgrade));
    // Its container stays in the panel layer, empty.
    EXPECT_EQ(emptyContainers(), emptyBefore + 1);
}

TEST_F(BuildPanels, TheMethodHallWritesItsRatesToTheHundredth)
{
    MethodTecConfigData row{.level = 7};
    row.attributes.crit = 300;
    row.attributes.hit = 5;
    row.attributes.dodge = 1250;
    row.attributes.tenacity = 0;
    const_cast<MethodTecConfig*>(MethodTecConfig::instance())->insert(std::move(row));
    const std::vector<LevelRow> rows = techniqueRows(kHall, 7);
    // Guards the fixed indices below, which reach rows[9].
    ASSERT_EQ(rows.size(), 11u);
    // The pairs refer to entries inside rows and do not copy them, so rows has to outlive the
    // table. In hundredths of a percent, 300 gives +3%, 5 gives +0.05% and 1250 gives +12.5%:
    // trailing zeros are dropped, and zero still carries its sign.
    const std::pair<const LevelEntry&, std::string_view> cases[] = {
        {rows[6][0], "+3%"}, {rows[8][0], "+0.05%"}, {rows[8][1], "+12.5%"}, {rows[9][0], "+0%"}};
    for (const auto& [entry, text] : cases)
        EXPECT_EQ(entry.value, text) << entry.key;
}

TEST_F(BuildPanels, ABuildingShownAfterOneThatCountedDownKeepsThePanelOpen)
{
    startUpgrade();
    open(Window::BuildInfo, kHall);
    driver->runFor(1);
    ASSERT_TRUE(buildingRecord(building::kWall).hasLevels);
    // Reuses the window that was counting down for the hall. The wall has no upgrade running, and
    // the second that follows gives a countdown left over from the hall the chance to close the
    // window wrongly.
    open(Window::BuildInfo, building::kWall);
    driver->runFor(1);
    EXPECT_TRUE(windows().isVisible(Window::BuildInfo));
}

TEST_F(BuildPanels, TheGuidesUpgradeNeedsNoQueue)
{
    startUpgrade();
    open(Window::BuildUpgrade, building::kForge);
    // The hall already fills the queue, so this upgrade can start only because the guide stands at
    // step 7. Its record must say that it uses no queue, and the guide must move on to step 8.
    guide().showNewbieGuidePanel({GuideId::SkillUpgrade, 7});
    driver->tapPicture("jianzao_shengji_001.png");
    ASSERT_TRUE(waitForUnlock());
    const BuildInfo forge = buildingRecord(building::kForge);
    EXPECT_EQ(std::pair(forge.upgrading, forge.usesQueue), std::pair(true, false));
    EXPECT_TRUE(guide().isAt({GuideId::SkillUpgrade, 8}));
}

TEST_F(BuildPanels, APanelOpenedByATracePointsAtItsButtonUntilItCloses)
{
    ASSERT_NE(CGameGuide::getSingletonPtr(), nullptr) << "the city has its guide layer";
    open(Window::BuildUpgrade, kHall);
    EXPECT_FALSE(CGameGuide::getSingletonPtr()->isTraceArrowShown()) << "no trace, no arrow";
    driver->tapPicture("t_guanbi_001.png");
    driver->runFor(0.5f);

    // The event has to be registered with its building before the window opens, since the arrow is
    // expected right after opening. Closing the window must end both the arrow and the event.
    traceEvents().registerEvent(eTraceEventType::MoveToBuilding)->id = kHall;
    open(Window::BuildUpgrade, kHall);
    EXPECT_TRUE(CGameGuide::getSingletonPtr()->isTraceArrowShown());
    driver->tapPicture("t_guanbi_001.png");
    driver->runFor(0.5f);
    EXPECT_FALSE(CGameGuide::getSingletonPtr()->isTraceArrowShown());
    EXPECT_FALSE(traceEvents().isEventRunning(eTraceEventType::MoveToBuilding));
}

TEST_F(BuildPanels, AnUpgradeIsBoughtOffAndARefusedPriceIsAskedAgain)
{
    startUpgrade();
    const std::int64_t ingots = user().ingots;
    open(Window::BuildQuickUpgrade, kHall);
    driver->tapPicture("jianzao_shunjianwancheng_001.png");
    shoot("quick-upgrade");

    // A clock that runs ahead makes the client offer too little.
    gameData().SetSeverTime(hall().endTime - 10);
    // The client's clock now stands ten seconds before the end, so its offer covers ten seconds
    // while the server still counts nearly two minutes. The refusal closes the window but leaves
    // the upgrade running.
    tapKey("queding");
    ASSERT_TRUE(waitForUnlock());
    EXPECT_FALSE(windows().isVisible(Window::BuildQuickUpgrade));
    EXPECT_TRUE(hall().upgrading);

    driver->runFor(1);
    // The price is worked out before the second confirmation, while the upgrade still has time
    // left. Checking that it is above zero keeps the comparison of ingots from passing without a
    // payment.
    const std::int64_t price = gameData().GetCoolIngot(hall().endTime);
    tapKey("queding");
    ASSERT_TRUE(waitForUnlock());
    EXPECT_GT(price, 0);
    EXPECT_EQ(std::tuple(hall().upgrading, hall().level, user().ingots), std::tuple(false, 2, ingots - price));
}

TEST_F(BuildPanels, EachBuildingTellsWhatItsNextLevelBrings)
{
    const std::pair<int, std::string> lines[] = {
        {building::kWall, "1000" + text("arrow_right") + "1200"},
        {building::kStorage, text("cangku_next_level_02")},
        {building::kForge, text("dabaoji")},
        {building::kSpiritHall, text("jiesuoxindeyuanshen")},
        {building::kInvestiture, text("kaifangxindexuanjie")},
    };
    // The window is not closed between buildings, so each round also checks that an open window
    // takes on the next building's contents.
    for (const auto& [id, line] : lines) {
        open(Window::BuildUpgrade, id);
        shoot(Strprintf("next-level-%d", id));
        EXPECT_TRUE(driver->showsText(line));
    }
    driver->tapPicture("t_guanbi_001.png");
    EXPECT_FALSE(windows().isVisible(Window::BuildUpgrade));

    open(Window::BuildInfo, building::kInn);
    shoot("info");
    EXPECT_TRUE(driver->showsText(buildingRow(building::kInn).DetailComment));
}

TEST_F(BuildPanels, ACardOfWhatOpensNextNamesItAndFitsItsPicture)
{
    // Turns the id of a thing that opens next into its name and picture path. An empty path means
    // that only the name is checked.
    struct Card {
        int buildingId;
        std::function<std::pair<std::string, std::string>(int)> nameAndPicture;
    };
    const Card cards[] = {
        {kHall,
         [](int id) {
             const MethodConfigData& row = *MethodConfig::instance()->GetMethodConfigData(id);
             return std::pair(row.Name, "icon_method/" + row.Icon);
         }},
        {building::kSpiritHall,
         [](int id) { return std::pair(MetaConfig::instance()->GetMetaData(id)->Name, std::string()); }},
        {building::kInvestiture,
         [](int id) {
             const XuanRankConfigData& row = *XuanRankConfig::instance()->GetXuanRankConfigData(id);
             return std::pair(row.Name, "icon_xuanRank/" + row.Icon);
         }},
    };
    for (const auto& [id, nameAndPicture] : cards) {
        const NextOpening next = nextOpening(id, buildingRecord(id).level);
        ASSERT_FALSE(next.ids.empty()) << id;
        open(Window::BuildUpgrade, id);
        shoot(Strprintf("open-items-%d", id));
        const auto [name, picture] = nameAndPicture(next.ids.front());
        const auto named = driver->findText(name);
        ASSERT_TRUE(named) << name;
        // Name and picture are placed from the same height, 45 above and 10 below in y, so their
        // centres lie 55 apart whatever the picture's size.
        EXPECT_NEAR(named->bounds.center().y, fromTopLeft(0, 365).y + 45, 1) << name;
        if (picture.empty())
            continue;
        const auto shown = driver->findPicture(picture);
        ASSERT_TRUE(shown) << picture;
        const Size size = shown->bounds.size();
        // The picture must touch its 130 by 97 box on one side and exceed it on neither: at 100 by
        // 97 the ratios are 0.77 and 1, and the larger one counts.
        EXPECT_NEAR(std::max(size.width / 130, size.height / 97), 1, 0.01) << picture;
        EXPECT_NEAR(shown->bounds.center().y, fromTopLeft(0, 365).y - 10, 1) << picture;
    }
}

TEST_F(BuildPanels, TheUpgradeWindowStacksItsPartsUnderAndOverItsFrame)
{
    open(Window::BuildUpgrade, kHall);
    const Node* panel = BuildUpgradePanel::getSingletonPtr();
    ASSERT_TRUE(panel);
    const std::pair<std::string_view, int> parts[] = {
        {"t_zhutikuang_001.png", -1},        {"t_zhubiaoti_001.png", 0}, {"t_guanbi_001.png", 0},
        {"t_yuanshencunliangdi_001.png", 1}, {"ico_yuanbao_003.png", 1}, {"t_zhutikuang_007.png", 6},
    };
    for (const auto& [picture, z] : parts) {
        const auto shown = driver->findPicture(picture);
        ASSERT_TRUE(shown) << picture;
        // Climbs from the found picture to the ancestor that is a direct child of the panel,
        // because the z values compared here are those among the panel's own children. It ends at
        // null if the picture lies outside the panel.
        const Node* part = shown->node;
        while (part && part->getParent() != panel)
            part = part->getParent();
        ASSERT_TRUE(part) << picture;
        EXPECT_EQ(part->getZ(), z) << picture;
    }
}

TEST_F(BuildPanels, TheDrawerSellsQueuesAndItsOfferGoesWhenTheUpgradeEnds)
{
    startUpgrade();
    GetCurScenePanel()->add(create<CGamePromptPanel>());
    driver->tap({35, screenCenter().y});
    ASSERT_TRUE(waitForKey("jianzhushengjizhong"));
    driver->tapPicture("button_addcd_01.png");
    tapKey("queding");
    ASSERT_TRUE(waitForKey("duiliekongxian"));
    EXPECT_EQ(user().buildQueues, 2);
    shoot("drawer");

    driver->tapPicture("button_cdover_01.png");
    ASSERT_TRUE(BuyBuildCoolingDialog::getSingletonPtr());
    // Passes the whole two minutes at once; the open offer has to vanish within a second, without
    // a tap.
    server.advanceTime(120s);
    EXPECT_TRUE(driver->runUntil([] { return !BuyBuildCoolingDialog::getSingletonPtr(); }, 1));

    // Changes the client's count only. At 100 queues the drawer must stop offering another one.
    user().buildQueues = 100;
    driver->step();
    EXPECT_FALSE(driver->showsText(text("goumaishijianduilie")));
    driver->tapPicture("button_CD_01.png");
    driver->runFor(0.6f);
    EXPECT_FALSE(driver->showsText(text("duiliekongxian")));
}

TEST_F(BuildPanels, TheEndOfAnUpgradeRemovesTheOfferMadeLast)
{
    startUpgrade();
    // The scene panel owns both dialogs and the test holds only weak references, so a reference
    // that turns false shows that its dialog was destroyed, not merely hidden.
    const WeakRef<BuyBuildCoolingDialog> older = GetCurScenePanel()->add(create<BuyBuildCoolingDialog>(kHall));
    const WeakRef<BuyBuildCoolingDialog> newer = GetCurScenePanel()->add(create<BuyBuildCoolingDialog>(kHall));
    server.advanceTime(120s);
    ASSERT_TRUE(driver->runUntil([] { return !hall().upgrading; }, 1));
    driver->step();
    EXPECT_FALSE(newer);
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->getParent());
}

// Answering an older offer leaves the one made last to be found: the end of the upgrade still takes it away.
TEST_F(BuildPanels, TheOfferMadeLastGoesAtTheEndOfTheUpgradeAfterAnOlderOneWasAnswered)
{
    startUpgrade();
    const WeakRef<BuyBuildCoolingDialog> older = GetCurScenePanel()->add(create<BuyBuildCoolingDialog>(kHall));
    const WeakRef<BuyBuildCoolingDialog> newer = GetCurScenePanel()->add(create<BuyBuildCoolingDialog>(kHall));
    // Stands for answering the older offer. Its destruction is confirmed before time moves on, so
    // that the end of the upgrade meets the newer one alone.
    older->removeFromParent();
    driver->step();
    ASSERT_FALSE(older);
    server.advanceTime(120s);
    ASSERT_TRUE(driver->runUntil([] { return !hall().upgrading; }, 1));
    driver->step();
    EXPECT_FALSE(newer);
}

TEST_F(BuildPanels, TheSingleWindowEndsAnUpgradeAtAFixedPrice)
{
    // The price is the number of full units plus one: 59 / 60 gives 0 + 1 = 1, and exactly 60
    // gives 1 + 1 = 2, where plain rounding up would still give 1.
    EXPECT_EQ(std::pair(fixedCoolingPrice(59, 60), fixedCoolingPrice(60, 60)), std::pair(1L, 2L));

    startUpgrade();
    // Puts 30 line breaks between the building's own text and "end", which makes the text far
    // taller. This must happen before the panel is created from the row.
    editRow(kHall).DetailComment = std::string(30, '\n').insert(0, buildingRow(kHall).DetailComment) + "end";
    // The container takes the panel and the scene panel takes the container. The plain pointer is
    // read again after the close button, so closing has to hide the panel and not destroy it.
    auto* panel = create<GameBuildingPanel>(kHall, true);
    GetCurScenePanel()->add(create<PanelContainer>(panel));
    panel->setShown(true);
    shoot("single-window");
    EXPECT_TRUE(driver->showsPicture("under_huakuai_001.png"));

    driver->tapPicture("button_shuaxin_002.png");
    shoot("cooling-layer");
    // The texts and the buttons lie over the cooling layer's inner frames.
    const auto board = driver->findPicture("under_cijikuang_01.png");
    ASSERT_TRUE(board);
    for (const Node* part : board->node->getChildren())
        EXPECT_EQ(part->getZ(), dynamic_cast<const NineSlice*>(part) ? 0 : 1) << part->shownPicture();
    driver->tapPicture("button_queding_01.png");
    EXPECT_TRUE(driver->waitForPicture("button_shengji_002.png", 1));
    EXPECT_EQ(hall().level, 2);

    driver->tapPicture("button_guanbi_01.png");
    EXPECT_FALSE(panel->isVisible());
}

} // namespace
} // namespace wuxia::test
