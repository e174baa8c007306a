/*
 * Opens panels, dialogs and whole scenes one after another at three screen sizes, takes a picture
 * of each and checks that no wrapped text on it is broken. The fixture first fights two arena
 * battles through a bare client, then launches the game and logs in to the same account. Both
 * tests pass their exhibits through exhibit(), which enters the scene, runs the given opening
 * function, lets a second go by and then looks at the screen. One test walks the list of
 * registered panel openers, the other names its screens by hand. Where a window needs records, the
 * opening function writes them straight into the client's stores before it opens the window.
 */
#include "config/CampaignTables.h"
#include "config/GoodsTables.h"
#include "config/HeroFormula.h"
#include "config/HeroTables.h"
#include "config/RewardTables.h"
#include "config/SkillTables.h"
#include "config/SpiritTables.h"
#include "config/XinfaTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/contests/PvpHeroManager.h"
#include "data/goods/ShopManager.h"
#include "data/heroes/HeroManager.h"
#include "data/social/GangManager.h"
#include "data/social/MailManager.h"
#include "demo/server/Session.h"
#include "engine/ui/Menu.h"
#include "features/arena/CGameAthletePanel.h"
#include "features/arena/CreditLayer.h"
#include "features/arena/PvpHelpLayer.h"
#include "features/arena/PvpHeroPanel.h"
#include "features/arena/PvpReportLayer.h"
#include "features/campaign/sweep/CFBRaidPanel.h"
#include "features/city/build/CGamePromptPanel.h"
#include "features/city/build/GameBuildingPanel.h"
#include "features/city/map/BuildControlBtn.h"
#include "features/growth/aptitude/UpAptitudeExpPanel.h"
#include "features/growth/passing/PassExpChoosePanel.h"
#include "features/growth/passing/PassExpPanel.h"
#include "features/inn/GetNewHeroLayer.h"
#include "features/items/shops/GoodsLineView.h"
#include "features/items/shops/ShopBasePanel.h"
#include "features/items/shops/ShopParts.h"
#include "features/rewards/activities/CEntraceView.h"
#include "features/rewards/signin/DailySignPanel.h"
#include "features/rewards/window/DailyRewardPanel.h"
#include "features/rewards/window/RechargePage.h"
#include "features/rewards/window/RewardPages.h"
#include "features/rewards/window/RewardRules.h"
#include "features/social/guild/GameGangPanel.h"
#include "features/social/mail/GameMailPanel.h"
#include "features/social/mail/MailDialogs.h"
#include "features/tower/BaoxiangDetail.h"
#include "features/tower/GameShilianGateMessage.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/GameShilianPanel.h"
#include "features/tower/ShilianResultLayer.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/CoolDowns.h"
#include "protocol/messages/FightResults.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/Exhibits.h"
#include "tests/play/PlayTest.h"
#include "tests/play/WrappedLines.h"
#include "tests/server/BareClient.h"
#include "toolkit/Layout.h"
#include "widgets/FaceChooseLayer.h"

namespace wuxia::test {
namespace {

/// The hero that every player has from the start.
constexpr int kFirstHeroId = 140009;
// Both the bare client and the game log in with this account, so the fights of the first turn up
// in the reports of the second.
constexpr auto kVeteran = "master1";

/// The player leads a guild of eight whose stove is half fanned, has pills and a log of each kind.
void fillSampleGuild()
{
    using enum GangOccupation;
    // The two guild exhibits each call this in the same session, so it starts from a reset record
    // instead of adding a second set of notices to the first.
    gang().reset();
    GangInfo guild{.gangId = 7, .name = "青云", .level = 3, .exp = 1200, .rank = 2};
    // The player must be logged in by now, as the leader's id, name and level are read from the
    // user record.
    guild.members.push_back({user().userId, user().name, Leader, user().level, 900});
    const GangOccupation jobs[] = {ViceLeader, Elite, Elite, Member, Member, Member, Member};
    for (int i = 0; const GangOccupation job : jobs) {
        // Counting starts at 1, so the seven get the ids 90001 to 90007, levels 21 to 27 and last
        // figures falling from 700 to 100, all below the leader's 900.
        ++i;
        guild.members.push_back({90000 + i, Strprintf("侠客%d", i), job, 20 + i, 100 * (8 - i)});
    }
    gang().setMyGangInfo(true, guild);
    gang().setIsAskedMyGangInfo(true);
    // The end times below count from the server's clock, so they lie ahead whenever the test runs.
    const std::int64_t now = gameData().GetServerTime();
    // Six of the eight members take a position, the leader first, and the last two stay out. The
    // times are staggered: position 0 ends at now + 60, position 5 at now + 360. All six borrow
    // the player's own face and sex.
    for (int position = 0; position < 6; ++position)
        gang().setBlastInfo(position, {guild.members[position].playerId, user().face, user().sex,
                                       guild.members[position].nickname, now + 60 * (position + 1)});
    // Both ids come from the store's table, so they belong to real goods. The table must have at
    // least two rows, as the pointers are followed unchecked.
    const int pill = store().getGoodConfDataByIdx(0)->ID;
    const int other = store().getGoodConfDataByIdx(1)->ID;
    gang().setDrugInfo({.restPickCount = 1, .stoveExp = 150, .drugs = {{pill, 2}, {other, 1}}});
    using Kind = StoveNoticeStruct::Kind;
    // Each kind of notice fills just the fields that belong to it, and the others keep their
    // defaults. The goods match those of the drug record above.
    gang().addStoveNotice({.kind = Kind::Produced, .count = 2, .stoveExp = 120, .produced = {{pill, 2}, {other, 1}}});
    gang().addStoveNotice({.kind = Kind::Firewood, .nickname = "侠客1", .value = 30});
    gang().addStoveNotice({.kind = Kind::DrugTaken, .nickname = "侠客2", .drugId = pill});
    // With these flags set, the sample counts as data that has been asked for and received, just
    // as the flag after setMyGangInfo() does for the guild itself.
    gang().setIsReceivedGangPlayInfo(true);
    gang().setIsAskedGangPlayerInfo(true);
}

// The parameter is the screen size, so every test of this fixture runs once for each size listed
// at the end, with a fresh login each time.
class Gallery : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    void SetUp() override
    {
        // A fatal assertion inside a helper returns from that helper only. The wrapper stops the
        // set-up as well, before a game is launched without its arena reports.
        ASSERT_NO_FATAL_FAILURE(fightInTheArena());
        launch({.screen = GetParam()});
        // The callback works on the server's copy of the player, so the game receives the prepared
        // state through its ordinary login.
        ASSERT_TRUE(logIn(kVeteran, [](demo::Session& session) { prepareForExhibits(session.player); }));
    }

    /// The veteran has fought in the arena before, on another device, so that its reports have rows: a win over the
    /// tenth place, and a loss to the master who keeps to the seventh.
    void fightInTheArena()
    {
        // This client speaks to the same server without a game around it. It goes out of scope
        // when the function ends, before the game logs in to the account.
        BareClient earlier{server};
        ASSERT_TRUE(earlier.logIn(kVeteran));
        // The list is asked for once and serves both fights, so ranks 10 and 7 must both be in it.
        const auto info = earlier.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
        ASSERT_TRUE(info);
        // The assertions in here return from the lambda alone, which is why both calls below are
        // wrapped. They also require that it returns nothing.
        const auto challenge = [&](int rank, bool won) {
            const auto opponent = std::ranges::find(info->opponents, rank, &msg::ArenaPlayer::rank);
            ASSERT_NE(opponent, info->opponents.end()) << rank;
            // The attack names the opponent first, and the result sent next must carry the same
            // opponent's id. The server's verdict then has to agree with the claimed outcome.
            earlier.send(msg::AttackArena{.opponentId = opponent->userId});
            const auto verdict = earlier.ask<msg::ArenaVerdict>(
                msg::ArenaFightResult{.won = won, .fight = {.outcome = {3, opponent->userId}}});
            ASSERT_TRUE(verdict && verdict->won == won) << rank;
        };
        ASSERT_NO_FATAL_FAILURE(challenge(10, true));
        // The first attack starts a cool-down. Clearing it lets the second fight follow at once.
        earlier.send(msg::ClearArenaCoolDown{});
        ASSERT_NO_FATAL_FAILURE(challenge(7, false));
    }

    /// In a new scene, so that no exhibit stands on another.
    void exhibit(std::string_view name, sceneState scene, const std::function<void()>& open)
    {
        // Neighbouring exhibits often ask for the same scene, so a wait alone could be met by the
        // old one. The single frame lets the change begin first.
        TempSceneTo(scene);
        driver->step();
        // On failure this leaves exhibit() but not the test, so the remaining exhibits still get
        // their turn. The same holds for assertions inside an opening function, after which the
        // picture is still taken.
        ASSERT_TRUE(waitForScene(scene));
        open();
        // Opening movements need some time, so the picture and the text check come a second later.
        // Functions that need longer run the driver themselves beforehand.
        driver->runFor(1);
        // With %g a whole number prints without decimals, which gives paths such as
        // gallery/960x576/city.
        driver->screenshot(Strprintf("gallery/%gx%g/%s", GetParam().width, GetParam().height, name));
        EXPECT_THAT(brokenLines(wrappedPieces(driver->texts())), testing::IsEmpty()) << name;
    }
};

// The fixture fails it on any missing picture, frame, animation or text.
TEST_P(Gallery, EveryRegisteredWindowOpens)
{
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(panelOpeners().empty());
    for (const PanelOpener& opener : panelOpeners()) {
        // The exhibit says in which scene the window belongs, which argument it takes and what
        // must be prepared for it.
        const Exhibit place = exhibitOf(opener.window);
        // A panel outside the window stack goes by its record.
        const bool stacked = opener.window != EWindowShowId::None;
        // Window 7 is pictured as "window-07". Panels with no window number would all share one
        // name, so they take their record's number.
        const std::string name =
            stacked ? Strprintf("window-%02d", place.window) : Strprintf("record-%02d", opener.record);
        exhibit(name, place.scene, [&] {
            // The preparation may talk to the server, so the input lock must be gone before the
            // window opens. If it stays, the assertion leaves this function and the opener is not
            // called.
            if (place.prepare) {
                place.prepare(place.argument);
                ASSERT_TRUE(waitForUnlock()) << name;
            }
            opener.open(place.argument);
        });
        // A panel with the number None has no entry of its own to ask the window stack about, so
        // its picture and the checks in exhibit() have to do.
        if (stacked) {
            EXPECT_TRUE(windows().isVisible(place.window)) << name;
        }
    }
}

// All exhibits here share one login, so records written for one, such as the mails or the guild,
// are still there for those after it.
TEST_P(Gallery, TheScreensOutsideTheWindowStackOpen)
{
    using enum sceneState;
    // The scenes' own windows: the city's map and game layer, the campaign's map and its layer.
    exhibit("city", City, [] {});
    EXPECT_TRUE(windows().isVisible(EWindowShowId::CityMap));
    EXPECT_TRUE(windows().isVisible(EWindowShowId::MainUi));
    exhibit("campaign", Campaign, [] {});
    EXPECT_TRUE(windows().isVisible(EWindowShowId::CampaignMap));
    EXPECT_TRUE(windows().isVisible(EWindowShowId::CampaignUi));
    exhibit("face-picker", City, [] { GetCurScenePanel()->add(create<FaceChooseLayer>(FacePanelType::WorldChat)); });
    exhibit("operation-row", City,
            [] { GetCurScenePanel()->add(create<BuildControlBtn>())->SetBuild(building::kInn); });
    exhibit("build-queue", City, [] { GetCurScenePanel()->add(create<CGamePromptPanel>())->ShowPromptPanel(true); });
    exhibit("single-window", City, [] {
        // The panel goes into a container before it joins the scene. The plain pointer is kept
        // because it is the panel, not the container, that is then shown.
        auto* panel = create<GameBuildingPanel>(building::kStorage, true);
        GetCurScenePanel()->add(create<PanelContainer>(panel));
        panel->setShown(true);
    });
    exhibit("gate-sweep", Campaign, [this] {
        openWindow(EWindowShowId::GateSelection, 1);
        // The window gets a second to settle, since the tap goes to a fixed place and not to a
        // node that could be looked up.
        driver->runFor(1);
        driver->tap(fromTopLeft(132, 328));
    });
    // The tap reports nothing by itself. This text is the proof that it hit the sweep button.
    EXPECT_TRUE(driver->showsText(text("kaishisaodang")));
    exhibit("chapter-sweep", Campaign, [this] {
        // Back on the first chapter, whose elite copies the veteran has cleared.
        for (int chapter = 0; chapter < 2; ++chapter) {
            // Each drag to the right turns back one chapter, and the pause lets the map come to
            // rest before the next drag begins.
            driver->drag(fromTopLeft(380, 60), fromTopLeft(580, 60), 4);
            driver->runFor(0.7f);
        }
        // The sweep reply does not speak to this panel: it waits after its first round until it is stopped.
        CFBRaidPanel::showPanelPerUiLoading();
        driver->runFor(4);
        // The stop button's text proves that the sweep panel is up and still waiting when its
        // picture is taken.
        ASSERT_TRUE(driver->showsText(text("tingzhisaodang")));
    });
    exhibit("tower-exchange", City, [] { showExchangeShop(ShopType::Trial); });
    exhibit("shop-buy", City, [] {
        showBuyDialog(ShopType::Mystical, store().getGoodConfDataByIdx(0)->ID, 5, ShopGoodsItemType::StoreGood, 0);
    });
    exhibit("goods-line", City, [] {
        // One entry is an item with an id and two are plain values, so both kinds of goods are
        // drawn in one view.
        const std::vector<SGoods> goods{SGoods::item(store().getGoodConfDataByIdx(0)->ID, 2),
                                        SGoods::value(PureNumType::Copper, 5000),
                                        SGoods::value(PureNumType::Ingots, 20)};
        GetCurScenePanel()->add(create<GoodsLineView>(goods, 2, Size{400, 300}), {.at = fromBottomLeft(280, 140)});
    });
    exhibit("first-recharge-gift", City, [] { GetCurScenePanel()->add(create<FirstRechageGift>()); });
    exhibit("older-recharge-tile", City, [] {
        GetCurScenePanel()->add(dimmer());
        // The anchor is the tile's middle, so the tile stands centred at each of the screen sizes.
        GetCurScenePanel()->add(create<RechargeItem>(2, priority::kRewards - 1),
                                {.at = screenCenter(), .anchor = {0.5f, 0.5f}});
    });
    exhibit("sign-in-lottery", City, [] { GetCurScenePanel()->add(create<DailyLotteryPanel>())->ShowPanel(); });
    exhibit("seven-days", City, [] { GetCurScenePanel()->add(create<DailyRewardPanel>())->ShowPanel(); });
    exhibit("seven-day-page", City, [] {
        openWindow(EWindowShowId::Rewards, 1);
        // The pointer is used unchecked here and in the next exhibits, so the window has to be
        // opened first.
        GameRewardPanel* window = GameRewardPanel::getSingletonPtr();
        window->selectPage(-1);
        window->add(create<DailyRewardPage>(), {.z = 5})->showPage(0);
    });
    exhibit("reward-vip-page", City, [] {
        openWindow(EWindowShowId::Rewards, 1);
        GameRewardPanel::getSingletonPtr()->menu_vipInfo();
    });
    exhibit("reward-gift-page", City, [] {
        openWindow(EWindowShowId::Rewards, 1);
        GameRewardPanel::getSingletonPtr()->selectPage(rewardRules::kGiftPage);
    });
    exhibit("growth-fund", City, [] {
        openWindow(EWindowShowId::Rewards, 1);
        GameRewardPanel* window = GameRewardPanel::getSingletonPtr();
        window->selectPage(rewardRules::kGrowthPage);
        window->addChild(window->growPage(), 5);
        window->growPage()->showPage(0);
    });
    // This hero is in every account, so the panel has someone to show whatever else the veteran
    // owns.
    exhibit("aptitude", City, [] { GetCurScenePanel()->add(create<UpAptitudeExpPanel>(kFirstHeroId)); });
    // The kind decides which numbers count. An owned hero fills the second and third fields, goods
    // fill the last two, and the rest stay 0.
    exhibit("inn-owned-hero", Campaign, [] { GetNewHeroLayer::create({GetNewHeroKind::OwnedHero, 110001, 1, 0, 0}); });
    exhibit("inn-goods", City, [] { GetNewHeroLayer::create({GetNewHeroKind::Goods, 0, 0, 210002, 1}); });
    exhibit("inn-ten-results", Campaign, [this] {
        GetTenHeroLayer::create({{GetNewHeroKind::Goods, 0, 0, 210002, 2}, {GetNewHeroKind::Goods, 0, 0, 10401, 5}});
        // Together with the second in exhibit() this gives the results two seconds to appear.
        driver->runFor(1);
    });
    exhibit("passing-choice", City, [] { PassExpChoosePanel::create(0); });
    exhibit("passing-transfer", City, [] {
        // The receiver is picked from those that suit this very sender. Both lists must have an
        // entry, as their first one is used unchecked.
        const int sender = heroes().GetSenderHeros(true).front()->heroId;
        PassExpPanel::create(sender, heroes().GetReceiverHeros(sender, true).front()->heroId, 0);
    });
    // The tower's windows over its first floor, once that floor's fights have come.
    constexpr int kFirstTowerFight = 40111;
    exhibit("tower-gate", Tower, [this] {
        driver->runFor(2);
        GameShilianLayer::getSingletonPtr()
            ->add(create<GameShilianGateMessage>(), {.z = 5})
            ->showGateMessage(kFirstTowerFight);
    });
    exhibit("tower-chests", Tower, [this] {
        driver->runFor(2);
        // The floor lies three above the highest one reached, so a veteran at floor 10 would be
        // shown the chests of floor 13.
        GameShilianLayer::getSingletonPtr()->add(create<BaoxiangDetail>(user().tower.highestFloor + 3), {.z = 5});
    });
    exhibit("tower-result", Tower, [this] {
        driver->runFor(2);
        ShilianResultLayer* board = ShilianResultLayer::getSingletonPtr();
        // A reward of the kind Value has no item id, so the number of its currency takes that
        // place and the amount, 15, follows. The result must be set before the board is shown.
        board->setResult({kFirstTowerFight, 3, {GoodsKind::Value, static_cast<int>(PureNumType::DragonCoins), 15}});
        board->showShilianResultPanel();
        driver->runFor(1);
    });
    exhibit("tower-levels", Tower, [] { GetCurScenePanel()->add(create<GameShilianPanel>())->ShowShilianPanel(); });
    exhibit("tower-levels-history", Tower, [this] {
        GetCurScenePanel()->add(create<GameShilianPanel>())->ShowShilianPanel();
        driver->runFor(1);
        driver->tapPicture("shilianzhen_wenzi_shilianjieshao.png");
    });
    exhibit("mail-temp-bag", City, [] {
        // The dialog is created without arguments, so its goods have to lie in the mailbox
        // beforehand.
        mailbox().setTempBag(
            {SGoods::item(store().getGoodConfDataByIdx(0)->ID, 2), SGoods::value(PureNumType::Copper, 800)});
        GetCurSceneDialog()->add(create<TempBagDialog>());
    });
    // The first row of the table is taken rather than a fixed id, so the exhibit holds for any
    // table that is not empty. The next one does the same.
    exhibit("mail-online-box", City, [] { AwardDialog::create(OnlineBoxConf::instance()->rows().begin()->first); });
    exhibit("mail-chapter-award", City, [] { FBAwardDialog::create(TwelfthConf::instance()->rows().begin()->first); });
    exhibit("mail-item-scroll", City, [] {
        // Beside the veteran's own mails, a few days older.
        constexpr std::int64_t kNewYear2024 = 1704067200, kADay = 24 * 3600;
        // Mail 11 is dated 5 days before the constant and mail 15 is dated 9 days before it, with
        // titles numbered 1 to 5. The even ids, 12 and 14, count as read, which gives
        // greyReadRows() something to grey.
        for (int id = 11; id <= 15; ++id)
            mailbox().receiveMail({.mailId = id,
                                   .kind = 1,
                                   .isRead = id % 2 == 0,
                                   .time = kNewYear2024 - (id - 6) * kADay,
                                   .title = Strprintf("旧信 %d", id - 10)});
        auto* list = GetCurScenePanel()->add(create<MailItemScrollView>(), {.at = fromTopLeft(40, 480)});
        list->greyReadRows();
        list->scrollToRow(12);
    });
    exhibit("guild-my-guild", City, [] {
        // The guild has to be filled before its window opens, so that the window finds the sample
        // and its flags in place.
        fillSampleGuild();
        openWindow(EWindowShowId::Guild);
    });
    exhibit("guild-stove", City, [] {
        fillSampleGuild();
        openWindow(EWindowShowId::Guild);
        GameGangPanel::getSingletonPtr()->selectPanel(GangPanelItem::GangPlay);
    });
    exhibit("boss", Boss, [] {});
    exhibit("arena-older-board", Arena, [this] {
        CGameAthletePanel::getSingletonPtr(true)->ShowAthletePanel();
        ASSERT_TRUE(waitForUnlock());
    });
    EXPECT_TRUE(windows().isVisible(EWindowShowId::Arena));
    exhibit("entrance-list", City, [] {
        GetCurScenePanel()->add(dimmer());
        GetCurScenePanel()->add(create<CEntraceView>(priority::kEntrances - 2), {.at = fromBottomLeft(195, 81)});
    });
    exhibit("arena-reports", Arena, [] { PvpReportLayer::show(); });
    exhibit("arena-help", Arena, [] { PvpHelpLayer::show(); });
    exhibit("arena-score-rewards", Arena, [] { CreditLayer::show(); });
    // Three exhibits share this function. Ids come from the first rows of their tables, so they
    // exist in any filled table.
    const auto showOpponent = [] {
        pvpHeroInfo hero;
        hero.heroId = HeroConfig::instance()->rows().begin()->first;
        hero.quality = 2;
        hero.level = 30;
        hero.aptitudeLevel = 1;
        hero.skillLevel = 3;
        hero.equips[0] = {EquipConfig::instance()->rows().begin()->first, 12};
        hero.hearts[0] = {XinFaConfig::instance()->rows().begin()->first, 3};
        hero.metaId = MetaConfig::instance()->rows().begin()->first;
        hero.metaLevel = 1;
        hero.metaCount = 40;
        // The list is assigned and not appended to, so it holds the same two heroes however often
        // this runs. The 7 is the player id under which the panel then looks them up.
        pvpHeroes().CreateHeroInfo(7) = {hero, hero};
        PvpHeroPanel::getSingletonPtr(true)->ShowPanel(7);
    };
    exhibit("opponent-heroes", Arena, showOpponent);
    EXPECT_TRUE(windows().isVisible(EWindowShowId::OpponentHeroes));
    // The rates read as percentages, and the stars are those of the skill's row, whatever its level.
    const pvpHeroInfo& opponent = pvpHeroes().GetHeroInfo(7)->front();
    const HeroAttributeData rates = opponent.getHeroAtrData();
    for (const int rate : {rates.hit, rates.crit, rates.dodge, rates.tenacity})
        EXPECT_TRUE(driver->showsText(convertToPercent(rate))) << rate;
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(
        HeroConfig::instance()->GetHeroConfig(opponent.heroId)->Hero_SkillID[0]);
    ASSERT_NE(skill, nullptr);
    // If the row's star count happened to equal the hero's skill level of 3, the count below could
    // not tell which of the two the panel draws.
    EXPECT_NE(skill->E, opponent.skillLevel);
    // The count covers the whole screen and must match exactly, so a star too many fails as well.
    EXPECT_EQ(std::ranges::count(driver->visiblePictures(), "ico_star_big_01.png"), skill->E);
    exhibit("opponent-equipment", Arena, [&] {
        showOpponent();
        PvpHeroPanel::getSingletonPtr()->menu_EquipItem();
    });
    // The equipment page belongs to the same window, so turning to it must not close the window.
    EXPECT_TRUE(windows().isVisible(EWindowShowId::OpponentHeroes));

    // Outside the city and the arena the window, its menu and its pages all take the number 0, and say why.
    log.clear();
    exhibit("opponent-heroes-elsewhere", Boss, showOpponent);
    EXPECT_THAT(log.failedChecks(),
                testing::UnorderedElementsAre("PvpHeroPanel::registerWithTouchDispatcher err", "PvpHeroPanel::init err",
                                              "PvpHeroPanel::rebuildHeroView err"));
    // The three messages were expected, so they are cleared away before the test ends and its log
    // is judged.
    log.clear();
    std::vector<int> priorities;
    PvpHeroPanel::getSingletonPtr()->forEachInTree([&](Node& node) {
        // Only these three types are gathered, as other nodes in the tree may have priorities of
        // their own.
        if (dynamic_cast<PvpHeroPanel*>(&node) || dynamic_cast<Menu*>(&node) || dynamic_cast<ScrollView*>(&node))
            priorities.push_back(node.getTouchPriority());
    });
    EXPECT_THAT(priorities, testing::Each(0));
    // Each(0) also accepts an empty list. The window, its menu and a page make at least three.
    EXPECT_GE(priorities.size(), 3U);
}

// The sizes differ in shape as well as in width: 5:3, 16:9 and 4:3. The name given to each run,
// such as 960x576, has letters and digits only, as test names require, because %g prints no
// decimal point.
INSTANTIATE_TEST_SUITE_P(Screens, Gallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
