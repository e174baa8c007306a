/*
 * Plays the arena from the building in the city to the fights and back: challenges, cool-downs,
 * bought attempts, reports, the top list, score rewards and the newcomer's guide. The fixture's
 * helpers follow one order, which is to enter, challenge, let the battle run to its result board
 * and return, and the tests hang their checks between those steps. What the game believes is read
 * from user().arena, and what it asked for from the server's received messages; a new login shows
 * which of it the server kept. The last test gathers positions and sizes as strings and compares
 * them in one table.
 */
#include "protocol/messages/Arena.h"

#include "base/Files.h"
#include "base/Format.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "demo/server/Session.h"
#include "engine/assets/FrameCache.h"
#include "engine/audio/Audio.h"
#include "engine/draw/Image.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/text/Label.h"
#include "features/arena/CGameAthletePanel.h"
#include "features/arena/CHeroListPanel.h"
#include "features/arena/CreditLayer.h"
#include "features/arena/PvpMainPanel.h"
#include "features/arena/PvpReportLayer.h"
#include "features/arena/PvpScene.h"
#include "features/battle/FightScene.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "protocol/messages/CoolDowns.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"
#include "shell/guide/CGameGuide.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/NewbieGuidePanel.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "tests/support/DemoPack.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/Style.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/utilUi.h"
#include "widgets/HeroModelNode.h"

namespace wuxia::test {
namespace {

// Shared steps of the arena tests. board() and screen() dereference their singletons unchecked, so
// a test has to enter the arena, or otherwise bring the panel into being, before it uses them.
class ArenaPlay : public PlayTest {
protected:
    // Waits for the opponents as well as for the board, because the cards are filled after the
    // board appears and the tests go straight to the first of them.
    void enterArena()
    {
        ASSERT_TRUE(logIn("master"));
        driver->runFor(1);
        ASSERT_TRUE(tapBuilding(building::kArena, sceneState::Arena));
        ASSERT_TRUE(driver->runUntil([] {
            PvpMainPanel* board = PvpMainPanel::ifVisible();
            return board && !board->enemies().empty();
        }));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(0.5f);
    }

    static PvpMainPanel& board() { return *PvpMainPanel::getSingletonPtr(); }
    static FightScene& screen() { return *FightScene::getSingletonPtr(); }

    /// Challenges the opponent of the first card and plays the fight to its board, then goes back to the arena.
    [[nodiscard]] testing::AssertionResult fightAndComeBack(bool (*boardShown)() = [] {
        // The main board counts as the place to come back to unless a test names another, as the
        // one for the older board does.
        return PvpMainPanel::ifVisible() != nullptr;
    })
    {
        // The test taps nothing while the battle runs, so the skills are set to go off by
        // themselves.
        user().SetAutoSkill(true);
        // The battle and its result are waited for apart, so that a failure tells whether the
        // fight never began or never ended.
        if (!driver->runUntil([] { return screen().isVisible(); }))
            return testing::AssertionFailure() << "no battle";
        if (!driver->waitForPicture(kBackButton, kLongFight))
            return testing::AssertionFailure() << "no result board";
        driver->runFor(1);
        driver->screenshot("arena_result");
        driver->tapPicture(kBackButton);
        // Both conditions are needed: the board asked for is visible, and the battle screen has
        // gone.
        return driver->runUntil([boardShown] { return boardShown() && !screen().isVisible(); });
    }

    // Needs at least one opponent on the board, which enterArena has waited for.
    void challengeFirst() { driver->tap(board().enemies().front()->challengeButton()); }

    // Starts the game anew while the server lives on, so the values read afterwards are those that
    // the server kept.
    void relogIn()
    {
        launch();
        enterArena();
    }

    // How long the driver may wait for the result board. It is only a ceiling; the wait ends as
    // soon as the picture appears.
    static constexpr float kLongFight = 900;
    static constexpr auto kBackButton = "xiakecaoz_fanhui_007.png";
};

TEST_F(ArenaPlay, AVeteranOpensTheArenaFromItsBuildingAndSeesOpponents)
{
    enterArena();
    ASSERT_EQ(board().enemies().size(), 5u);
    // The cards stand 176 apart on one line: the x runs 80, 256, 432, 608, 784.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(board().enemies()[k]->getPosition(), Point(80 + 176 * k, 159)) << "card " << k;
    driver->screenshot("arena_board");
    // The computers among them have names of the world and faces of their own.
    EXPECT_TRUE(driver->showsText("寒泉师太"));
    // A set, so that a face drawn on two cards counts once.
    std::set<std::string> faces;
    for (const Sighting& picture : driver->pictures())
        if (picture.name.starts_with("icon_userface/"))
            faces.insert(picture.name);
    EXPECT_GE(faces.size(), 3u);
    // Every card's rank and fight value stay within their box, the six figures of the strongest among them.
    std::vector<Rect> boxes;
    // The boxes are gathered first, so that each line of text can be matched with the one box that
    // its centre lies in.
    for (const Sighting& picture : driver->pictures())
        if (picture.name == "t_xinxikuang_001.png")
            boxes.push_back(picture.bounds);
    int lines = 0;
    for (const Sighting& line : driver->texts())
        if (line.name.starts_with(text("zhandouli:")) || line.name.starts_with(text("paihang") + ": "))
            for (const Rect& box : boxes)
                if (box.contains(line.bounds.center())) {
                    ++lines;
                    EXPECT_LE(line.bounds.maxX(), box.maxX()) << line.name;
                }
    // Two lines on each of five cards. A line whose centre has left its box is not counted, so
    // this total catches it where the width check could not.
    EXPECT_EQ(lines, 10);
}

TEST_F(ArenaPlay, AChallengeIsFoughtAndWonAndTheBoardCoolsDownAfterIt)
{
    enterArena();
    // Both values are copied before the challenge because user() changes with the answer. A better
    // place is a smaller number, so a win has to lower the rank.
    const int rankBefore = user().arena.board.rank;
    const int attempts = user().arena.attemptsLeft;
    challengeFirst();
    // The challenge stops the board's clock and touches, and leaves it in view until the fight takes the screen.
    EXPECT_TRUE(board().isVisible());
    EXPECT_FALSE(board().isTouchEnabled());
    ASSERT_TRUE(fightAndComeBack());
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(user().arena.attemptsLeft, attempts - 1);
    EXPECT_LT(user().arena.board.rank, rankBefore);
    EXPECT_TRUE(driver->showsText(text("julixiacitiaozhanshijian")));

    // During the cool-down a challenge offers to end it; paying lets the challenge go out by itself.
    challengeFirst();
    ASSERT_TRUE(driver->waitForText(text("pvp_cool_time_01")));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(fightAndComeBack());
    // The first challenge went out without a cool-down, so only the second one paid.
    EXPECT_THAT(server.received<msg::ClearArenaCoolDown>(), testing::SizeIs(1));
}

/// The board comes with the scene and plays its tune, whether the arena is open or not.
TEST_F(ArenaPlay, TheBoardComesWithTheSceneAndItsTuneBeforeTheArenaOpens)
{
    // The building is taken away before the login, so the game never knows it as open. The scene
    // is then entered directly, since the city offers no way to it.
    ASSERT_TRUE(logIn("master", [](demo::Session& session) { session.player.buildings.erase(building::kArena); }));
    ASSERT_FALSE(gameData().CheckBuildOpen(building::kArena));
    // Silence first, so that the tune found afterwards has to be one started since, and not one
    // that was playing already.
    audio().stopMusic();
    TempSceneTo(sceneState::Arena);
    ASSERT_TRUE(waitForScene(sceneState::Arena));
    ASSERT_TRUE(PvpMainPanel::getSingletonPtr());
    EXPECT_FALSE(board().isVisible());
    EXPECT_EQ(audio().getMusic(), MusicPlayer::instance()->getMusicWithID(1002)->path);
}

/// Another player's heroes open wherever players are listed, as in the melee's scenes, not only in the arena.
TEST_F(ArenaPlay, AnotherPlayersHeroesOpenOutsideTheArenaToo)
{
    ASSERT_TRUE(logIn());
    constexpr int kOtherPlayer = 9001;
    pvpHeroInfo theirs;
    // Borrows the id of one of the player's own heroes, so that it is one the game knows. The
    // entry goes straight into the game's record of other players, which spares the test a request
    // to the server.
    theirs.heroId = heroes().GetActiveHeros(true).front()->heroId;
    theirs.level = 30;
    theirs.quality = 1;
    theirs.aptitudeLevel = 1;
    pvpHeroes().CreateHeroInfo(kOtherPlayer).push_back(theirs);
    // The point of the test is the place: if the scene were the arena, the window's opening would
    // prove nothing.
    ASSERT_EQ(GetCurSceneState(), sceneState::City);
    CGameAthletePanel::PvpDetail(kOtherPlayer);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Hero); }));
    EXPECT_EQ(HeroViewing::instance()->m_pvpUserId, kOtherPlayer);
}

/// A fight's loading lets go of the atlases that only the cache holds; the list takes its own again as it opens.
TEST_F(ArenaPlay, TheTopPlayersListLoadsItsAtlasAtEachOpening)
{
    enterArena();
    CHeroListPanel* list = CHeroListPanel::getSingletonPtr(true);
    ASSERT_TRUE(list);
    FrameCache::instance()->keepOnly({});
    // Confirms that the atlas has really gone. Were something else still holding it, the check
    // after the opening would pass without any loading.
    ASSERT_FALSE(FrameCache::instance()->isLoaded("pvp_panel.plist"));
    list->ShowHeroListPanel();
    EXPECT_TRUE(FrameCache::instance()->isLoaded("pvp_panel.plist"));
}

TEST_F(ArenaPlay, AChallengeOfTheHiddenMasterIsLostAndLeavesTheRankAsItWas)
{
    enterArena();
    const int rankBefore = user().arena.board.rank;
    // The second card: the master who keeps to a low place.
    ASSERT_GE(board().enemies().size(), 2u);
    // A fixed index, because the outcome hangs on this very opponent: the loss is expected from
    // the second card and not from the first.
    driver->tap(board().enemies()[1]->challengeButton());
    ASSERT_TRUE(fightAndComeBack());
    ASSERT_TRUE(waitForUnlock());
    const std::vector<msg::ArenaFightResult> results = server.received<msg::ArenaFightResult>();
    // Exactly one result, which also makes front() below valid.
    ASSERT_THAT(results, testing::SizeIs(1));
    EXPECT_FALSE(results.front().won);
    // Losing to someone in a lower place costs nothing, so the rank has to be equal and not merely
    // no better.
    EXPECT_EQ(user().arena.board.rank, rankBefore);

    // The report of a lost fight offers revenge.
    ASSERT_TRUE(driver->tapPicture("njjc_anniu_05.png"));
    EXPECT_TRUE(driver->waitForPicture("jjc_fuchou_01.png"));
    EXPECT_TRUE(driver->showsPicture("jjc_shibai_01.png"));
}

TEST_F(ArenaPlay, AnAttemptIsBoughtForIngotsAndKeptAfterARelogin)
{
    enterArena();
    // Read before the purchase, to be compared once with the game's answer and once more after a
    // new login.
    const int attempts = user().arena.attemptsLeft;
    const std::int64_t ingots = user().ingots;
    driver->tap(board().buyButton());
    ASSERT_TRUE(driver->waitForText(text("goumaitiaozhancishu")));
    driver->screenshot("arena_buy_attempt");
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_THAT(server.received<msg::BuyArenaAttempts>(), testing::SizeIs(1));
    EXPECT_EQ(user().arena.attemptsLeft, attempts + 1);
    EXPECT_LT(user().ingots, ingots);

    relogIn();
    // The first check could pass on the game's own count alone; after a relaunch the number has to
    // come from the server.
    EXPECT_EQ(user().arena.attemptsLeft, attempts + 1);
}

TEST_F(ArenaPlay, WithTheDaysAttemptsSpentAPurchaseLetsTheChallengeGoOnByItself)
{
    enterArena();
    // Copied once, because the live count goes down with every fight and could not bound the loop.
    const int attempts = user().arena.attemptsLeft;
    ASSERT_GT(attempts, 0);
    for (int k = 0; k < attempts; ++k) {
        challengeFirst();
        // The first challenge meets no cool-down, while each later one starts inside that of the
        // fight before and has to pay its way out first.
        if (k > 0) {
            ASSERT_TRUE(driver->waitForText(text("pvp_cool_time_01"))) << k;
            ASSERT_TRUE(tapKey("queding"));
        }
        ASSERT_TRUE(fightAndComeBack()) << k;
        ASSERT_TRUE(waitForUnlock());
    }
    EXPECT_EQ(user().arena.attemptsLeft, 0);

    // With no attempt left, the question about buying comes first and the one about the cool-down
    // second. The challenge waits through both and goes out without another tap on the card.
    challengeFirst();
    ASSERT_TRUE(driver->waitForText(text("pvp_buy_num_01")));
    driver->screenshot("arena_buy_to_go_on");
    ASSERT_TRUE(tapKey("queding"));
    // The cool-down of the last challenge still runs: it is paid for too, and the challenge goes out.
    ASSERT_TRUE(driver->waitForText(text("pvp_cool_time_01")));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(fightAndComeBack());
    EXPECT_THAT(server.received<msg::BuyArenaAttempts>(), testing::SizeIs(1));
    // Every attempt of the day and the bought one reached the server once: with five to begin
    // with, that would be six.
    EXPECT_THAT(server.received<msg::AttackArena>(), testing::SizeIs(attempts + 1));
}

TEST_F(ArenaPlay, TheOlderBoardChallengesTheCellTappedOnItsArcAndThenOneAtRandom)
{
    enterArena();
    CGameAthletePanel* older = CGameAthletePanel::getSingletonPtr(true);
    ASSERT_NE(older, nullptr);
    older->ShowAthletePanel();
    ASSERT_TRUE(waitForUnlock());
    // The cells are filled after the panel is shown, and the code below indexes them.
    ASSERT_TRUE(driver->runUntil([older] { return !older->userView()->cells().empty(); }));
    driver->runFor(1);
    driver->screenshot("arena_older_board");
    // The older board takes the main one's place, yet the window manager still counts the arena as
    // open.
    EXPECT_FALSE(PvpMainPanel::getSingletonPtr()->isVisible());
    EXPECT_TRUE(windows().isVisible(EWindowShowId::Arena));

    // The cell in the middle of the arc stands highest and largest.
    const std::vector<CAthleteUserCell*>& cells = older->userView()->cells();
    ASSERT_EQ(cells.size(), 5u);
    CAthleteUserCell* middle = cells[2];
    EXPECT_GT(middle->getScale(), cells[1]->getScale());
    EXPECT_GT(middle->getPosition().y, cells[0]->getPosition().y);
    // The cells on either side of the middle are the same distance from it, so the arc has to give
    // them the same scale.
    EXPECT_FLOAT_EQ(cells[1]->getScale(), cells[3]->getScale());

    // Captures nothing, so that it converts to the plain function pointer which fightAndComeBack
    // takes.
    const auto olderShown = [] { return CGameAthletePanel::ifVisible() != nullptr; };
    const int rankBefore = user().arena.board.rank;
    driver->tap(middle->getWorldPosition());
    // The versus mark comes before the request.
    ASSERT_TRUE(driver->waitForPicture("vs2_v.png"));
    // Checked at the moment the mark appears: a request sent together with the tap would already
    // be in the list.
    EXPECT_THAT(server.received<msg::AttackArena>(), testing::IsEmpty());
    ASSERT_TRUE(fightAndComeBack(olderShown));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_LT(user().arena.board.rank, rankBefore);

    // A drag along the strip challenges nobody.
    const Point strip = older->userView()->getWorldPosition() + Point{436, 150};
    driver->drag(strip, strip + Point{-200, 0}, 10);
    driver->runFor(1);
    // Still the one attack from the earlier tap, so the drag added none.
    EXPECT_THAT(server.received<msg::AttackArena>(), testing::SizeIs(1));

    // At random, during the cool-down: paying for it lets the challenge go out.
    driver->tap(older->randomButton());
    ASSERT_TRUE(driver->waitForText(text("pvp_cool_time_01")));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(fightAndComeBack(olderShown));
    // The random button's challenge is the second to go out, and only after the cool-down was paid
    // for.
    EXPECT_THAT(server.received<msg::AttackArena>(), testing::SizeIs(2));
}

TEST_F(ArenaPlay, AReportIsReplayedAndTheBoardComesBackAfterIt)
{
    enterArena();
    challengeFirst();
    ASSERT_TRUE(fightAndComeBack());
    ASSERT_TRUE(waitForUnlock());

    ASSERT_TRUE(driver->tapPicture("njjc_anniu_05.png"));
    // Reports are fetched when the list opens, so the replay button is waited for before it is
    // tapped.
    ASSERT_TRUE(driver->waitForPicture("jjc_huifang_01.png"));
    driver->runFor(0.5f);
    driver->screenshot("arena_reports");
    ASSERT_TRUE(driver->tapPicture("jjc_huifang_01.png"));
    ASSERT_TRUE(fightAndComeBack());
    // Replays and challenges share the battle screen and the way back; the fight type is what
    // tells that this one was a replay.
    EXPECT_EQ(user().fightType, FightType::ArenaReplay);
}

TEST_F(ArenaPlay, ATaskFinishedDuringAChallengeIsCelebratedOverTheBattle)
{
    enterArena();
    user().SetAutoSkill(true);
    challengeFirst();
    ASSERT_TRUE(driver->runUntil([] { return screen().isVisible(); }));
    // The effect is only put to the test while the arena's own scene is hidden, so that has to
    // hold before the task is finished.
    ASSERT_FALSE(PvpSceneContainer::getSingletonPtr()->isVisible());
    // Only the campaign holds the effect back while its map is hidden; the arena's battle does not.
    GetGameSystemPtr()->ShowTaskComplete();
    EXPECT_TRUE(driver->waitForPicture("renwuwancheng_2_tx.png", 3));
    driver->screenshot("arena_task_complete");
}

TEST_F(ArenaPlay, TheTopPlayersAreListedAndTheirHeroesAskedFor)
{
    enterArena();
    ASSERT_TRUE(driver->tapPicture("njjc_anniu_03.png"));
    ASSERT_TRUE(driver->waitForPicture("1st.png"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.5f);
    driver->screenshot("arena_top_players");
    ASSERT_TRUE(driver->tapText("铁鹤道人"));
    ASSERT_TRUE(waitForUnlock());
    // One tap on a name makes one request, and the hero screen waits for its answer before it
    // opens.
    EXPECT_THAT(server.received<msg::GetArenaPlayerHeroes>(), testing::SizeIs(1));
    // The hero screen opens on that player's heroes, not on the player's own.
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Hero); }));
    EXPECT_EQ(HeroViewing::instance()->m_heroPanelType, HeroViewing::Type::OtherPlayer);
    EXPECT_NE(HeroViewing::instance()->m_pvpUserId, 0);
    driver->runFor(1);
    driver->screenshot("arena_other_players_heroes");
    GameHeroPanel::getSingletonPtr()->HideHeroPanel();
    driver->runFor(0.5f);
    // The viewing state is shared, so closing the screen has to put it back; left as it was, the
    // player's own hero screen would open on the other player's heroes.
    EXPECT_EQ(HeroViewing::instance()->m_heroPanelType, HeroViewing::Type::Own);

    ASSERT_TRUE(tapKey("gengduopaiming"));
    driver->runFor(1);
    driver->screenshot("arena_top_players_all");
    EXPECT_TRUE(driver->showsPicture("chakan_yingxiong.png"));
}

TEST_F(ArenaPlay, AScoreRewardIsClaimedOnceAndStaysClaimedAfterARelogin)
{
    enterArena();
    challengeFirst();
    ASSERT_TRUE(fightAndComeBack());
    ASSERT_TRUE(waitForUnlock());
    // A single fight is enough to bring a reward within reach, which is what the claim below
    // needs.
    EXPECT_TRUE(user().arena.scoreRewardWaiting);

    ASSERT_TRUE(driver->tapPicture("njjc_anniu_02.png"));
    ASSERT_TRUE(driver->runUntil([] { return CreditLayer::getSingletonPtr() != nullptr; }));
    driver->runFor(0.5f);
    driver->screenshot("arena_score_rewards");
    ASSERT_TRUE(tapKey("kelingqu"));
    ASSERT_TRUE(waitForUnlock());
    // The lookup throws if there is no such entry, so a missing reward fails the test as surely as
    // an unclaimed one.
    EXPECT_EQ(user().arena.scoreRewards.at(2), ScoreRewardState::Taken);
    EXPECT_FALSE(user().arena.scoreRewardWaiting);

    relogIn();
    ASSERT_TRUE(driver->tapPicture("njjc_anniu_02.png"));
    ASSERT_TRUE(driver->runUntil([] { return CreditLayer::getSingletonPtr() != nullptr; }));
    // The panel is opened again after the relaunch, so both the state and the word on the row come
    // from what the server kept.
    EXPECT_EQ(user().arena.scoreRewards.at(2), ScoreRewardState::Taken);
    EXPECT_TRUE(driver->showsText(text("yilingqu")));
}

TEST_F(ArenaPlay, ANewcomerIsLedFromTheBuildingToAChallenge)
{
    // One guide is struck from the player's passed ones before the login, which makes a newcomer
    // of the veteran in this matter alone.
    ASSERT_TRUE(logIn("master", [](demo::Session& session) { session.player.passedGuides.erase(1008); }));
    driver->runFor(1);
    guide().showNewbieGuidePanel({GuideId::Arena, 1});
    driver->runFor(0.5f);
    // The innkeeper speaks first.
    driver->screenshot("arena_guide_start");
    // One tap for each thing said, below the middle of the screen, with time for the next to come
    // up.
    for (int tap = 0; tap < 2; ++tap) {
        driver->tap(fromCenter(0, -200));
        driver->runFor(1);
    }
    driver->screenshot("arena_guide_ring");
    // The guide itself is asked which button it rings, so the test follows the step and does not
    // depend on where the building stands.
    Node* ringed = guide().getButtonWithIdStep({GuideId::Arena, 1});
    ASSERT_NE(ringed, nullptr);
    driver->tap(ringed);
    ASSERT_TRUE(waitForScene(sceneState::Arena));
    ASSERT_TRUE(driver->runUntil([] { return guide().isAt({GuideId::Arena, 2}); }));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.5f);
    // The arena holds no guide layer of its own: the fairy stands on the scene itself, above the board.
    const auto overlay = std::ranges::find_if(runningScene()->getChildren(), [](const Ref<Node>& child) {
        return dynamic_cast<NewbieGuidePanel*>(child.get()) != nullptr;
    });
    // The search gives end() when no guide layer stands on the scene, and the lines below
    // dereference its result.
    ASSERT_NE(overlay, runningScene()->getChildren().end());
    EXPECT_EQ((*overlay)->getZ(), layer::kGuide);
    EXPECT_TRUE(utilUi::getIsReallyVisible(overlay->get()));
    driver->runFor(1.5f);
    driver->screenshot("arena_guide_challenge");
    driver->tap(guide().getButtonWithIdStep({GuideId::Arena, 2}));
    // The step counts as passed on the tap itself; the fight that follows is played only to show
    // that the challenge went out.
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Arena));
    ASSERT_TRUE(fightAndComeBack());
}

TEST_F(ArenaPlay, TheContainerStacksOnlyThePanelAndDialogLayers)
{
    enterArena();
    // Kept in the order of the children, and compared as a list: the panel at 4 first, then the
    // dialog at 6. A child of another kind is noted under its type name, so a failure tells what
    // has been added.
    std::vector<std::pair<std::string, int>> layers;
    for (const Ref<Node>& child : PvpSceneContainer::getSingletonPtr()->getChildren()) {
        if (dynamic_cast<CPvpPanel*>(child.get()))
            layers.emplace_back("panel", child->getZ());
        else if (dynamic_cast<CPvpDialog*>(child.get()))
            layers.emplace_back("dialog", child->getZ());
        else
            layers.emplace_back(typeid(*child).name(), child->getZ());
    }
    EXPECT_EQ(layers, (std::vector<std::pair<std::string, int>>{{"panel", 4}, {"dialog", 6}}));
    EXPECT_EQ(CGameGuide::getSingletonPtr(), nullptr);
}

TEST_F(ArenaPlay, TheHelpListsTheRewardsOfTheRanks)
{
    enterArena();
    ASSERT_TRUE(driver->tapPicture("njjc_anniu_01.png"));
    ASSERT_TRUE(waitForKey("paimingguize"));
    driver->runFor(0.5f);
    driver->screenshot("arena_help");
    const auto caption = driver->findText(text("nidelishizuigaopaiming"));
    ASSERT_TRUE(caption);
    const Node* said = caption->node;
    const Label* best = nullptr;
    // The best rank has no name to find it by, so it is picked out among the caption's siblings by
    // its text and its title colour; another label may show the same number. Should several match,
    // the last one is kept.
    for (const Node* sibling : said->getParent()->getChildren())
        if (const auto* number = dynamic_cast<const Label*>(sibling);
            number && number->getText() == std::to_string(user().arena.board.bestRank) &&
            number->getColor() == kTitleText)
            best = number;
    ASSERT_TRUE(best) << "the best rank";

    // Each row holds what is checked, the value found and the value expected. The values are
    // rounded to whole units as text, so fractions of a unit do not matter. The first takes the
    // caption's width off the number's x and expects 52 to remain.
    const std::tuple<const char*, std::string, std::string> laidOut[] = {
        {"best rank: 52 past the width of its caption", Strprintf("%.0f", best->getPosition().x - said->getWidth()),
         "52"},
        {"best rank: its line", Strprintf("%.0f", best->getPosition().y), "591"},
    };
    // EXPECT and not ASSERT, so that one run reports every row that is off.
    for (const auto& [what, shown, expected] : laidOut)
        EXPECT_EQ(shown, expected) << what;
}

} // namespace
} // namespace wuxia::test

namespace wuxia::test {
namespace {

// Rounds both coordinates to whole units, so that places can be compared as text.
std::string said(Point point)
{
    return Strprintf("(%.0f, %.0f)", point.x, point.y);
}

/// Where a node of that kind in the tree of `root` stands in `root`, and at what scale, or that there is none.
template <class T>
std::string placeIn(
    Node* root, const std::function<bool(T&)>& which = [](T&) { return true; })
{
    // The walk goes through the whole tree and is not cut short; the test for an empty `found`
    // keeps the first match and ignores later ones.
    T* found = nullptr;
    root->forEachInTree([&](Node& node) {
        if (auto* candidate = dynamic_cast<T*>(&node); candidate && !found && which(*candidate))
            found = candidate;
    });
    if (!found)
        return "none";
    // A node's position is given in its parent's coordinates, so it goes through the parent to the
    // world and from there into `root`. The node found therefore has to have a parent. The scale
    // is its own, without that of the nodes above it.
    return said(root->toLocal(found->getParent()->toWorld(found->getPosition()))) +
           Strprintf(" x%.2f", found->getScaleX());
}

TEST_F(ArenaPlay, AnOpponentsCardAndATopPlayersPlaceLayTheirPartsOutAsDrawn)
{
    enterArena();
    // Both pictures belong to the board and are measured now, before the list of top players is
    // opened over it.
    const auto base = driver->findPicture("neili_ditu_01.png");
    const auto help = driver->findPicture("njjc_anniu_01.png");
    ASSERT_TRUE(base && help);
    const std::string baseAndHelp =
        Strprintf("%s x%.2f", base->bounds.intersects(help->bounds) ? "overlap" : "apart", base->node->getScaleX());
    PvpEnemyNode* card = board().enemies().front();
    // Every card has a detail button with the same picture. The centre of each is turned into the
    // first card's coordinates, and the one that falls inside that card's own rectangle is taken.
    std::optional<Point> detailAt;
    for (const Sighting& seen : driver->pictures())
        if (const Point at = card->toLocal(seen.bounds.center());
            seen.name == "t_anniu_017.png" && Rect({0, 0}, card->getContentSize()).contains(at))
            detailAt = at;
    ASSERT_TRUE(detailAt) << "the first card's detail button";
    // Every card's rank and fight lines, of which one fight value is six digits long.
    std::vector<std::string> lineScales;
    // Labels placed directly on the card are left out. Of the others, only those whose scale
    // differs from 1 are noted, so the empty text expected in the table means that no line had to
    // be shrunk.
    for (PvpEnemyNode* each : board().enemies())
        each->forEachInTree([&](Node& node) {
            if (auto* line = dynamic_cast<Label*>(&node); line && line->getParent() != each)
                if (const float scale = line->getScaleX(); scale != 1)
                    lineScales.push_back(Strprintf("%s x%.2f", line->getText().c_str(), scale));
        });

    ASSERT_TRUE(driver->tapPicture("njjc_anniu_03.png"));
    ASSERT_TRUE(driver->waitForPicture("1st.png"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.5f);
    auto* first = findIn<CHeroListNode>(CHeroListPanel::getSingletonPtr(false));
    ASSERT_TRUE(first);
    // The face's expected y is measured down from the top of this node, at its height less 230.
    const float height = first->getContentSize().height;
    // The lower places' windows show a face only when they reach from the figure's top down past its chin, which is
    // about half way down these figures: the share shown from the top, of the figure's opaque height.
    std::vector<std::string> lowerFaces;
    // The height of 298 picks out the lower places; the higher ones are passed over. Two entries
    // are expected at the end, so a place with no figure in its window would be missed in the
    // table.
    CHeroListPanel::getSingletonPtr(false)->forEachInTree([&](Node& node) {
        auto* place = dynamic_cast<CHeroListNode*>(&node);
        if (!place || place->getContentSize().height != 298)
            return;
        place->forEachInTree([&](Node& inner) {
            auto* clip = dynamic_cast<ClippingNode*>(&inner);
            if (!clip || clip->getChildren().empty())
                return;
            const Node* face = clip->getChildren().front();
            // The node does not give its pixels, so the picture is read from the demo pack again
            // and decoded, to find where the figure really begins and ends inside its transparent
            // border.
            const auto bytes = readFile(demoPackFolder() + "/" + std::string(face->shownPicture()));
            const std::optional<Image> picture = bytes ? decodeImage(*bytes) : std::nullopt;
            if (!picture)
                return lowerFaces.push_back("no picture");
            // Both start beyond the picture's edges, so that the first row with a pixel more than
            // half opaque replaces them.
            int top = picture->height, bottom = -1;
            for (int y = 0; y < picture->height; ++y)
                for (int x = 0; x < picture->width; ++x)
                    if (picture->at(x, y).a > 128) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            // From the picture's rows, top first, to the place's height.
            const float imageBottom = face->getBounds().y;
            // Rows count downwards and heights upwards, so a row is taken from the picture's
            // height before the bottom edge is added: in a picture 200 high standing at 0, row 20
            // lies at 180.
            const auto placed = [&](int row) { return imageBottom + static_cast<float>(picture->height - row); };
            const float windowBottom = clip->getStencil()->getBounds().y;
            // The part of the figure between its top and the window's lower edge, over its whole
            // height. With the figure from 180 down to 80 and the window ending at 130, that is 50
            // / 100 = 0.5, which just counts as half.
            const float share = (placed(top) - windowBottom) / (placed(top) - placed(bottom));
            lowerFaces.push_back(share >= 0.5f ? "half or more" : Strprintf("%.0f%%", 100 * share));
        });
    });
    std::string fightCentre = "none";
    first->forEachInTree([&](Node& node) {
        // The label's position is taken as its top edge, so half its height comes off to give the
        // middle of the line.
        if (auto* fight = dynamic_cast<CColorLabel*>(&node))
            fightCentre = Strprintf("%.0f", fight->getPosition().y - fight->getLabelSize().height / 2);
    });

    // The list has to close first, since the button of the score rewards lies on the board beneath
    // it.
    CHeroListPanel::getSingletonPtr(false)->HideHeroListPanel();
    driver->runFor(0.5f);
    ASSERT_TRUE(driver->tapPicture("njjc_anniu_02.png"));
    ASSERT_TRUE(driver->runUntil([] { return CreditLayer::getSingletonPtr() != nullptr; }));
    driver->runFor(0.5f);
    const auto seen = driver->findText(text("lunjianjifengguize"));
    ASSERT_TRUE(seen);
    const Node* rules = seen->node;
    // The search finds a text inside the rules, while the anchor belongs to the block around it.
    // The climb stops at the first node tagged 5, or at null when there is none, which the
    // assertion below reports.
    while (rules && rules->getTag() != 5)
        rules = rules->getParent();
    ASSERT_TRUE(rules) << "the rules text, tag 5";

    // A report row of a lost defence, whose rank fell.
    PvpPaperInfo report{.reportId = 7, .time = gameData().GetServerTime() - 60, .attackerWon = true};
    // The first of the two is the attacker and the second the player, who lost and fell from 4 to
    // 9. The levels differ on purpose: only the opponent's can match the "lv31" that is searched
    // for below.
    report.players[0] = {.userId = user().userId + 1, .name = "Rival", .rankBefore = 9, .rankAfter = 4, .level = 31};
    report.players[1] = {.userId = user().userId, .name = user().name, .rankBefore = 4, .rankAfter = 9, .level = 30};
    // Built by itself from made-up data, without a scene or a server, so what the walk measures is
    // the row's own layout.
    const Ref<PvpReportItem> row = makeRef<PvpReportItem>(report);
    std::string strip = "none", level = "none";
    row->forEachInTree([&](Node& node) {
        if (node.shownPicture() == "renwu_xinxidi_001.png")
            strip = Strprintf("%.0fx%.0f", node.getBounds().width, node.getBounds().height);
        if (auto* words = dynamic_cast<Label*>(&node); words && words->getText() == "lv31")
            level = said(words->getBounds().center());
    });
    // Gives the picture's natural height, so the table can ask for a strip stretched in width
    // alone without naming a height that would change with the picture.
    const Ref<Sprite> ownSize = makeRef<Sprite>("renwu_xinxidi_001.png");
    // The same is done for a row of the top list: its level is looked for by the same text, and
    // the centre of the words is noted, not their anchor.
    const Ref<CHeroRankNode> entry = makeRef<CHeroRankNode>(PvpHeroListInfo{.userId = 5, .level = 31, .rank = 9});
    std::string entryLevel = "none";
    entry->forEachInTree([&](Node& node) {
        if (auto* words = dynamic_cast<Label*>(&node); words && words->getText() == "lv31")
            entryLevel = said(words->getBounds().center());
    });

    // Everything gathered above comes together here as description, value found and value
    // expected. A part that was never found shows as "none" and fails with its description, where
    // a null pointer would have ended the run.
    const std::tuple<const char*, std::string, std::string> laidOut[] = {
        {"report: the name's strip, its picture stretched to 223 wide", strip,
         Strprintf("223x%.0f", ownSize->getContentSize().height)},
        {"report: the opponent's level, centred on its place", level, "(212, 67)"},
        {"top list: a row's level, centred on its place", entryLevel, "(268, 65)"},
        {"score rewards: the rules' anchor", Strprintf("(%g, %g)", rules->getAnchor().x, rules->getAnchor().y),
         "(0, 0)"},
        {"card: the detail button, 10 in from the right edge", said(*detailAt), "(146, 325)"},
        {"cards: the rank and fight lines that show other than at their own size",
         fmt::format("{}", fmt::join(lineScales, ", ")), ""},
        {"board: the formation button's base, at its own size, and the help button", baseAndHelp, "apart x1.00"},
        {"podium: the face in its window",
         placeIn<Sprite>(first, [](Sprite& face) { return dynamic_cast<ClippingNode*>(face.getParent()) != nullptr; }),
         Strprintf("(93, %.0f) x1.00", height - 230)},
        {"podium: the name", placeIn<Label>(first, [](Label& name) { return name.getColor() == kGoldText; }),
         "(93, 64) x1.00"},
        {"podium: the fight line's middle", fightCentre, "44"},
        {"podium, places 4 and 5: the figures shown from their tops", fmt::format("{}", fmt::join(lowerFaces, ", ")),
         "half or more, half or more"},
    };
    // Goes through all the rows even after a mismatch, so one run shows every part that has moved.
    for (const auto& [what, shown, expected] : laidOut)
        EXPECT_EQ(shown, expected) << what;
    driver->screenshot("arena_top_players_laid_out");
}

} // namespace
} // namespace wuxia::test
