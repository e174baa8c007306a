#include "config/ContestTables.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/contests/MeleeFightInfo.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "features/arena/PvpMainPanel.h"
#include "features/battle/FightScene.h"
#include "features/boss/CBossPlayPanel.h"
#include "features/contests/MeleeFightPanel.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Boss.h"
#include "protocol/messages/Contests.h"
#include "shell/net/Messages.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "tests/server/BareClient.h"

namespace wuxia::test {
namespace {

constexpr float kLongFight = 900;
constexpr auto kBackButton = "xiakecaoz_fanhui_007.png";

/// The game's veteran and a second one on the same server, who speaks the protocol by hand: where the game shows other
/// players, each meets the other.
class TwoPlayers : public PlayTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(other.logIn("master2"));
        server.withPlayer("master2", [this](demo::Session& session) {
            theirId = session.player.id();
            theirName = session.player.user.name;
        });
    }

    [[nodiscard]] testing::AssertionResult enter()
    {
        const auto result = logIn("master1");
        driver->runFor(1);
        return result;
    }

    /// Seconds of the server's day, today.
    std::int64_t at(int hour, int minute) const
    {
        return serverTime() - demo::secondOfDay(serverTime()) + hour * 3600 + minute * 60;
    }

    BareClient other{server};
    int theirId = 0;
    std::string theirName;
};

TEST_F(TwoPlayers, MeetInTheArenaWhereEachFindsTheOtherOnTheBoardAndInTheReports)
{
    // The second player came to the arena first, so stands just above the game's.
    ASSERT_TRUE(other.ask<msg::ArenaInfo>(msg::GetArenaInfo{}));
    ASSERT_TRUE(enter());
    ASSERT_TRUE(tapBuilding(building::kArena, sceneState::Arena));
    ASSERT_TRUE(driver->runUntil([] {
        const PvpMainPanel* board = PvpMainPanel::ifVisible();
        return board && !board->enemies().empty();
    }));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.5f);
    EXPECT_TRUE(driver->showsText(theirName));

    const auto& cards = PvpMainPanel::getSingletonPtr()->enemies();
    const auto card = std::ranges::find(cards, theirId, &PvpEnemyNode::userId);
    ASSERT_NE(card, cards.end());
    user().SetAutoSkill(true);
    driver->tap((*card)->challengeButton());
    ASSERT_TRUE(driver->runUntil([] { return FightScene::getSingletonPtr()->isVisible(); }));
    ASSERT_TRUE(driver->waitForPicture(kBackButton, kLongFight));
    driver->runFor(1);
    ASSERT_TRUE(driver->tapPicture(kBackButton));
    ASSERT_TRUE(
        driver->runUntil([] { return PvpMainPanel::ifVisible() && !FightScene::getSingletonPtr()->isVisible(); }));

    // The one challenged finds the challenge among its reports, with the challenger's name.
    const auto info = other.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
    ASSERT_TRUE(info);
    ASSERT_FALSE(info->reports.empty());
    EXPECT_EQ(info->reports.front().players[0].name, user().name);
    EXPECT_EQ(info->reports.front().players[1].name, theirName);
}

TEST_F(TwoPlayers, SeeEachOthersAttacksOnTheWorldBoss)
{
    server.setTime(TimeOfDay{13, 0}.onDayOf(server.now()) + 5);
    ASSERT_TRUE(enter());
    sendAndLock(msg::JoinBoss{});
    ASSERT_TRUE(waitForScene(sceneState::Boss));
    ASSERT_TRUE(driver->runUntil(
        [] { return CBossPlayPanel::getSingletonPtr() && CBossPlayPanel::getSingletonPtr()->isShown(); }));
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(1);

    // The other's attack, which the server fights, comes to the game as a hit in the list and a place in the ranking.
    other.send(msg::JoinBoss{});
    other.send(msg::AttackBoss{});
    ASSERT_THAT(other.all<msg::BossHit>(), testing::SizeIs(1));
    driver->runFor(1.5f);
    const CBossPlayPanel& screen = *CBossPlayPanel::getSingletonPtr();
    EXPECT_EQ(screen.rankName(0), theirName);
    EXPECT_THAT(screen.hurtList(), testing::SizeIs(1));
    EXPECT_TRUE(driver->showsText(theirName));
    driver->screenshot("two-players/boss");
}

TEST_F(TwoPlayers, MeetInTheMeleeWhereBothKeepTheSameRound)
{
    setServerTime(at(18, 45));
    ASSERT_TRUE(other.ask<msg::RegisterForMeleeReply>(msg::RegisterForMelee{}));
    ASSERT_TRUE(enter());
    openWindow(EWindowShowId::Melee);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.5f);
    ASSERT_TRUE(tapKey("baoming"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_TRUE(meleeFight().isRegisterFight());

    setServerTime(at(19, 2) + 30);
    MeleeFightPanel::getSingletonPtr()->HideMeleeFightPanel();
    openWindow(EWindowShowId::Melee);
    ASSERT_TRUE(waitForUnlock());
    driver->runFor(0.5f);
    ASSERT_EQ(meleeFight().getMeleeResultCount(), 3);
    EXPECT_TRUE(driver->showsText(theirName));
    driver->screenshot("two-players/melee");

    // Whichever side's clock fought it, the round that they met in stands in both records, as the same match.
    const auto theirs = other.ask<msg::MeleeInfo>(msg::GetMeleeInfo{});
    ASSERT_TRUE(theirs);
    const auto withMe = [&](const auto& result) {
        return result.left.name == user().name || result.right.name == user().name;
    };
    ASSERT_EQ(std::ranges::count_if(theirs->results, withMe), 1) << "they meet once a day";
    const msg::MeleeResult& met = *std::ranges::find_if(theirs->results, withMe);
    const auto mine = std::ranges::find(meleeFight().getMeleeResult(), met.detailId, &SMeleeResultData::detailId);
    ASSERT_NE(mine, meleeFight().getMeleeResult().end());
    EXPECT_EQ(mine->right.name, theirName);
    EXPECT_EQ(mine->leftWon, met.left.name == user().name ? met.leftWon : !met.leftWon);
}

} // namespace
} // namespace wuxia::test
