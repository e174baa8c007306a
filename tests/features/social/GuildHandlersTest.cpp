/*
 * Sends guild messages to their handlers and checks the guild data, the notifications, the input
 * lock and the prompts that follow. The player is always member 9, and a ready-made guild with him
 * as leader and one other member serves as the starting state. Longer answers come as a start
 * message, several parts and a finish, and the lock stays until the finish. Prompts are checked by
 * giving the text table short words and letting time run until they appear.
 */
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/social/GangManager.h"
#include "features/social/GuildMessages.h"
#include "tests/features/social/SocialFixture.h"

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMe = 9;

class GuildHandlers : public SocialFixture {
protected:
    GuildHandlers()
    {
        registerGuildMessages();
        gameData().Reset();
        user().userId = kMe;
        user().name = "me";
        heard(kUpdateGangPanel);
        heard(kUpdateMyGang);
        heard(kUpdateBlastInfo);
        heard(kUpdateNoticeScroll);
    }

    static const GangInfo& guild() { return gang().getMyGangInfo(); }
    static std::vector<int> members()
    {
        std::vector<int> ids;
        for (const GangPersonInfo& member : guild().members)
            ids.push_back(member.playerId);
        return ids;
    }

    // The player's last number, 7, is his contribution before a blast; the test of the blast
    // prompt depends on it.
    const GangInfo kGuild{5, "ab", 1, 0, 0, 1, {{kMe, "me", GangOccupation::Leader, 20, 7}, {8, "ann"}}};
};

TEST_F(GuildHandlers, WithoutAGuildThePlayerIsStillToBeAskedAgainAndWithOneSignInIsKnown)
{
    lockInput();
    receive(msg::MyGuild{msg::kNoGuild});
    EXPECT_FALSE(locked());
    EXPECT_FALSE(gang().getHasGang());
    // Having no guild leaves the asked flag unset, so the question can be put again later. Only an
    // answer with a guild sets it.
    EXPECT_FALSE(gang().getIsAskedMyGangInfo());
    EXPECT_EQ(std::tuple(count(kUpdateGangPanel), count(kUpdateMyGang)), std::tuple(1, 0));

    lockInput();
    receive(msg::MyGuild{msg::kSuccess, kGuild, true});
    EXPECT_FALSE(locked());
    EXPECT_TRUE(gang().getHasGang());
    EXPECT_TRUE(gang().getIsAskedMyGangInfo());
    EXPECT_TRUE(user().gangSignedIn);
    EXPECT_THAT(members(), ElementsAre(kMe, 8));
    EXPECT_EQ(std::tuple(count(kUpdateGangPanel), count(kUpdateMyGang)), std::tuple(2, 1));
}

TEST_F(GuildHandlers, BeingNamedAmongTheLeaversClearsTheGuildWhetherOrNotItsWindowIsOpen)
{
    // The own id is recognised through user().userId, set in the constructor. Without it the
    // handler could not tell the player's own leaving from another member's.
    receive(msg::MyGuild{msg::kSuccess, kGuild, false});
    gang().addJoinRequest({.playerId = 3});
    gang().addRequestedGangId(6);

    receive(msg::MembersLeft{{8}});
    EXPECT_THAT(members(), ElementsAre(kMe));
    EXPECT_TRUE(gang().getHasGang());

    receive(msg::MembersLeft{{kMe}});
    EXPECT_FALSE(gang().getHasGang());
    EXPECT_FALSE(gang().getIsAskedMyGangInfo());
    EXPECT_THAT(gang().getJoinRequest(), IsEmpty());
    EXPECT_THAT(gang().getVecRequestedGangId(), IsEmpty());
    // The first answer accounts for one update, so the two departures together add just one more.
    EXPECT_EQ(count(kUpdateGangPanel), 2);
}

TEST_F(GuildHandlers, TheStoveHoldsTheLockerUntilItsLogHasCome)
{
    lockInput();
    msg::Stove stove{.stock = {2, 120, {{4101, 2}}}};
    // Positions are indexed as in the message: entry 3 is read back as blaster 3, and an untouched
    // entry has player id 0, which means empty.
    stove.positions[3] = {8, 2, 1, "ann", 100};
    receive(stove);
    receive(msg::StoveLogStart{});
    receive(msg::StoveLog{{{.kind = StoveNoticeStruct::Kind::Firewood, .nickname = "ann", .value = 10}}});
    // The stove and its log are one request to the player, so the lock must outlast the stove
    // message and the log parts.
    EXPECT_TRUE(locked());
    EXPECT_EQ(gang().getBlasterInfo(3).nickname, "ann");
    EXPECT_EQ(gang().getBlasterInfo(4).playerId, 0);
    EXPECT_TRUE(gang().getIsReceivedGangPlayInfo());

    receive(msg::StoveLogFinish{});
    EXPECT_FALSE(locked());
    EXPECT_TRUE(gang().getIsAskedGangPlayerInfo());
    EXPECT_EQ(gang().getVecStoveNotice().size(), 1u);
    EXPECT_EQ(count(kUpdateNoticeScroll), 1);
}

TEST_F(GuildHandlers, TheRequestsToJoinAndTheStovesLogAddUpOverAsManyMessagesAsTheyCome)
{
    heard(kUpdateGangManage);
    lockInput();
    receive(msg::JoinRequestsStart{});
    // The parts are collected without a notification, and the panel is told once at the finish.
    // Sorting runs across the parts: times 30, 20 and 10 give players 3, 5 and 4, although 5 came
    // in the later one.
    receive(msg::JoinRequests{{{.playerId = 3, .time = 30}, {.playerId = 4, .time = 10}}});
    receive(msg::JoinRequests{{{.playerId = 5, .time = 20}}});
    EXPECT_TRUE(locked());
    EXPECT_EQ(count(kUpdateGangManage), 0);
    receive(msg::JoinRequestsFinish{});
    EXPECT_FALSE(locked());
    std::vector<int> asking;
    for (const GangJoinRequest& request : gang().getJoinRequest())
        asking.push_back(request.playerId);
    EXPECT_THAT(asking, ElementsAre(3, 5, 4)) << "the newest first";
    EXPECT_EQ(count(kUpdateGangManage), 1);

    lockInput();
    receive(msg::StoveLogStart{});
    // Each part holds one entry, and the three entries at the end show that a part adds to the log
    // instead of replacing it.
    for (const char* nickname : {"ann", "bo", "cy"})
        receive(msg::StoveLog{{{.kind = StoveNoticeStruct::Kind::Firewood, .nickname = nickname, .value = 10}}});
    receive(msg::StoveLogFinish{});
    EXPECT_FALSE(locked());
    EXPECT_EQ(gang().getVecStoveNotice().size(), 3u);
}

TEST_F(GuildHandlers, ATakenPositionShowsWhoTookItAndTheOwnBlastSaysWhatItGave)
{
    sandbox.setTexts({{"wanjia", "Player "},
                      {"blast_prompt_1", " blew: "},
                      {"blast_prompt_2", " guild, "},
                      {"blast_prompt_3", " self"},
                      {"stove_next_level_1", "Now "},
                      {"stove_next_level_2", "!"}});
    receive(msg::MyGuild{msg::kSuccess, kGuild, false});
    lockInput();
    // The refusal carries whoever holds position 4. His data is stored so the position shows him,
    // but the prompt for the player's own blast must stay away.
    receive(msg::BlastReply{msg::kPositionTaken, 4, 0, 0, 0, {8, 2, 1, "ann", 100}});
    EXPECT_FALSE(locked());
    EXPECT_EQ(gang().getBlasterInfo(4).nickname, "ann");
    driver.runFor(0.1f);
    EXPECT_FALSE(driver.showsText("Player me blew: 10 guild, 10 self"));

    lockInput();
    // The reply holds new totals, not gains. The player's contribution goes from 7 to 17, which
    // gives the 10 in the prompt.
    receive(msg::BlastReply{msg::kSuccess, 5, 100, 120, 17});
    EXPECT_FALSE(locked());
    EXPECT_EQ(std::tuple(gang().getBlasterInfo(5).playerId, gang().getBlasterInfo(5).nickname), std::tuple(kMe, "me"));
    EXPECT_EQ(gang().getDrugInfo().stoveExp, 120);
    EXPECT_EQ(gang().getGangPersonInfo(kMe).banggong, 17);
    EXPECT_EQ(count(kUpdateBlastInfo), 2);
    driver.runFor(0.1f);
    EXPECT_TRUE(driver.showsText("Player me blew: 10 guild, 10 self"));
    // The line about the stove's new level comes after the blast prompt, so the clock has to run
    // further before it can be checked.
    driver.runFor(1.5f);
    EXPECT_TRUE(driver.showsText("Now 武火!"));
}

TEST_F(GuildHandlers, FirewoodAtTheTopLevelSaysSoInItsOwnWords)
{
    sandbox.setTexts({{"huode", "Got "},
                      {"blast_prompt_2", " guild, "},
                      {"blast_prompt_3", " self"},
                      {"blast_prompt_4", " guild; the stove is at its top"}});
    receive(msg::MyGuild{msg::kSuccess, kGuild, false});
    // Both rounds add firewood with the same reply apart from the stove's experience. At 1200 the
    // stove is at its top, and the prompt changes its ending and no longer mentions a gain for the
    // player.
    for (const auto& [stoveExp, said] :
         {std::pair{50, "Got 30 guild, 30 self"}, {1200, "Got 30 guild; the stove is at its top"}}) {
        // Set to the same value that the reply carries, so the stove does not change level in
        // between and the wording depends on the level alone.
        gang().setStoveExp(stoveExp);
        receive(msg::AddFirewoodReply{msg::kSuccess, stoveExp, 5, 80});
        EXPECT_EQ(user().ingots, 80);
        driver.runFor(0.1f);
        EXPECT_TRUE(driver.showsText(said)) << stoveExp;
        driver.runFor(3);
    }
}

} // namespace
} // namespace wuxia::test
