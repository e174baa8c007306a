/*
 * Logs a client in against the demo server and checks what the server's messages leave in the
 * player's records. Every test logs in first, then reads the records through accessors such as
 * user(), methods() and gameData(). Messages come from the login itself or are built by hand and
 * passed to receive, so a test can use values that are awkward to reach by play, such as gate
 * number -3. The input lock is shared by requests and replies: a request takes it and its reply
 * must release it.
 */
#include "config/CampaignTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/XinfaManager.h"
#include "demo/server/Session.h"
#include "features/city/storage/StorageMessages.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/User.h"
#include "shell/host/Cooperation.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

using testing::ElementsAre;

class UserRecord : public PlayTest {
protected:
    void receive(const demo::Envelope& message)
    {
        server.push(message);
        // The client handles the pushed message in this step; without it the caller's next check
        // would read the old records.
        driver->step();
    }

    static bool isLocked() { return GetGameSystemPtr()->isLocked(); }
};

struct LongRequest {
    static constexpr MessageId kId{3, 29};
    std::string text = std::string(4096, 'x');
    void fields(auto& io) { io(text); }
};

TEST_F(UserRecord, ARequestTooLongToSendTakesNoHoldThatNoReplyWouldRelease)
{
    ASSERT_TRUE(logIn("master"));
    // The text alone is 4096 characters, so the lock must be free again although no reply will
    // come.
    sendAndLock(LongRequest{});
    EXPECT_FALSE(isLocked());
}

TEST_F(UserRecord, AVeteranIsLoadedForTheCityAndReportedToTheHost)
{
    ASSERT_TRUE(logIn("master"));
    EXPECT_EQ(GetCurSceneState(), sceneState::City);

    msg::CharacterInfo truth;
    server.withPlayer("master", [&](demo::Session& session) { truth = session.player.user; });
    EXPECT_EQ(std::tuple(user().ingots, user().copper, user().stone, user().lumber, user().stamina),
              std::tuple(truth.ingots, truth.copper, truth.stone, truth.lumber, truth.stamina));
    // One entry in ElementsAre also means that a second report of the same login fails the test.
    EXPECT_THAT(host.calls, ElementsAre(Strprintf("gotRoleInfo %s %d", truth.name, truth.level)));
    EXPECT_GT(gameData().getFightNum(), 0);
}

TEST_F(UserRecord, TheNextGateFollowsTheServersAndIsNoneAfterTheLast)
{
    ASSERT_TRUE(logIn("newcomer"));
    const auto& gates = CopyConfig::instance()->GetCopyConfigData(1)->gates;
    // The server's gate number is an index from 0 here, so number 1 gives gates[1], the second
    // gate. Numbers 6 and -3 lie outside the list and give 0; each follows a good number, so an id
    // left over from the case before would show.
    for (const auto& [gateNumber, gateId] : {std::pair{1, gates[1]}, {6, 0}, {2, gates[2]}, {-3, 0}}) {
        receive(msg::CharacterInfo{.userId = 1, .level = 1, .copyId = 1, .gateNumber = gateNumber});
        EXPECT_EQ(user().campaign.gateId, gateId) << gateNumber;
    }
}

TEST_F(UserRecord, OnlyAHostAboveVersionOneSixIsAskedForItsDeviceId)
{
    // The counts add up over the launches: "1.6" sends nothing, "1.7" the first message and "2.0"
    // the second.
    for (const auto& [version, sentSoFar] : {std::pair{"1.6", 0u}, {"1.7", 1u}, {"2.0", 2u}}) {
        launch();
        CAppInfo::instance()->setVersionName(version);
        ASSERT_TRUE(logIn("newcomer"));
        ASSERT_EQ(server.received<msg::DeviceId>().size(), sentSoFar) << version;
    }
    EXPECT_EQ(server.received<msg::DeviceId>()[0].deviceId, "test-device");
}

TEST_F(UserRecord, ListsLandInTheFieldsThatLookAlike)
{
    ASSERT_TRUE(logIn("newcomer"));
    // Each row holds a different number, so two rows swapped on the way to the setting would fail.
    receive(msg::MethodList{9, {{.id = 9, .level = 1, .priorityRow = {1}, .normalRow = {2}, .bannedRow = {3}}}});
    EXPECT_EQ(methods().GetCurMethod()->setting, (SBuzhenSetting{.normal = {2}, .priority = {1}, .forbidden = {3}}));

    receive(msg::HeroList{{{.id = 110001, .level = 1, .xuanRank = 2, .quality = 3, .spare = 4}}});
    receive(msg::HeartList{{{.uid = 77, .heartId = 1, .heroId = 110001, .slot = 2}}});
    const HeroInfo& hero = *heroes().GetHeroByID(110001);
    // The heart's slot counts from 1 and heartUids from 0, so slot 2 is read at index 1.
    EXPECT_EQ(std::tuple(hero.xuanRank, hero.quality, hero.spareFlag, hero.heartUids[1]),
              std::tuple(2, 3, std::int8_t{4}, 77));

    receive(msg::HeartHuntInfo{.placeFlags = {0, 1, 0, 1}});
    EXPECT_THAT(hearts().getXinfafindInfo().placeOpen, ElementsAre(true, false, true, false, true));

    receive(msg::BuildingList{
        {{.id = building::kMainHall, .level = 1, .endTime = 5000, .queued = 1}, {.id = building::kWall, .level = 1}}});
    EXPECT_TRUE(gameData().GetBuildInfo(building::kMainHall)->upgrading);
    EXPECT_FALSE(gameData().GetBuildInfo(building::kWall)->upgrading);
}

TEST_F(UserRecord, PeasantRepliesKeepTheCountsTellTheStorageAndReleaseTheLocker)
{
    ASSERT_TRUE(logIn("newcomer"));
    std::vector<int> changes;
    const Subscription watching = observe(kIdlePeasantsChanged, [&](int change) { changes.push_back(change); });
    const ResourceInfo& quarry = gameData().CreateRescourceInfo(ResourceInfo::kStone);
    const ResourceInfo& yard = gameData().CreateRescourceInfo(ResourceInfo::kLumber);
    // The lock is taken anew before each reply, so finding it free shows that this very reply
    // released it.
    const auto answer = [&](const demo::Envelope& reply) {
        lockInput();
        receive(reply);
        EXPECT_FALSE(isLocked()) << reply.id.sub;
    };

    // The observer gets differences, not totals: 5 idle peasants report 1, so the newcomer began
    // with 4, and 3 idle peasants then report -2.
    answer(msg::BuyPeasantReply{.ingots = 900, .idlePeasants = 5, .allPeasants = 8, .purchasesLeft = 2});
    answer(msg::PeasantsFreed{.idlePeasants = 3, .allPeasants = 8});
    EXPECT_THAT(changes, ElementsAre(1, -2));
    answer(msg::AssignPeasantsReply{.idlePeasants = 1, .allPeasants = 8, .quarryPeasants = 4, .lumberPeasants = 3});
    EXPECT_EQ(std::pair(quarry.peasants, yard.peasants), std::pair(4, 3));
    answer(msg::BorrowPeasantReply{.quarryPeasants = 5, .lumberPeasants = 2});
    EXPECT_EQ(std::pair(quarry.peasants, yard.peasants), std::pair(5, 2));

    // A failed reply must change nothing: the ingots stay at the 900 of the first reply, and the
    // result code goes to the log.
    receive(msg::BuyPeasantReply{.result = 2});
    EXPECT_EQ(user().ingots, 900);
    EXPECT_TRUE(log.contains("OnSUB_S_BUY_PEASANT_RESULT fatal error 2"));
}

} // namespace
} // namespace wuxia::test
