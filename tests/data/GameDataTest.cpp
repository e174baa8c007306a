/*
 * Runs the player's data managers together against a test clock, hand-made table rows and recorded
 * outputs. Calls named onNetwork stand in for the server's messages; they change a manager's
 * state, and the tests then read it back directly or through the entrances that follow it. Rows
 * have to be added before the game data is loaded or reset, since the lists of entrances and
 * buildings are made from them at that point. Much of the outcome depends on the server time,
 * which is set before the call under test.
 */
#include "config/CampaignTables.h"
#include "config/CityTables.h"
#include "config/ContestTables.h"
#include "config/LimitTables.h"
#include "data/SettingInfo.h"
#include "data/TraceEventData.h"
#include "data/city/CityRecords.h"
#include "data/contests/ActivityEntranceInfo.h"
#include "data/rewards/RewardManager.h"
#include "data/social/ChatManager.h"
#include "data/social/GangManager.h"
#include "data/social/MailManager.h"
#include "tests/data/PlayerState.h"

#include <limits>

namespace wuxia::test {
namespace {

using Player = PlayerState;

// Fills many managers for account 7, changes to account 8 and then returns. What belongs to the
// session must be gone, while the settings and the fight speed must come back for the account that
// saved them.
TEST_F(Player, ASecondAccountSeesNothingOfTheFirst)
{
    user().level = user().vipLevel = 20;
    user().SetFightSpeed(3);
    settingInfo().setMusic(80, true);
    // The flag says whether the volume is kept. This 10 is not, so account 7 later gets its 0.8
    // back.
    settingInfo().setMusic(10, false);
    settingInfo().setShowConsumePrompt(false);
    rewards().setRechargeRecord(1, true);
    rewards().onSetVipRewardState(1, false);
    mailbox().setTempBag({SGoods::item(1, 1)});
    gang().setBlastInfo(0, {.playerId = 5});
    gameData().GetTotalResourceInfo().allPeasants = 3;
    chat().receivePlayerMsg({.content = "hello"});
    chat().saveTempMsg();

    logIn(8);
    EXPECT_EQ(user().vipLevel, 0);
    // The level is raised first so that the speed of 1 shows a missing setting and not a level
    // that is too low.
    user().level = 20;
    EXPECT_EQ(user().GetFightSpeed(), 1);
    EXPECT_EQ(outlets.music, 0.5f);
    EXPECT_TRUE(settingInfo().isShowConsumePrompt());
    EXPECT_FALSE(rewards().getRechargeRecord(1));
    EXPECT_EQ(rewards().getCurrReward(), EGetRewardType::None);
    EXPECT_EQ(mailbox().getNotReadMailCount(), 0);
    EXPECT_EQ(gang().getBlasterInfo(0).playerId, 0);
    EXPECT_EQ(gameData().GetTotalResourceInfo().allPeasants, 0);
    EXPECT_THAT(chat().getVecPlayerMsg(ChatChannel::World), IsEmpty());

    logIn(7);
    EXPECT_EQ(outlets.music, 0.8f);
    EXPECT_FALSE(settingInfo().isShowConsumePrompt());
    // The saved speed of 3 takes effect from level 5; below that the answer is 1.
    for (const auto& [level, speed] : {std::pair{4, 1}, {5, 3}}) {
        user().level = level;
        EXPECT_EQ(user().GetFightSpeed(), speed);
    }
}

TEST_F(Player, SettersLogAndReportOnlyWhatTheyShould)
{
    useKeysAsTexts({"tongbibuzu", "shitoubuzu"});
    // The values are 0 already, so these calls change nothing and must leave no line in the change
    // log.
    user().setCoin2(0, "same");
    user().setBanneret(0, "same");
    user().setStone(0, "same");
    user().setLumber(5, UserInfo::kCollectResourceTag);
    user().setBanneret(2, "up");
    EXPECT_THAT(changeLog(), ElementsAre("setLumber [CollectResource] :pre_0,5", "setBanneret [up] :pre_0,2"));
    // The last amount is lumber, and exactly 5 is enough for 5.
    EXPECT_TRUE(user().checkResouceEnough(true, 0, 0, 0, 5));
    // Two amounts are short here, yet a single message goes out, the one for the first shortage.
    EXPECT_FALSE(user().checkResouceEnough(true, 0, 1, 1, 0));
    EXPECT_THAT(outlets.take(), ElementsAre("resources", "level 2", "message tongbibuzu"));
}

TEST_F(Player, CoolDownsRunOnTheServersClockAndCostStartedIntervals)
{
    // The server's time runs on with the clock: 1000 plus the ten seconds makes 1010, on which the
    // checks below rest.
    gameData().SetSeverTime(1000);
    clock.advance(std::chrono::seconds(10));
    // A moment that has passed leaves 0 and not a negative rest.
    EXPECT_EQ(gameData().GetRestTime(1009), 0);
    // Without a cooling interval in the table the price is 0, and the lookup is reported.
    EXPECT_EQ(gameData().GetCoolIngot(2000), 0);
    EXPECT_EQ(log.failedChecks().size(), 1u);

    tables.release<AttributeLimitConfig>();
    tables.add<AttributeLimitConfig>({.CoolingTimeValue = 60});
    // Sixty seconds cost one ingot and a started interval counts in full: 1070 is 60 seconds away
    // and costs 1, 1071 is 61 away and costs 2.
    for (const auto& [end, ingots] : {std::pair{1010, 0}, {1011, 1}, {1070, 1}, {1071, 2}})
        EXPECT_EQ(gameData().GetCoolIngot(end), ingots);
}

TEST_F(Player, BuildingsAndCopiesOpenByTheirRows)
{
    tables.add<BuildConfig>({.BuildID = 4});
    tables.add<BuildConfig>({.BuildID = 5, .AppearCondition = 8});
    tables.add<CopyConfig>({.CopyID = 1});
    tables.add<CopyConfig>({.CopyID = 2, .TaskFlag = 1});
    // Reset makes records for the buildings that need no level, here building 4 alone.
    gameData().Reset();
    EXPECT_EQ(gameData().GetBuildInfos().size(), 1u);
    user().level = 8;
    // Level 8 meets the condition, but building 5 has no record yet. Both are needed, as the drop
    // to level 7 shows from the other side.
    EXPECT_FALSE(gameData().CheckBuildOpen(5));
    gameData().CreateBuildInfo(5);
    EXPECT_TRUE(gameData().CheckBuildOpen(5));
    user().level = 7;
    EXPECT_FALSE(gameData().CheckBuildOpen(5));

    gameData().AddCopyOpen(3);
    // Copy 1 is open by its row, 2 is held back by its TaskFlag, 3 was opened by hand although it
    // has no row, and 4 has neither.
    EXPECT_THAT(column(std::array{1, 2, 3, 4}, [](int id) { return gameData().GetCopyOpen(id); }),
                ElementsAre(true, false, true, false));
    EXPECT_EQ(gameData().CreateRescourceInfo(ResourceInfo::kStone).yield, 0);
    EXPECT_THAT(log.failedChecks(), IsEmpty());
}

// A day with three boss fights and a melee. The start times are given out of order, and the
// entrances are sorted by time: 0 is the boss at 0:05, 1 the boss at 12:00, 2 the melee at 19:00
// and 3 the boss at 20:00. Tests address them by these numbers, so another start time would shift
// them.
class Contests : public PlayerState {
protected:
    Contests()
    {
        tables.add<BossStartConfig>({.Boss_Start_Time = {"20:00", "0:05", "12:00"}});
        tables.add<ReplaceBaby>({.ID = 2, .UseYuanBao = 25});
        tables.add<PlayerFightConf>(
            {.ID = 1, .Regist_Time = "18:30", .Start_Time = "19:00", .End_Time = "19:20", .Replay_Time = 30});
        gameData().loadGameDatas();
    }

    static void setTime(int hour, int minute)
    {
        // The default start is noon, so the hour is taken relative to 12; midnight lies 43,200
        // seconds before it.
        gameData().SetSeverTime(FakeClock::kDefaultStart + (hour - 12) * 3600 + minute * 60);
    }

    static SActivityEntrace& lateBoss() { return *entrances().getEntranceByIndex(3); }
};

/// A melee whose times reach the ends of an int.
class ContestsAtTheLimits : public PlayerState {
protected:
    ContestsAtTheLimits()
    {
        // A single boss makes the melee entrance 1, the second of the day, which is the one that
        // the replays go by.
        tables.add<BossStartConfig>({.Boss_Start_Time = {"0:05"}});
        tables.add<PlayerFightConf>({.ID = 1,
                                     .Regist_Time = "-2147483648:00",
                                     .Start_Time = "19:00",
                                     .End_Time = "2147483647:59",
                                     .Replay_Time = std::numeric_limits<int>::max()});
        gameData().loadGameDatas();
    }
};

TEST_F(ContestsAtTheLimits, TimesAreSummedWithoutOverflowAndStandFarOff)
{
    const SActivityEntrace& melee = *entrances().getEntranceByIndex(1);
    // The end hour alone is some 89 million days away, so the day must come out huge and positive,
    // and for the registration huge and negative. A sum that wrapped around would flip the sign.
    EXPECT_GT(entrances().getEntranceAfterTime(melee).day, 1'000'000);
    EXPECT_LT(entrances().getEntranceReadyTime(melee).day, -1'000'000);
    // At 20:00.
    gameData().SetSeverTime(FakeClock::kDefaultStart + 8 * 3600);
    EXPECT_EQ(entrances().cmpMeleeFightEntranceInTime(melee), 0);
    EXPECT_TRUE(meleeFight().isFightDetailAble());

    using namespace TimeControl;
    constexpr int kMost = std::numeric_limits<int>::max();
    // The sum passes the largest day that fits and must still compare as later; the subtraction
    // below does the same at the other end.
    EXPECT_EQ(cmpTime(timeAdd({23, 59, kMost}, kMost), {0, 0, kMost}), 1);
    EXPECT_EQ(cmpTime(timeSub({0, 0, -kMost}, kMost), {0, 0, -kMost}), -1);
    // The span between the two days is twice what an int holds, so the result stops at the largest
    // int.
    EXPECT_EQ(timeDura({0, 0, -kMost}, {0, 0, kMost}), kMost);
    // 2147483647 hours and as many minutes are 130,996,502,467 minutes, which is 90,969,793 days
    // with 547 minutes left, or 9:07.
    EXPECT_EQ(formatTime({kMost, kMost, 0}), (TimeHourMin{9, 7, 90969793}));
}

// The monkey followed a task to a gate, then an item to another copy, and met the task's gate in that copy.
TEST_F(Player, ABuildingCanRiseToItsTopLevelAndNoHigherThanThePlayer)
{
    using enum LevelUpState;
    tables.add<BuildConfig>({.BuildID = building::kInn, .levelLimit = 10, .position = {3, 4}, .spaceOffset = {1, 2}});
    user().level = 8;
    // The order of the checks shows here. A running upgrade comes before the limit of 10, and the
    // limit comes before the player's level of 8. A building equal to the player's level has to
    // wait. The mailbox has no row and counts as complete even at level 0.
    const std::tuple<BuildInfo, LevelUpState> cases[] = {
        {{.buildId = building::kInn, .level = 12, .upgrading = true}, Upgrading},
        {{.buildId = building::kInn, .level = 10}, AtTopLevel},
        {{.buildId = building::kInn, .level = 8}, NeedsPlayerLevel},
        {{.buildId = building::kInn, .level = 7}, Possible},
        {{.buildId = building::kMailbox, .level = 0}, AtTopLevel},
    };
    for (const auto& [record, state] : cases)
        EXPECT_EQ(record.GetLevelUpState(), state) << record.buildId << " at " << record.level;
    // The position is the sum of the row's position and its offset; without a row it is the
    // default point.
    EXPECT_EQ(BuildInfo{.buildId = building::kInn}.GetPos(), Point(4, 6));
    EXPECT_EQ(BuildInfo{.buildId = building::kMailbox}.GetPos(), Point());
}

TEST_F(Player, AJumpToACopyForgetsTheGateOfTheJumpBefore)
{
    *traceEvents().registerEvent(eTraceEventType::Gate) = {.id = 2, .gateId = 20004, .keep = true};
    // Registering the same kind again must hand out a fresh record. If the old one were reused as
    // it is, gate 20004 and the keep flag would leak into the new jump.
    traceEvents().registerEvent(eTraceEventType::Gate)->id = 3;
    const TraceEvent* jump = traceEvents().getEvent(eTraceEventType::Gate);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->id, 3);
    EXPECT_EQ(jump->gateId, 0);
    EXPECT_FALSE(jump->keep);
    traceEvents().unregisterEvent(eTraceEventType::Gate);
}

TEST_F(Contests, WindowsMayBeginTheDayBefore)
{
    const SActivityEntrace& first = *entrances().getEntranceByIndex(0);
    // The window opens ten minutes before the start at 0:05, which is 23:55 of day -1. At midnight
    // the entrance must therefore already be on time.
    EXPECT_EQ(entrances().getEntranceReadyTime(first), (TimeHourMin{23, 55, -1}));
    setTime(0, 0);
    EXPECT_TRUE(entrances().isEntranceOnTime(first));
    // 75 minutes after 23:00 is 0:15 of the following day.
    EXPECT_EQ(TimeControl::formatTime({23, 75}), (TimeHourMin{0, 15, 1}));
    EXPECT_EQ(lateBoss().dollPrice, 25);
}

TEST_F(Contests, AnEntranceOfNoKnownKindKeepsItsDollButton)
{
    // The fixture's table lacks the prices of some dolls.
    log.clear();
    // Hour 23 sorts it behind the others as entrance 4, so lateBoss still finds the 20:00 fight at
    // 3.
    entrances().addEntrance({.kind = EntranceKind{3}, .hour = 23});
    entrances().onNetworkGetReplaceBaby(true, true, true);
    EXPECT_EQ(entrances().getEntranceByIndex(4)->autoState, AutoState::Unavailable);
    EXPECT_EQ(lateBoss().autoState, AutoState::On);
    EXPECT_THAT(log.failedChecks(), ElementsAre("ActivityEntranceInfo::updateReplaceBabyStateToAutoBtn err"));
}

TEST_F(Contests, ABossEntranceFollowsTheServerOnlyWithinItsTime)
{
    using enum EntranceState;
    using enum AutoState;
    // The server's state holds from 19:49 to 22:31 and is overridden by the clock a minute
    // outside, at 19:48 and 22:32. While the fight is Ready or Running the doll button is
    // unavailable. The cases share one entrance and run in this order, so an earlier case can bear
    // on a later one.
    const std::tuple<int, int, int, EntranceState, AutoState> cases[] = {
        {19, 48, 1, NotOpen, On},          {19, 49, 1, Ready, Unavailable}, {20, 0, 0, NotOpen, On},
        {22, 31, 2, Running, Unavailable}, {22, 32, 2, Over, On},           {20, 1, 0, Over, Off},
    };
    // The second flag is the one that the late boss follows.
    entrances().onNetworkGetReplaceBaby(false, true, false);
    for (const auto& [hour, minute, bossState, state, doll] : cases) {
        setTime(hour, minute);
        bossFight().onNetworkSetState(bossState);
        EXPECT_EQ(std::pair(lateBoss().state, lateBoss().autoState), std::pair(state, doll)) << hour << ":" << minute;
    }
}

TEST_F(Contests, AMeleeEntranceWaitsForTheContestsStateAfterAReset)
{
    // Registration is open and the player's doll is sent, when the link is lost.
    setTime(18, 45);
    // 18:45 lies between the registration at 18:30 and the start at 19:00, so the entrance follows
    // the contest and becomes Ready.
    meleeFight().onNetworkSetRegister();
    entrances().onNetworkGetReplaceBaby(false, false, true);
    SActivityEntrace* melee = entrances().getEntranceByIndex(2);
    ASSERT_EQ(melee->state, EntranceState::Ready);

    // The new link's login starts from nothing, and the first word of the contest is an answer that carries no state,
    // as a refused one does.
    logIn(7);
    gameData().loadGameDatas();
    entrances().onNetworkGetReplaceBaby(false, false, true);
    // The entrance is fetched again because the reload makes the list anew; the pointer from
    // before must not be used.
    melee = entrances().getEntranceByIndex(2);
    // The fixture's table lacks the prices of some dolls.
    log.clear();
    // An answer without a state must neither open the entrance nor fail a check, and the doll flag
    // that came earlier has to survive it.
    meleeFight().onNetworkMeleeInfoMsg();
    EXPECT_THAT(log.failedChecks(), IsEmpty());
    EXPECT_EQ(melee->state, EntranceState::NotOpen);
    EXPECT_TRUE(entrances().getReplaceBabyState(eReplaceBabyType::Melee));

    // The first real state is what makes the entrance Ready again.
    meleeFight().onNetworkSetMeleeState(1);
    EXPECT_EQ(melee->state, EntranceState::Ready);

    // A state that the contest does not have is kept, told with an empty assertion; the entrance keeps its own.
    meleeFight().onNetworkSetMeleeState(7);
    EXPECT_THAT(log.failedChecks(), ElementsAre("", "ActivityEntranceInfo::setMeleeFightState err"));
    EXPECT_EQ(meleeFight().getMeleeState(), MeleeState{7});
    EXPECT_EQ(melee->state, EntranceState::Ready);
}

/// The replays and the countdown go by the second entrance of the day, which here is the noon boss (12:00, its
/// after time 14:30), not the melee at 19:00.
TEST_F(Contests, ReplaysFollowTheSecondEntranceOfTheDay)
{
    // The window begins a minute before the start, at 11:59, and leaves out its end at 14:30.
    for (const auto& [hour, minute, able] :
         {std::tuple{11, 58, false}, {11, 59, true}, {14, 29, true}, {14, 30, false}, {19, 0, false}}) {
        setTime(hour, minute);
        EXPECT_EQ(meleeFight().isFightDetailAble(), able) << hour << ":" << minute;
    }
    EXPECT_EQ(entrances().getMeleeFightStartTime(), (TimeHourMin{12, 0, 0}));
    // At noon the replays would be open, so the refusal after the reset comes from the empty list
    // and not from the clock.
    setTime(12, 0);
    entrances().Reset();
    EXPECT_FALSE(meleeFight().isFightDetailAble());
    EXPECT_THAT(log.failedChecks(), testing::Contains("no entrance 1"));
}

TEST_F(Contests, ResultsPutThePlayerOnTheLeftAndCountTheStreak)
{
    // The player is recognised by name, so the name has to be set before the results arrive.
    user().name = "me";
    const MeleePlayer me{.name = "me"}, other{.name = "other"};
    // The last field tells whether the first of the two won. The player wins fights 1 and 2 and
    // loses fight 3, in which he comes second.
    meleeFight().NetWorkAddMeleeResult({1, me, other, true});
    meleeFight().NetWorkAddMeleeResult({2, other, me, false});
    meleeFight().NetWorkAddMeleeResult({3, other, me, true});
    EXPECT_EQ(meleeFight().getMeleeResultByIdx(1)->left.name, "me");
    // The first win pays 5000, the second in a row 6500 and a defeat 1000. An unknown fight gives
    // -1.
    EXPECT_THAT(column(std::array{1, 2, 3, 4}, [](int id) { return meleeFight().getRewardByDetailId(id); }),
                ElementsAre(5000, 6500, 1000, -1));
}

TEST_F(Contests, NobodyCountsAsRegisteredOutsideTheRegistration)
{
    struct : IMeleeFightInfoListener {
        void onModifyMeleeRegisterState() override { ++told; }
        int told = 0;
    } listener;
    // The subscription is declared after the listener and so is destroyed before it.
    const Subscription listening = meleeFight().addListener(listener);
    meleeFight().onNetworkSetRegister();
    meleeFight().onNetworkSetRegState(true);
    EXPECT_TRUE(meleeFight().isRegisterFight());
    meleeFight().onNetworkSetMeleeState(2);
    // Registration has ended with state 2, so the server's "registered" is not accepted any more.
    meleeFight().onNetworkSetRegState(true);
    EXPECT_FALSE(meleeFight().isRegisterFight());
    meleeFight().onNetworkSetRegState(true);
    // Two changes were told, to registered and back; the repeated call changes nothing and is not
    // told.
    EXPECT_EQ(listener.told, 2);
}

TEST_F(Contests, AFightRecordGoesToTheScreenThatAskedAndLastsUntilTheNextContest)
{
    meleeFight().requestDetail(eDetailType::ArenaReport, 3);
    meleeFight().addFightDetail(3, {1});
    // A second record for the same fight is ignored: the first one stays, and no screen is opened
    // again.
    meleeFight().addFightDetail(3, {2});
    // The request locks the screen and sends id 3 as eight bytes, lowest first. The arriving
    // record unlocks it and goes to the screen of the kind that was asked for.
    EXPECT_THAT(outlets.take(), ElementsAre("lock", "245/1058 03 00 00 00 00 00 00 00", "unlock", "detail 1 3"));
    EXPECT_THAT(*meleeFight().getFightDetailById(3), ElementsAre(1));
    // The start of a new registration drops the stored records.
    meleeFight().onNetworkSetRegister();
    EXPECT_EQ(meleeFight().getFightDetailById(3), nullptr);
}

} // namespace
} // namespace wuxia::test
