#include "protocol/messages/Contests.h"

#include "config/CityTables.h"
#include "config/PoemTables.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/MethodManager.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "features/battle/FightScene.h"
#include "features/battle/result/FightBalancePanel2.h"
#include "features/contests/CGamePoemPanel.h"
#include "features/contests/MeleeFightPanel.h"
#include "protocol/messages/Guide.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

using testing::SizeIs;

class Contests : public PlayTest {
protected:
    void tapPavilion() { ASSERT_TRUE(tapBuilding(building::kPoemPavilion, EWindowShowId::Poem)); }

    void openPavilion(const std::function<void(demo::Session&)>& prepare = {})
    {
        ASSERT_TRUE(logIn("master", prepare));
        driver->runFor(1);
        tapPavilion();
    }

    static CGamePoemPanel& panel() { return *CGamePoemPanel::getSingletonPtr(); }

    static const PoemConfData& question() { return *PoemConf::instance()->GetPoemConfData(panel().questionId()); }

    /// Places the second line's characters by taps, in order.
    void answerByTiles(const PoemConfData& poem)
    {
        const int n = poem.length() / 2;
        for (int place = n + 1; place <= 2 * n; ++place) {
            CPoemCharItem* tile = panel().lowerTileOf(place);
            ASSERT_NE(tile, nullptr) << place;
            driver->tap(tile);
            driver->runFor(0.4f);
        }
    }
};

TEST_F(Contests, AVeteranAnswersAPoemByTilesAndByPayingAndFindsTheScoreAfterARelogin)
{
    openPavilion();
    driver->screenshot("poem_start");
    ASSERT_TRUE(tapKey("kaishiyouxi"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_NE(panel().questionId(), 0);
    driver->screenshot("poem_question");
    answerByTiles(question());
    ASSERT_TRUE(waitForUnlock());
    ASSERT_THAT(server.received<msg::AnswerPoem>(), SizeIs(1));
    EXPECT_FALSE(server.received<msg::AnswerPoem>().back().paid);
    EXPECT_EQ(user().poem.score, 5);

    // The next question is bought.
    ASSERT_TRUE(driver->tapPicture("yinsit_xiayiti_01.png"));
    ASSERT_TRUE(waitForUnlock());
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(driver->tapPicture("yinsit_daan_01.png"));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_TRUE(server.received<msg::AnswerPoem>().back().paid);
    EXPECT_EQ(user().poem.score, 10);
    EXPECT_LT(user().ingots, ingots);
    driver->runFor(1);
    driver->screenshot("poem_paid");

    launch();
    openPavilion();
    EXPECT_EQ(user().poem.score, 10);
    EXPECT_EQ(user().poem.questionsToday, 2);
}

// The monkey took a character down from a full line and tapped it up again before it had arrived.
TEST_F(Contests, ACharacterTakenDownFromAFullLineGoesBackUpAtOnce)
{
    openPavilion();
    ASSERT_TRUE(tapKey("kaishiyouxi"));
    ASSERT_TRUE(waitForUnlock());
    const int n = question().length() / 2;
    // Backwards, so that the full line is wrong.
    for (int place = 2 * n; place > n; --place) {
        driver->tap(panel().lowerTileOf(place));
        driver->runFor(0.4f);
    }
    const auto placed = [] {
        std::vector<CPoemCharItem*> tiles;
        panel().forEachInTree([&](Node& node) {
            auto* tile = dynamic_cast<CPoemCharItem*>(&node);
            if (tile && tile->isVisible() && tile->status() == CPoemCharItem::PoemCharStauts::InLine)
                tiles.push_back(tile);
        });
        return tiles;
    };
    const std::vector<CPoemCharItem*> full = placed();
    ASSERT_EQ(full.size(), static_cast<std::size_t>(2 * n));
    const auto last = std::ranges::find(full, n + 1, &CPoemCharItem::charId);
    ASSERT_NE(last, full.end());
    driver->tap(*last);
    driver->step();
    driver->tap(panel().lowerTileOf(n + 1));
    driver->runFor(1);
    EXPECT_EQ(placed().size(), static_cast<std::size_t>(2 * n));
}

TEST_F(Contests, ANewcomerIsLedThroughAPoemToItsReward)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) { session.player.passedGuides.erase(1021); }));
    driver->runFor(1);
    guide().showNewbieGuidePanel({GuideId::Poem, 1});
    tapPavilion();
    EXPECT_TRUE(guide().isAt({GuideId::Poem, 2}));
    // The panel goes by the name of the building that the guide pointed at.
    EXPECT_EQ(text("poemTip_6"), BuildConfig::instance()->GetBuildConfigData(building::kPoemPavilion)->BuildName);
    driver->tap(guide().getButtonWithIdStep({GuideId::Poem, 2}));
    ASSERT_TRUE(waitForUnlock());
    for (int step = 3; step <= 7; ++step) {
        ASSERT_TRUE(guide().isAt({GuideId::Poem, step})) << step;
        driver->tap(guide().getButtonWithIdStep({GuideId::Poem, step}));
        driver->runFor(0.4f);
    }
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(user().poem.score, 5);
    ASSERT_TRUE(guide().isAt({GuideId::Poem, 8}));
    driver->tap(guide().getButtonWithIdStep({GuideId::Poem, 8}));
    driver->runFor(0.5f);
    ASSERT_TRUE(guide().isAt({GuideId::Poem, 9}));
    driver->screenshot("poem_rewards");
    const auto ground = driver->findPicture("yinshitai_beijing_01.jpg");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->node->getPosition(), (Point{480, -240})) << "the ladder's picture, from the frame's corner";
    driver->tap(guide().getButtonWithIdStep({GuideId::Poem, 9}));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(user().poem.rewardsTaken, 1);
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Poem));
}

/// Before the registration opens, the greyed button says when it will, and the places' numerals stand on their cards.
TEST_F(Contests, TheMeleeBeforeItsRegistrationSaysWhenItOpens)
{
    setServerTime(serverTime() - demo::secondOfDay(serverTime()) + 12 * 3600);
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    openWindow(EWindowShowId::Melee);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.5f);
    ASSERT_EQ(meleeFight().getMeleeState(), MeleeState::Ended);
    ASSERT_TRUE(tapKey("baoming"));
    EXPECT_TRUE(waitForKey("qunyingzhan_weikaifang"));
    EXPECT_TRUE(server.received<msg::RegisterForMelee>().empty());

    // The streak board's column is the leftmost of the two frames of its kind.
    std::optional<Rect> column;
    for (const Sighting& picture : driver->pictures())
        if (picture.name == "t_zhutikuang_002.png" && (!column || picture.bounds.x < column->x))
            column = picture.bounds;
    ASSERT_TRUE(column);
    int numerals = 0;
    for (const Sighting& picture : driver->pictures())
        if (picture.name.starts_with("qunyinzhan_wenzi_") && picture.name != "qunyinzhan_wenzi_qunyingzhan.png") {
            ++numerals;
            EXPECT_GE(picture.bounds.x, column->x) << picture.name << " straddles the card's edge";
        }
    EXPECT_EQ(numerals, 6);

    // A place's reward tip stands over the rules, whose words do not show through it.
    ASSERT_TRUE(driver->tapPicture("button_kuaijie_11.png"));
    driver->runFor(0.5f);
    driver->screenshot("melee_reward_tip");
    EXPECT_TRUE(driver->showsText(text("dijiminglibao", 3)));
}

TEST_F(Contests, AVeteranJoinsAMeleeAndSeesItsMatchesAfterARelogin)
{
    const auto at = [this](int hour, int minute) {
        return serverTime() - demo::secondOfDay(serverTime()) + hour * 3600 + minute * 60;
    };
    setServerTime(at(18, 45));
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    openWindow(EWindowShowId::Melee);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.5f);
    driver->screenshot("melee_registration");
    EXPECT_FALSE(driver->showsPicture("t_huadongjiantou_002.png")) << "no slider beside a list without matches";
    // The melee fights with the current lineup: nobody on it enters nobody.
    const auto lineup = std::exchange(methods().GetCurMethod()->positions, {});
    ASSERT_TRUE(tapKey("baoming"));
    EXPECT_TRUE(waitForKey("zhishaoyaoyiren"));
    EXPECT_FALSE(meleeFight().isRegisterFight());
    methods().GetCurMethod()->positions = lineup;
    ASSERT_TRUE(tapKey("baoming"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_TRUE(meleeFight().isRegisterFight());
    EXPECT_TRUE(driver->showsText(text("yibaoming")));

    // Three matches into the contest.
    setServerTime(at(19, 2) + 30);
    MeleeFightPanel::getSingletonPtr()->HideMeleeFightPanel();
    openWindow(EWindowShowId::Melee);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.5f);
    EXPECT_EQ(meleeFight().getMeleeState(), MeleeState::Running);
    EXPECT_EQ(meleeFight().getMeleeResultCount(), 3);
    EXPECT_EQ(MeleeFightPanel::getSingletonPtr()->rows().size(), 4u);
    // The header's children are untagged, a result row's carry the row's index.
    for (int row = 0; const MeleeFightViewCell* cell : MeleeFightPanel::getSingletonPtr()->rows()) {
        for (const Ref<Node>& child : cell->getChildren())
            EXPECT_EQ(child->getTag(), row == 0 ? kNoTag : row) << "a child of row " << row;
        ++row;
    }
    EXPECT_TRUE(driver->showsText(text("dijichang", 3)));
    EXPECT_TRUE(driver->showsPicture("t_huadongjiantou_002.png"));
    driver->screenshot("melee_running");
    // The streak board's title stands clear of its places.
    const std::optional<Sighting> title = driver->findPicture("qunyingzhan_lianshengbang_001.png");
    ASSERT_TRUE(title);
    for (const Sighting& picture : driver->pictures()) {
        const bool ofAPlace =
            picture.name.starts_with("qunyinzhan_wenzi_") || picture.name == "t_touxiangkuang_002.png";
        EXPECT_FALSE(ofAPlace && picture.bounds.intersects(title->bounds)) << picture.name;
    }
    // A place's rewards show in tips, which any touch puts away, also one that a button of the panel takes.
    const auto tipsShown = [this] {
        for (int place = 1; place <= 3; ++place)
            if (driver->showsText(text("dijiminglibao", place)))
                return true;
        return false;
    };
    ASSERT_TRUE(driver->tapPicture("button_kuaijie_11.png"));
    driver->runFor(0.2f);
    EXPECT_TRUE(tipsShown());
    driver->screenshot("melee_reward_tips");
    ASSERT_TRUE(driver->tapPicture("t_anniu_017.png"));
    driver->runFor(0.2f);
    EXPECT_FALSE(tipsShown());
    ASSERT_TRUE(waitForUnlock());

    launch();
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    openWindow(EWindowShowId::Melee);
    ASSERT_TRUE(waitForUnlock());
    EXPECT_GE(meleeFight().getMeleeResultCount(), 3);
    driver->runFor(0.5f);

    // The server fought the matches and kept their records: with the clock of the new login, in the time for replays,
    // the first is replayed in the melee's scene.
    ASSERT_TRUE(tapKey("zhanbao"));
    ASSERT_TRUE(waitForScene(sceneState::Melee));
    EXPECT_THAT(server.received<msg::GetMeleeFightDetail>(), SizeIs(1));
    EXPECT_EQ(user().fightType, FightType::MeleeReplay);
    // The loading scene brought both sides: the replay stands ready under the opening curtain, with no loading of its
    // own to follow.
    driver->runFor(0.05f);
    EXPECT_TRUE(FightScene::getSingletonPtr()->isVisible());
    user().SetAutoSkill(true);
    ASSERT_TRUE(driver->waitForPicture("xiakecaoz_fanhui_007.png", 900));
    ASSERT_NE(FightBalancePanel2::getSingletonPtr(), nullptr);
    EXPECT_EQ(FightBalancePanel2::getSingletonPtr()->type(), BalanceType::Melee);
    // The board tells the streak of the replayed match.
    EXPECT_GE(meleeFight().getWinCountByDetailId(user().fightDetailId), 0);
    driver->runFor(1);
    driver->screenshot("melee_replay_result");
    ASSERT_TRUE(driver->tapPicture("xiakecaoz_fanhui_007.png"));
    ASSERT_TRUE(driver->runUntil([] { return GetCurSceneState() != sceneState::Melee; }));
}

} // namespace
} // namespace wuxia::test
