/*
 * Encoded boss replies and pushes go through network().OnReceiveData, and the tests check what the
 * registered handlers leave behind: the values in user().boss, the attack result in
 * BossFightManager, the rolling notices, the input lock and the notifications for the screen. The
 * fixture observes the boss notifications and turns them into short strings in one list, so a
 * single ElementsAre checks which were posted, with what values and in what order. A test takes
 * the lock by hand before a message and then looks whether the handler released it. The fixture's
 * destructor expects a log without failed checks, so a test that provokes one has to match it and
 * clear the log before it ends.
 */
#include "features/boss/BossMessages.h"

#include "base/Text.h"
#include "config/ContestTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/social/RollingNoticeManager.h"
#include "features/battle/FightManager.h"
#include "protocol/NetCmdBuf.h"
#include "protocol/messages/Boss.h"
#include "shell/net/Network.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameLocker.h"
#include "shell/system/CGameSystem.h"
#include "tests/shell/ShellFixture.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests look this level up in BossConfig without checking the result, so the loaded table must
// have a row for it.
constexpr int kLevel = 3;

/// The boss's handlers in a bare city, with what they tell the screen in order.
class BossReplies : public ShellFixture {
protected:
    BossReplies()
    {
        // Both are reached through free functions and not owned by the fixture, so they are
        // emptied before each test; a notice left in the queue would otherwise turn up in
        // notices().
        gameData().Reset();
        rollingNotices().reset();
        // The hit test sends one hit under this name and expects no damage number for it.
        user().name = "me";
        registerBossMessages();
        // The lambda copies the notification because it runs long after the loop variable is gone.
        for (const auto notification : {kBossInspireChanged, kBossRankRedraw, kBossActivityTip})
            m_watching.push_back(observe(notification, [this, notification] { told.emplace_back(notification.name); }));
        m_watching.push_back(observe(kBossInit, [this](int level) { told.push_back(fmt::format("init {}", level)); }));
        m_watching.push_back(observe(kBossBlood, [this](BossBlood blood) {
            told.push_back(fmt::format("blood {}/{}", blood.left, blood.full));
        }));
        // The list records only that a ranking was posted and when; its rows are kept apart in
        // rankings for tests that compare them.
        m_watching.push_back(observe(kBossRanking, [this](const std::vector<BossHurt>& ranking) {
            told.emplace_back(kBossRanking.name);
            rankings.push_back(ranking);
        }));
        // The share is a percentage cut to one decimal, so a quarter of the boss's blood reads
        // "25.0".
        m_watching.push_back(observe(kBossRankEntry, [this](const BossHurt& entry) {
            told.push_back(fmt::format("entry {} {} {:.1f}", entry.name, entry.totalDamage, entry.share));
        }));
        m_watching.push_back(observe(kBossHurtListed, [this](const BossHurtLine& line) {
            told.push_back(fmt::format("listed {} {}", line.name, line.damage));
        }));
        m_watching.push_back(
            observe(kBossHurtNumber, [this](int damage) { told.push_back(fmt::format("number {}", damage)); }));
    }

    // Runs after each test body, while the inherited log still exists. An expected failure that
    // was matched but not cleared would fail the test here.
    ~BossReplies() override { EXPECT_THAT(log.failedChecks(), IsEmpty()); }

    // Encodes the message as the server would and delivers it at once, so the handler has run when
    // this returns. The facts are handed on to the encoder for messages that need more than their
    // own fields, as the attack reply does with HeroHasQuality.
    template <class Message, class... Fact>
    void receive(const Message& message, const Fact&... fact)
    {
        const Body body = msg::encode(message, fact...);
        // A message sent in parts reaches OnReceiveData once for each part, so the tests also
        // cover putting it together again.
        if constexpr (msg::SentInParts<Message>)
            sendInParts(body, [](BodyView part) {
                network().OnReceiveData(Message::kId, part);
                return true;
            });
        else
            network().OnReceiveData(Message::kId, body);
    }

    /// Takes a hold as a request would on a live connection, which this fixture has not.
    static void lockInput()
    {
        // The locker is found by its type among the game system's children, since the fixture
        // holds no pointer to it.
        for (const auto& child : GetGameSystemPtr()->getChildren())
            if (auto* locker = dynamic_cast<CGameLocker*>(child.get()))
                locker->ShowGameLocker();
        // A failed ASSERT leaves only this helper and the calling test goes on, so later lock
        // checks in that test would then mean little.
        ASSERT_TRUE(locked());
    }
    static bool locked() { return GetGameSystemPtr()->isLocked(); }

    // Read from the table so that expected shares and bars follow the configured value. The row is
    // dereferenced unchecked.
    static int fullBlood() { return BossConfig::instance()->GetBossConfig(kLevel)->attributes.blood; }

    // Empties the queue while reading it: each notice is finished after its id is taken, so a
    // second call returns only what was posted since.
    static std::vector<int> notices()
    {
        std::vector<int> ids;
        for (; rollingNotices().getIsRollingNoticeExist(); rollingNotices().finishShowANotice())
            ids.push_back(rollingNotices().getCurrentRollingNotice().promptInfoId);
        return ids;
    }

    // What the observers heard, in order of arrival. Tests clear it between steps to look at one
    // message alone.
    std::vector<std::string> told;
    std::vector<std::vector<BossHurt>> rankings;

private:
    // Declared after told and rankings, and so destroyed before them, because the callbacks write
    // into both.
    std::vector<Subscription> m_watching;
};

// The same reply is received twice, first without an attackable boss and then with one, so the
// difference comes from the state alone.
TEST_F(BossReplies, TheVisitsAnswerSetsTheScreenUpOnlyWhileTheBossIsAboutAndRanksOnlyThoseWhoHurtIt)
{
    // "idle" has done no damage and must be missing from the ranking in the end.
    const msg::EnterBossReply visit{.inspireCount = 2,
                                    .bloodLeft = 900,
                                    .level = kLevel,
                                    .lastAttackTime = 1000,
                                    .attackStartTime = 1200,
                                    .ranking = {{500, "ab"}, {0, "idle"}}};
    lockInput();
    receive(visit);
    EXPECT_FALSE(locked());
    EXPECT_EQ(user().boss.level, kLevel);
    // The reply carried 2 and 1000, yet both stay 0 while the level is stored: without an
    // attackable boss the visit's other values are not taken over.
    EXPECT_EQ(std::tuple(user().boss.inspireCount, user().boss.lastAttackTime), std::tuple(0, std::int64_t{0}));
    // The ranking is posted in either state; only the set-up of the screen is left out.
    EXPECT_THAT(told, ElementsAre(kBossRanking.name, kBossRankRedraw.name));

    told.clear();
    // Set directly, where a phase push would do it in play.
    user().boss.state = BossState::Attackable;
    lockInput();
    receive(visit);
    EXPECT_FALSE(locked());
    EXPECT_EQ(std::tuple(user().boss.inspireCount, user().boss.lastAttackTime, user().boss.attackStartTime),
              std::tuple(2, std::int64_t{1000}, std::int64_t{1200}));
    EXPECT_THAT(told, ElementsAre(fmt::format("init {}", kLevel), kBossInspireChanged.name,
                                  fmt::format("blood 900/{}", fullBlood()), kBossRanking.name, kBossRankRedraw.name));
    // Both visits added a ranking, so index 1 is the second; the size is asserted first because
    // the next line reads that element.
    ASSERT_EQ(rankings.size(), 2u);
    // The share is total damage times 100 over the boss's full blood, not over the blood left.
    EXPECT_THAT(rankings[1], ElementsAre(BossHurt{"ab", 500, 500.f * 100 / static_cast<float>(fullBlood())}));
}

TEST_F(BossReplies, ARefusedVisitOrAttackShowsTheErrorTextAndKeepsTheConnection)
{
    lockInput();
    receive(msg::EnterBossReply{1801});
    lockInput();
    // The refused attack carries no record to replay, and the fight type has to stay None so that
    // no battle is entered.
    receive(msg::AttackBossReply{1801}, msg::HeroHasQuality{UserFightInfo::heroHasQuality});
    EXPECT_EQ(user().fightType, FightType::None);
    EXPECT_FALSE(locked());
    // A refusal is an ordinary answer. Compare the leave reply with code 1001 in the last test,
    // which does log a fatal error.
    EXPECT_FALSE(log.contains("fatal error"));
}

// A hit posts the entry, the bar, the redraw and the list line in this order; the damage number
// follows only when the attacker is not the player.
TEST_F(BossReplies, AHitUpdatesRankingAndBarAndOnlyAnotherPlayersShowsItsNumber)
{
    user().boss.level = kLevel;
    lockInput();
    receive(msg::BossHit{.attacker = "other", .damage = 300, .totalDamage = fullBlood() / 4, .bloodLeft = 800});
    receive(msg::BossHit{.attacker = "me", .damage = 200, .totalDamage = 200, .bloodLeft = 600});
    // Hits are pushed and answer no request, so the hold taken above must survive both of them.
    EXPECT_TRUE(locked());
    // The bar update after a hit has 0 as its full blood, unlike the one after a visit. The
    // integer division by 4 can lose up to 3 points of blood; with a full blood above 1500 that
    // moves the share by less than 0.05, and it still prints as 25.0.
    EXPECT_THAT(told, ElementsAre(fmt::format("entry other {} 25.0", fullBlood() / 4), "blood 800/0",
                                  kBossRankRedraw.name, "listed other 300", "number 300",
                                  fmt::format("entry me 200 {:.1f}", 200.f * 100 / static_cast<float>(fullBlood())),
                                  "blood 600/0", kBossRankRedraw.name, "listed me 200"));
}

TEST_F(BossReplies, ThePhasePushesSetTheStateAndPostTheirNoticesWithoutTouchingTheLocker)
{
    // Each push is wrapped in a std::function so that different message types fit into one table;
    // the text names the row when a check fails.
    struct Case {
        const char* what;
        std::function<void()> push;
        BossState state;
        std::vector<int> notices;
    };
    // A status message with state 1 or 2 has the same effect as the matching push, notice
    // included. An end gives a notice only when it names a last striker, and status 0 has no name
    // to give.
    const Case cases[] = {
        {"announced", [this] { receive(msg::BossAnnounced{}); }, BossState::Announced, {1901}},
        {"attackable", [this] { receive(msg::BossAttackable{}); }, BossState::Attackable, {1902}},
        {"ended by a player", [this] { receive(msg::BossEnded{.lastStriker = "ab"}); }, BossState::NotRunning, {1903}},
        {"ended by nobody", [this] { receive(msg::BossEnded{}); }, BossState::NotRunning, {}},
        {"status, announced",
         [this] { receive(msg::BossStatus{.state = 1, .infoValue = 7}); },
         BossState::Announced,
         {1901}},
        {"status, attackable", [this] { receive(msg::BossStatus{.state = 2}); }, BossState::Attackable, {1902}},
        {"status, over", [this] { receive(msg::BossStatus{.state = 0}); }, BossState::NotRunning, {}},
    };
    lockInput();
    for (const Case& c : cases) {
        // Unset is none of the expected results, so a push that changed nothing would be noticed.
        user().boss.state = BossState::Unset;
        told.clear();
        c.push();
        EXPECT_EQ(user().boss.state, c.state) << c.what;
        // The state can be read in two places, and both must agree after each push.
        EXPECT_EQ(bossFight().getState(), c.state) << c.what;
        // Reading also drains the queue, so the next row starts with no notices.
        EXPECT_EQ(notices(), c.notices) << c.what;
        EXPECT_THAT(told, ElementsAre(kBossActivityTip.name)) << c.what;
    }
    // Seven pushes have gone by and the hold is still there.
    EXPECT_TRUE(locked());

    // Sent once more because the loop drained its notices; this one stays current and its contents
    // can be looked at.
    receive(msg::BossEnded{.lastStriker = "ab"});
    const RollingNoticeInfo notice = rollingNotices().getCurrentRollingNotice();
    ASSERT_EQ(notice.items.size(), 1u);
    EXPECT_EQ(std::tuple(notice.items[0].type, notice.items[0].name, notice.runs),
              std::tuple(SystemMsgItem::Type::Player, "ab", 1));
}

TEST_F(BossReplies, AnAttackStoresWhatItEarnedAndHandsTheBattleItsRecord)
{
    // A record cut down to one wave with one step, in which a single plain attack touches one
    // position on the other side.
    msg::RecordedFight fight{{{.number = 1,
                               .rounds = 1,
                               .steps = {{1,
                                          {{.characterId = 1,
                                            .attack = msg::AttackCode::Plain,
                                            .position = 1,
                                            .touched = {{.side = 2, .position = 4, .blood = 100}}}}}}}}};
    // The replay is encoded as a message of its own and travels as bytes inside the reply, so it
    // can be damaged while the reply around it stays valid.
    const msg::BossReplayBody body{.bossBlood = 5000, .replay = {.record = fight}};
    msg::AttackBossReply reply{.coins = 30, .damage = 1200, .lastAttackTime = 1000, .record = msg::encode(body)};
    const msg::HeroHasQuality fact{UserFightInfo::heroHasQuality};
    lockInput();
    receive(reply, fact);

    EXPECT_FALSE(locked());
    EXPECT_EQ(std::tuple(BossFightManager::instance()->coins, BossFightManager::instance()->damage),
              std::tuple(30, 1200));
    EXPECT_EQ(user().boss.lastAttackTime, 1000);
    // Comes from the encoded body and not from the reply's own fields, which shows that the inner
    // record was read.
    EXPECT_EQ(BossFightManager::instance()->replay.bossBlood, 5000);
    EXPECT_EQ(BossFightManager::instance()->replay.steps.size(), 1u);
    EXPECT_EQ(user().fightType, FightType::Boss);
    // The bare city has no battle to load; the boss scene will.
    EXPECT_THAT(log.failedChecks(), ElementsAre("this scene has no battle screen"));
    log.clear();

    // A damaged record starts no fight.
    user().fightType = FightType::None;
    // The same step was accepted above; only its side has changed, so the refusal can have no
    // other cause.
    fight.waves[0].steps[0].side = 5;
    reply.record = msg::encode(msg::BossReplayBody{.replay = {.record = fight}});
    lockInput();
    receive(reply, fact);
    // The hold is released although the record was refused; otherwise the player would be stuck
    // with locked input.
    EXPECT_FALSE(locked());
    EXPECT_EQ(user().fightType, FightType::None);
    EXPECT_THAT(log.failedChecks(), ElementsAre("fight record refused: a step belongs to no side"));
    log.clear();
}

TEST_F(BossReplies, BoostsCoolDownsAndTheJoinAnswerKeepTheirTotalsAndReleaseTheHold)
{
    lockInput();
    receive(msg::InspireBossReply{.inspireCount = 4, .ingots = 980});
    EXPECT_FALSE(locked());
    // The reply gives totals and not differences: 4 is the new count of boosts and 980 the new
    // balance.
    EXPECT_EQ(std::tuple(user().boss.inspireCount, user().ingots), std::tuple(4, std::int64_t{980}));
    EXPECT_THAT(told, ElementsAre(kBossInspireChanged.name));

    lockInput();
    receive(msg::ClearBossCoolDownReply{.ingots = 970});
    EXPECT_FALSE(locked());
    EXPECT_TRUE(user().boss.coolDownCleared);
    EXPECT_EQ(user().ingots, 970);

    lockInput();
    receive(msg::JoinBossReply{.allowed = false});
    // The refusal text needs some frames to appear, so half a second is played before it is looked
    // for.
    driver.runFor(0.5f);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(driver.showsText(text("gaihuodongmeitiancanjianyici")));

    // The boss scene comes with the boss screen; until then the switch is refused.
    lockInput();
    receive(msg::JoinBossReply{.allowed = true});
    // The switch fails, but the answer has still ended the request and the lock is gone.
    EXPECT_FALSE(locked());
    EXPECT_THAT(log.failedChecks(),
                ElementsAre(fmt::format("no scene is registered for state {}", static_cast<int>(sceneState::Boss))));
    log.clear();

    // The leave took no hold, and gives none back.
    lockInput();
    receive(msg::LeaveBossReply{});
    EXPECT_TRUE(locked());
    receive(msg::LeaveBossReply{1001});
    // The code is logged under the handler's name, and the log is cleared so that the destructor's
    // check sees nothing of it.
    EXPECT_TRUE(log.contains("OnSUB_S_REQ_EXIT_BOSS fatal error 1001"));
    log.clear();
}

} // namespace
} // namespace wuxia::test
