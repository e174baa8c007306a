#include "protocol/messages/Boss.h"

#include "config/ContestTables.h"
#include "config/LimitTables.h"
#include "data/UserInfo.h"
#include "demo/server/Session.h"
#include "features/battle/FightScene.h"
#include "features/boss/CBossPlayPanel.h"
#include "shell/net/Messages.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/CStatusSlider.h"

#include <chrono>

namespace wuxia::test {
namespace {

constexpr float kLongFight = 900;
/// The first boss of the demo's day, in the server's time zone.
constexpr TimeOfDay kFirstBoss{13, 0};

WorldBossState& boss()
{
    return user().boss;
}

class BossPlay : public PlayTest {
protected:
    static CBossPlayPanel& screen() { return *CBossPlayPanel::getSingletonPtr(); }

    void look(std::string_view name) { driver->screenshot(Strprintf("boss/%s", name)); }

    /// The boss has come and may be attacked; a veteran logs in.
    void logInWhileTheBossIsOpen()
    {
        server.setTime(kFirstBoss.onDayOf(server.now()) + 5);
        ASSERT_TRUE(logIn("master", [](demo::Session& session) { session.player.user.ingots = 10'000; }));
        driver->runFor(1);
        ASSERT_EQ(boss().state, BossState::Attackable);
    }

    /// As the activity entrance does.
    void enterBoss()
    {
        sendAndLock(msg::JoinBoss{});
        ASSERT_TRUE(waitForScene(sceneState::Boss));
        ASSERT_TRUE(driver->runUntil([] { return CBossPlayPanel::getSingletonPtr() && screen().isShown(); }));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
    }

    /// Waits for the fight that an attack started, and for its result panel.
    void fightToTheEnd()
    {
        ASSERT_TRUE(driver->runUntil([] { return FightScene::getSingletonPtr()->isVisible(); }));
        user().SetAutoSkill(true);
        ASSERT_TRUE(driver->waitForPicture("xiakecaoz_fanhui_007.png", kLongFight));
        driver->runFor(2);
    }
};

TEST_F(BossPlay, AVeteranInspiresAttacksAlsoByItselfSeesTheOthersAndComesBackAfterARelogin)
{
    ASSERT_NO_FATAL_FAILURE(logInWhileTheBossIsOpen());
    ASSERT_NO_FATAL_FAILURE(enterBoss());
    look("entered");
    // The boss's health reads at the size of the screen's other figures, not the bar's small default.
    ASSERT_TRUE(findNode<CStatusSlider>());
    EXPECT_EQ(findNode<CStatusSlider>()->getCaption()->getFontSize(), 20);
    const int full = BossConfig::instance()->GetBossConfig(boss().level)->attributes.blood;

    // Inspiring, after the question.
    const auto ingots = user().ingots;
    ASSERT_TRUE(driver->tapPicture("bosszhan_guwu_001.png"));
    driver->runFor(1);
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(boss().inspireCount, 1);
    EXPECT_LT(user().ingots, ingots);

    // An attack: the server fights it, the client replays it and comes back.
    ASSERT_TRUE(driver->tapPicture("button_zhandou.png"));
    ASSERT_NO_FATAL_FAILURE(fightToTheEnd());
    look("fought");
    ASSERT_TRUE(driver->tapPicture("xiakecaoz_fanhui_007.png"));
    ASSERT_TRUE(driver->runUntil([] { return screen().isShown(); }));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);
    EXPECT_EQ(screen().rankName(0), user().name);
    EXPECT_THAT(screen().hurtList(), testing::SizeIs(1));
    EXPECT_FALSE(screen().attackPending());

    // Another player's hit: in the list, in the ranking, and floating over the boss.
    server.push(msg::BossHit{.attacker = "路人甲", .damage = full / 2, .totalDamage = full / 2, .bloodLeft = full / 4});
    driver->runFor(0.2f);
    EXPECT_TRUE(driver->showsText("-" + std::to_string(full / 2)));
    driver->runFor(1);
    look("others");
    EXPECT_EQ(screen().rankName(0), "路人甲");
    EXPECT_TRUE(driver->showsText("路人甲"));

    // Leaving, and coming back after a relogin with the boost still bought.
    ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
    ASSERT_TRUE(waitForScene(sceneState::City));
    EXPECT_FALSE(server.received<msg::LeaveBoss>().empty());
    launch();
    ASSERT_TRUE(logIn("master"));
    driver->runFor(1);
    ASSERT_NO_FATAL_FAILURE(enterBoss());
    EXPECT_EQ(boss().inspireCount, 1);
    EXPECT_EQ(screen().rankName(0), user().name) << "the server's ranking, which knows only real attacks";

    // Automatic attacking: after the cool-down the next attack starts by itself, and goes on until the boss leaves.
    ASSERT_TRUE(driver->tapPicture("ico_zidong_01.png"));
    EXPECT_TRUE(screen().IsAutoAttackBoss());
    const std::size_t attacks = server.received<msg::AttackBoss>().size();
    server.advanceTime(
        std::chrono::seconds(AttributeLimitConfig::instance()->GetAttributeLimitConfigData().BossInterTime + 1));
    ASSERT_NO_FATAL_FAILURE(fightToTheEnd());
    // A fight that outlasts the cool-down has the one after it begun already.
    EXPECT_GT(server.received<msg::AttackBoss>().size(), attacks);
    server.advanceTime(std::chrono::hours(1));
    EXPECT_TRUE(driver->runUntil([] { return GetCurSceneState() == sceneState::City; }, kLongFight))
        << "the boss has gone, and the result panel leads to the city";
}

} // namespace
} // namespace wuxia::test
