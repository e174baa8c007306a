/*
 * Feeds encoded server answers into the network and checks what the arena's handlers make of them:
 * the state they write to the user, the notifications they post and whether they release the input
 * lock. Most tests enter the arena, which also takes the lock, then receive an answer and look at
 * all three. The fixture subscribes to the notifications before any test body runs and keeps their
 * names in order of arrival. Where a test goes through several answers, it takes the lock again
 * before the next one and clears the names when it needs to judge that answer alone.
 */
#include "base/Clock.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/contests/MeleeFightInfo.h"
#include "data/contests/PvpHeroManager.h"
#include "features/arena/ArenaMessages.h"
#include "protocol/messages/Arena.h"
#include "shell/net/Network.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "tests/shell/ConnectedShellFixture.h"
#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A hero of the demo pack.
constexpr int kHero = 140009;

/// The handlers in a bare arena, with a request's hold on the locker and a log of what they tell the screens.
class ArenaHandlers : public ConnectedShellFixture {
protected:
    ArenaHandlers()
    {
        registerArenaMessages();
        // These notifications carry no value, so one callback that keeps the name serves them all.
        // The ones below carry a value and need a callback with a matching parameter.
        for (const auto notification :
             {kUpdateEnemy, kShowPvpWin, kCreateCreditLayer, kUpdateCreditButtons, kShowPvpMainPanel})
            m_watching.push_back(
                observe(notification, [this, notification] { posted.emplace_back(notification.name); }));
        m_watching.push_back(observe(kUpdatePvpBoard, [this](float) { posted.emplace_back(kUpdatePvpBoard.name); }));
        m_watching.push_back(observe(kPvpAttack, [this](int target) {
            posted.emplace_back(kPvpAttack.name);
            attacked.push_back(target);
        }));
        m_watching.push_back(observe(kShowOtherPlayersHeroes, [this](OtherPlayersHeroes shown) {
            posted.emplace_back(kShowOtherPlayersHeroes.name);
            viewed.push_back(shown.userId);
        }));
    }

    // A failed check that a test does not mention still fails it here. A test that expects one
    // must therefore look at it and clear the log before it ends.
    ~ArenaHandlers() override { EXPECT_THAT(log.failedChecks(), IsEmpty()); }

    void enterArena()
    {
        driver.show(create<SceneBase>(sceneState::Arena));
        // Without this hold, the later checks that the input is unlocked would pass even if a
        // handler never released it.
        lockInput();
    }

    template <class Message>
    void receive(const Message& message)
    {
        // The message goes in as bytes under its id, so decoding and the lookup of the handler are
        // tested along with the handler.
        network().OnReceiveData(Message::kId, msg::encode(message));
    }

    /// In one part: the flag of the last.
    void receive(const msg::ArenaFightDetail& detail)
    {
        // The braces make a body holding the one byte 2, and the encoded message follows it. Being
        // no template, this overload is preferred to the general one for a fight's detail.
        Body part{2};
        const Body body = msg::encode(detail);
        part.insert(part.end(), body.begin(), body.end());
        network().OnReceiveData(detail.kId, part);
    }

    void receive(const msg::AttackArenaReply& reply)
    {
        // Encoding fight data needs to be told which heroes have a quality, which the general
        // overload does not pass on.
        network().OnReceiveData(reply.kId, msg::encode(reply, msg::HeroHasQuality{UserFightInfo::heroHasQuality}));
    }

    static bool locked() { return GetGameSystemPtr()->isLocked(); }
    static std::uint32_t sentPackets() { return network().socket().status().sentPackets; }

    std::vector<std::string_view> posted;
    std::vector<int> attacked;
    std::vector<int> viewed;

private:
    std::vector<Subscription> m_watching;
};

const msg::ArenaPlayer kRival{1001, true, 2, 30, 5, 12000, "rival"};
const msg::ArenaReport kReport{7, true, 1700000000, true, {{{1001, "rival", 6, 5, 30}, {1002, "me", 5, 6, 28}}}};

TEST_F(ArenaHandlers, TheBoardIsFilledOnlyInTheArena)
{
    // The city: the answer is dropped, and the request's hold stays.
    lockInput();
    // The cool-down stamp is 2^32 + 7, too large for 32 bits. That tells the two copies apart: the
    // arena's own stamp ends up as 7, the board's keeps the whole value.
    const msg::ArenaInfo info{msg::kSuccess, 3, 1, true, 5, 2, 9, 0x1'0000'0007, true, {kReport}, {kRival}};
    receive(info);
    EXPECT_THAT(user().arena.board.opponents, IsEmpty());
    EXPECT_THAT(posted, IsEmpty());
    EXPECT_TRUE(locked());

    enterArena();
    // Two reports are there beforehand and one arrives. A count of one afterwards shows that the
    // answer replaces the list and does not add to it.
    user().arena.board.reports = {kReport, kReport};
    receive(info);
    const ArenaState& arena = user().arena;
    EXPECT_THAT(std::tuple(arena.attemptsLeft, arena.coolDownStamp, arena.scoreRewardWaiting),
                testing::FieldsAre(3, 7, true));
    EXPECT_THAT(
        std::tuple(arena.board.attemptsBought, arena.board.rank, arena.board.bestRank, arena.board.coolDownStamp),
        testing::FieldsAre(1, 5, 2, 0x1'0000'0007));
    ASSERT_EQ(arena.board.reports.size(), 1u);
    EXPECT_EQ(arena.board.reports[0].players[1].name, "me");
    ASSERT_EQ(arena.board.opponents.size(), 1u);
    EXPECT_EQ(arena.board.opponents[0].name, "rival");
    EXPECT_THAT(posted, ElementsAre(kUpdateEnemy.name));
    EXPECT_FALSE(locked());

    lockInput();
    receive(msg::ArenaInfo{});
    // The reference still points at the live state, so these are the lists after the second
    // answer, which carried no reports and no opponents.
    EXPECT_THAT(arena.board.reports, IsEmpty());
    EXPECT_THAT(arena.board.opponents, IsEmpty());
}

TEST_F(ArenaHandlers, APurchaseLetsTheChallengeThatWaitedForItGoOn)
{
    enterArena();
    user().arena = {.attemptsLeft = 0, .coolDownStamp = 99, .board = {.coolDownStamp = 99, .pendingTarget = 1001}};
    receive(msg::BuyArenaAttemptsReply{msg::kSuccess, 5, 1, 300});
    EXPECT_THAT(std::tuple(user().arena.attemptsLeft, user().arena.board.attemptsBought, user().ingots),
                testing::FieldsAre(5, 1, 300));
    // The order counts: the board hears of the new attempts before the challenge goes on.
    EXPECT_THAT(posted, ElementsAre(kUpdatePvpBoard.name, kPvpAttack.name));
    EXPECT_THAT(attacked, ElementsAre(1001));
    EXPECT_FALSE(locked());

    lockInput();
    posted.clear();
    // The pending target is still 1001, as the handler of the purchase leaves it in place. This
    // answer therefore sends the challenge on once more, after setting both stamps to 0.
    receive(msg::ClearArenaCoolDownReply{msg::kSuccess, 290});
    EXPECT_THAT(std::tuple(user().arena.coolDownStamp, user().arena.board.coolDownStamp, user().ingots),
                testing::FieldsAre(0, 0, 290));
    EXPECT_THAT(posted, ElementsAre(kUpdatePvpBoard.name, kPvpAttack.name));
    // Neither change of the ingots has a line in the change log.
    EXPECT_FALSE(log.contains("setCoin1"));
    EXPECT_FALSE(locked());

    // Without a pending challenge nothing follows.
    lockInput();
    posted.clear();
    // A target of 0 means that no challenge waits. The board's update is then left out as well,
    // while the lock is still released.
    user().arena.board.pendingTarget = 0;
    receive(msg::BuyArenaAttemptsReply{msg::kSuccess, 6, 2, 280});
    EXPECT_THAT(posted, IsEmpty());
    EXPECT_FALSE(locked());
}

TEST_F(ArenaHandlers, AnAttackOnAnotherClockSetsTheTimeAndGivesTheBoardBackItsClock)
{
    enterArena();
    receive(msg::AttackArenaReply{msg::kArenaClockDiffers, unixTime() + 3600});
    EXPECT_THAT(posted, ElementsAre(kShowPvpMainPanel.name));
    // The time in the answer is taken over although the attack was refused. The two seconds allow
    // for the clock moving on between the calls.
    EXPECT_NEAR(static_cast<double>(gameData().GetServerTime()), static_cast<double>(unixTime() + 3600), 2);
    EXPECT_EQ(user().fightType, FightType::None);
    EXPECT_FALSE(locked());
    EXPECT_FALSE(log.contains("fatal"));
}

TEST_F(ArenaHandlers, AnOpponentWithNobodyIsBeatenWithoutABattleAndTheWinIsShownAtOnce)
{
    enterArena();
    msg::FightData mine;
    mine.heroes.push_back({.heroId = kHero, .level = 10, .position = 5, .aptitudeLevel = 1});
    // My side has one hero and the rival's has none. Both sides are still filled in, but the lock
    // is released without a fight being loaded.
    receive(msg::AttackArenaReply{
        msg::kSuccess, unixTime(), 2, {{30, 1, 0, "me", 1002, mine}, {28, 0, 1, "rival", 1001, {}}}});
    EXPECT_EQ(user().ownSide.GetCharacterCount(), 1);
    EXPECT_EQ(user().opponentSide.userId, 1001);
    EXPECT_EQ(user().opponentSide.name, "rival");
    // No fight was loaded.
    EXPECT_EQ(user().fightType, FightType::None);
    EXPECT_FALSE(locked());

    receive(msg::ArenaVerdict{msg::kSuccess, true, 4, 120, 5000, true});
    EXPECT_THAT(std::tuple(user().arena.attemptsLeft, user().copper, user().arena.scoreRewardWaiting),
                testing::FieldsAre(4, 5000, true));
    EXPECT_FALSE(log.contains("setCoin2")) << "the fight's copper has no line in the change log";
    // The names were not cleared after the attack's answer, so this also shows that the answer
    // posted nothing: the win waits for the verdict.
    EXPECT_THAT(posted, ElementsAre(kShowPvpWin.name));
}

TEST_F(ArenaHandlers, FightDataThatNamesAnUnknownHeroStartsNoFightAndSendsNoResult)
{
    enterArena();
    msg::FightData stranger;
    stranger.heroes.push_back({.heroId = 999, .level = 10, .position = 5});
    // Only the difference matters, since packets may have been sent before the test gets here.
    const auto sentBefore = sentPackets();
    receive(msg::AttackArenaReply{
        msg::kSuccess, unixTime(), 2, {{30, 1, 0, "me", 1002, {}}, {28, 0, 1, "rival", 1001, stranger}}});
    EXPECT_THAT(log.failedChecks(), ElementsAre("heroConfigData invalide"));
    log.clear();
    EXPECT_EQ(sentPackets(), sentBefore);
    // The unknown hero is left out, so the rival's side looks as empty as that of an opponent with
    // nobody. The unchanged packet count above shows that it is not treated as a win.
    EXPECT_EQ(user().opponentSide.GetCharacterCount(), 0);
    EXPECT_EQ(user().fightType, FightType::None);
    EXPECT_FALSE(locked());
}

TEST_F(ArenaHandlers, AReportThatIsGoneReleasesTheLockerAndOneThatCameIsKeptWhole)
{
    sandbox.setTexts({{"zhanbaobuncunzai", "gone"}});
    enterArena();
    receive(msg::ArenaFightDetail{msg::kNoSuchFight});
    EXPECT_FALSE(locked());
    // The board that the replay hid comes back.
    EXPECT_THAT(posted, ElementsAre(kShowPvpMainPanel.name));
    // The notice is looked for only after some frames have run.
    driver.runFor(0.1f);
    EXPECT_TRUE(driver.showsText("gone"));

    meleeFight().requestDetail(eDetailType::ArenaReport, 7);
    const msg::ArenaFightDetail detail{msg::kSuccess, 7, {0xaa, 0xbb}};
    receive(detail);
    ASSERT_NE(meleeFight().getFightDetailById(7), nullptr);
    // What is kept is the whole encoded message, result and id included, but without the part's
    // leading byte. It is found under the fight's id, 7.
    EXPECT_EQ(*meleeFight().getFightDetailById(7), msg::encode(detail));
    EXPECT_FALSE(locked());
}

TEST_F(ArenaHandlers, AnotherPlayersHeroesOpenTheHeroScreenOrTellThatThereAreNone)
{
    sandbox.setTexts({{"duifangmeiyouxike", "no heroes"}});
    lockInput();
    receive(msg::ArenaPlayerHeroes{msg::kSuccess, 1001, {{.heroId = kHero, .level = 20}}});
    ASSERT_NE(pvpHeroes().GetHeroInfo(1001, kHero), nullptr);
    EXPECT_EQ(pvpHeroes().GetHeroInfo(1001, kHero)->level, 20);
    EXPECT_THAT(viewed, ElementsAre(1001));
    EXPECT_FALSE(locked());

    lockInput();
    receive(msg::ArenaPlayerHeroes{msg::kSuccess, 1003});
    // The list still holds only the first player: an answer without heroes opens no screen, but it
    // must release the lock all the same.
    EXPECT_THAT(viewed, ElementsAre(1001));
    EXPECT_FALSE(locked());
    driver.runFor(0.1f);
    EXPECT_TRUE(driver.showsText("no heroes"));
}

TEST_F(ArenaHandlers, ScoreRewardsKeepTheFirstStateOfAnIdAndAClaimMarksWhatWasClaimed)
{
    lockInput();
    user().arena.scoreRewards = {{8, ScoreRewardState::Claimable}};
    // Id 4 comes twice, and its first state, 2, wins, which is Claimable; the later 3 would have
    // made it Taken. Id 8 from before is gone, so the answer replaces the earlier states.
    receive(msg::ArenaScoreRewards{msg::kSuccess, 6, {{2, 3}, {4, 2}, {4, 3}}});
    EXPECT_EQ(user().arena.score, 6);
    EXPECT_THAT(user().arena.scoreRewards,
                ElementsAre(std::pair(2, ScoreRewardState::Taken), std::pair(4, ScoreRewardState::Claimable)));
    EXPECT_THAT(posted, ElementsAre(kCreateCreditLayer.name));
    EXPECT_FALSE(locked());

    lockInput();
    posted.clear();
    // The claim's answer lists only what was gained, not the ids. The pending claims tell which
    // rewards to mark as taken, and they are emptied afterwards.
    user().arena.claimsPending = {4};
    receive(msg::ClaimArenaScoreRewardReply{msg::kSuccess, {{int(PureNumType::Copper), 7000}}});
    EXPECT_EQ(user().copper, 7000);
    EXPECT_EQ(user().arena.scoreRewards[4], ScoreRewardState::Taken);
    EXPECT_THAT(user().arena.claimsPending, IsEmpty());
    EXPECT_THAT(posted, ElementsAre(kUpdateCreditButtons.name));
    EXPECT_FALSE(locked());
}

} // namespace
} // namespace wuxia::test
