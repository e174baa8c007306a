/*
 * Checks who in a guild may do what, with five clients on one demo server. The fixture founds a
 * guild and hands out the offices by ordinary requests, so each test starts from the same four
 * ranks and one outsider. The tests then send requests that the sender may or may not make and
 * look at the type of the reply as well as its content, because a refusal often comes as a
 * different message from the one that success brings. What the other members are told unasked is
 * checked through their last received message.
 */
#include "demo/server/DemoServer.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Login.h"
#include "tests/server/BareClient.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;
using Office = msg::GangOccupation;

/// A guild of four veterans: the leader founds it, the others are accepted; each request that its sender may not
/// make is answered in a way the client lives with.
class ServerGuildRights : public Test {
protected:
    ServerGuildRights()
    {
        // All five log in, but only four join. The ids are kept because requests name players by
        // id, and everyone gets copper, the outsider included, as he founds guilds in the tests
        // too.
        for (auto& [client, account] :
             {std::pair{&leader, "master"}, std::pair{&vice, "masterwu"}, std::pair{&elite, "masterzhao"},
              std::pair{&plain, "masterqian"}, std::pair{&outsider, "mastersun"}}) {
            EXPECT_TRUE(client->logIn(account));
            ids[client] = static_cast<int>(client->last<msg::CharacterInfo>()->userId);
            server.withPlayer(account, [](demo::Session& session) { session.player.user.copper = 100'000; });
        }
        gangId = leader.ask<msg::FoundGuildReply>(msg::FoundGuild{"ab"})->info.gangId;
        // The order counts: plain is accepted last, and a test below relies on the members before
        // him having been told of it.
        for (BareClient* member : {&vice, &elite, &plain}) {
            member->send(msg::AskToJoin{gangId});
            EXPECT_EQ(leader.ask<msg::NewMember>(msg::AcceptMember{ids[member]})->result, msg::kSuccess);
        }
        EXPECT_EQ(leader.ask<msg::PromoteReply>(msg::Promote{ids[&elite]})->occupation, Office::Elite);
        // Each promotion is one step. From Member, elite needs one, and vice needs two: to Elite
        // here and to ViceLeader with the next request.
        leader.send(msg::Promote{ids[&vice]});
        EXPECT_EQ(leader.ask<msg::PromoteReply>(msg::Promote{ids[&vice]})->occupation, Office::ViceLeader);
    }
    ~ServerGuildRights() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }

    // Lists the offices as the leader's client is told them, always in the order leader, vice,
    // elite, plain. The places follow the clients' names and not their present rank, and somebody
    // who is no longer a member shows as None. The leader must still be in the guild.
    std::vector<Office> offices()
    {
        std::vector<Office> found;
        for (BareClient* member : {&leader, &vice, &elite, &plain}) {
            const auto info = leader.ask<msg::MyGuild>(msg::AskMyGuild{})->info;
            const auto entry = std::ranges::find(info.members, ids[member], &msg::GangPersonInfo::playerId);
            found.push_back(entry == info.members.end() ? Office::None : entry->occupation);
        }
        return found;
    }

    LogCapture m_log;
    TempDir m_state;
    // Declared after m_state, whose path it needs, and before the clients, which are built on it.
    // Members are destroyed in reverse, so the clients go before the server.
    demo::DemoServer server{{.packFolder = demoPackFolder(),
                             .stateFolder = m_state.path(),
                             .clock = [] { return 1'700'020'800; },
                             .seed = 1,
                             .log = [](std::string_view complaint) { ADD_FAILURE() << complaint; }}};
    BareClient leader{server}, vice{server}, elite{server}, plain{server}, outsider{server};
    // Keyed by the client's address, which is stable as the clients are members of the fixture.
    std::map<BareClient*, int> ids;
    int gangId = 0;
};

TEST_F(ServerGuildRights, FoundingAndJoiningAreForThoseWithoutAGuildAndANameIsFreeAndShort)
{
    // A refused founding is answered with MyGuild and kNoGuild instead of a FoundGuildReply. The
    // name was taken by the fixture.
    EXPECT_EQ(outsider.ask<msg::MyGuild>(msg::FoundGuild{"ab"})->result, msg::kNoGuild) << "taken";
    EXPECT_EQ(outsider.ask<msg::MyGuild>(msg::FoundGuild{""})->result, msg::kNoGuild) << "empty";
    // Seven characters are too many and the six at the end of the test are not. The limit goes by
    // characters: in UTF-8 those six already take 18 bytes.
    EXPECT_EQ(outsider.ask<msg::MyGuild>(msg::FoundGuild{"七个字的名字呀"})->result, msg::kNoGuild) << "seven";
    // A member who tries to found or join gets his present guild back with success, and the new
    // name is not used.
    const auto mine = plain.ask<msg::MyGuild>(msg::FoundGuild{"cd"});
    ASSERT_TRUE(mine);
    EXPECT_EQ(std::tuple(mine->result, mine->info.gangId), std::tuple(msg::kSuccess, gangId)) << "one at a time";
    EXPECT_EQ(plain.ask<msg::MyGuild>(msg::AskToJoin{gangId})->info.gangId, gangId);
    // Has to come last, since from here on the outsider has a guild and the refusals above would
    // no longer be about the name.
    EXPECT_EQ(outsider.ask<msg::FoundGuildReply>(msg::FoundGuild{"六个字的名字"})->result, msg::kSuccess);
}

TEST_F(ServerGuildRights, RequestsToJoinAreAnsweredByMembersWithAnOfficeAndDropWhenTheyCannotBeMet)
{
    // Accepting the last of them told the members before, and not the new member.
    EXPECT_EQ(vice.last<msg::NewMember>()->playerId, ids[&plain]);
    EXPECT_FALSE(plain.last<msg::NewMember>());

    // Told of new requests once their list has been asked for since the login.
    EXPECT_THAT(plain.ask<msg::JoinRequests>(msg::AskJoinRequests{})->requests, IsEmpty());
    outsider.send(msg::AskToJoin{gangId});
    EXPECT_THAT(plain.last<msg::NewJoinRequests>()->requests,
                ElementsAre(AllOf(Field(&msg::GangJoinRequest::playerId, ids[&outsider]),
                                  Field(&msg::GangJoinRequest::value, Gt(0)))))
        << "every member sees it, with the asker's fight number";
    EXPECT_FALSE(vice.last<msg::NewJoinRequests>()) << "it has not listed them";
    // A plain member sees no buttons for them: an answer is refused, and not taken for done.
    const auto unanswered = plain.ask<msg::RefuseMemberReply>(msg::AcceptMember{ids[&outsider]});
    ASSERT_TRUE(unanswered);
    EXPECT_EQ(unanswered->result, demo::kNotAllowed);
    EXPECT_FALSE(plain.last<msg::NewMember>());
    EXPECT_EQ(plain.ask<msg::RefuseMemberReply>(msg::RefuseMember{ids[&outsider]})->result, demo::kNotAllowed);
    EXPECT_THAT(leader.ask<msg::JoinRequests>(msg::AskJoinRequests{})->requests, SizeIs(1))
        << "a plain member's answer leaves it";

    // Founding a guild of one's own meanwhile: the request can no longer be met, and leaves every list.
    EXPECT_EQ(outsider.ask<msg::FoundGuildReply>(msg::FoundGuild{"cd"})->result, msg::kSuccess);
    // elite holds an office, so this acceptance gets past the check that stopped plain. It fails
    // only because the outsider has a guild by now, and the reply then stands for the request's
    // removal, which the leader is told as well.
    const auto dropped = elite.ask<msg::RefuseMemberReply>(msg::AcceptMember{ids[&outsider]});
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->playerId, ids[&outsider]);
    EXPECT_EQ(leader.last<msg::RefuseMemberReply>()->playerId, ids[&outsider]);
    leader.send(msg::AskJoinRequests{});
    EXPECT_THAT(leader.last<msg::JoinRequests>()->requests, IsEmpty());
}

TEST_F(ServerGuildRights, OnlyTheLeaderAppointsWithinTheCapsAndAnExpulsionNeedsAHigherOffice)
{
    EXPECT_THAT(offices(), ElementsAre(Office::Leader, Office::ViceLeader, Office::Elite, Office::Member));
    // Turned down: the office as it is.
    for (BareClient* appointer : {&vice, &elite, &plain}) {
        // The reply looks like a promotion that went through. Only the unchanged office shows the
        // refusal, so comparing the result alone would prove nothing.
        const auto kept = appointer->ask<msg::PromoteReply>(msg::Promote{ids[&plain]});
        ASSERT_TRUE(kept);
        EXPECT_EQ(std::tuple(kept->result, kept->occupation), std::tuple(msg::kSuccess, Office::Member));
    }
    EXPECT_EQ(leader.ask<msg::PromoteReply>(msg::Promote{ids[&vice]})->occupation, Office::ViceLeader) << "the top";
    EXPECT_EQ(leader.ask<msg::PromoteReply>(msg::Demote{ids[&plain]})->occupation, Office::Member) << "the bottom";
    EXPECT_EQ(leader.ask<msg::PromoteReply>(msg::Promote{ids[&leader]})->occupation, Office::Leader) << "oneself";
    // vice outranks elite, and still the expulsion is refused. The answer is a PromoteReply with
    // the target's present office, where a successful one brings an ExpelReply.
    EXPECT_EQ(vice.ask<msg::PromoteReply>(msg::Expel{ids[&elite]})->occupation, Office::Elite);
    EXPECT_EQ(elite.ask<msg::PromoteReply>(msg::Expel{ids[&plain]})->occupation, Office::Member);
    EXPECT_THAT(offices(), ElementsAre(Office::Leader, Office::ViceLeader, Office::Elite, Office::Member));

    // A second vice leader is allowed, a third is not.
    EXPECT_EQ(leader.ask<msg::PromoteReply>(msg::Promote{ids[&elite]})->occupation, Office::ViceLeader);
    // plain rises to Elite, which the leader's next promotion cannot better while vice and elite
    // fill both places of vice leader.
    leader.send(msg::Promote{ids[&plain]});
    EXPECT_EQ(plain.last<msg::GuildChanged>()->members.front().occupation, Office::Elite) << "the member is told";
    EXPECT_EQ(leader.ask<msg::PromoteReply>(msg::Promote{ids[&plain]})->occupation, Office::Elite);
    // A demotion that takes effect is answered with a DemoteReply, unlike the one at the bottom
    // above.
    EXPECT_EQ(leader.ask<msg::DemoteReply>(msg::Demote{ids[&elite]})->occupation, Office::Elite);

    // A vice leader expels plain members only; the leader anybody; a member who is gone is gone.
    leader.send(msg::Demote{ids[&plain]});
    EXPECT_EQ(vice.ask<msg::ExpelReply>(msg::Expel{ids[&plain]})->playerId, ids[&plain]);
    EXPECT_THAT(plain.last<msg::MembersLeft>()->playerIds, ElementsAre(ids[&plain]));
    EXPECT_EQ(leader.ask<msg::ExpelReply>(msg::Expel{ids[&vice]})->playerId, ids[&vice]);
    // Repeating the expulsion succeeds again, and even a promotion of the expelled member is
    // answered with an ExpelReply that names him, so a client with an old list can drop the entry.
    EXPECT_EQ(leader.ask<msg::ExpelReply>(msg::Expel{ids[&vice]})->result, msg::kSuccess);
    EXPECT_EQ(leader.ask<msg::ExpelReply>(msg::Promote{ids[&vice]})->playerId, ids[&vice]);
    // Elite is back after one step up and one down; vice and plain are gone.
    EXPECT_THAT(offices(), ElementsAre(Office::Leader, Office::None, Office::Elite, Office::None));
}

TEST_F(ServerGuildRights, WithoutAGuildEveryGuildRequestIsToldSoAndLeavingIsDoneAlready)
{
    // Wrapping each message in an Envelope gives the different request types one common type for
    // the list. The target id 1 is never looked up in ids, as the answer depends on the sender
    // having no guild.
    for (const demo::Envelope& request :
         {demo::Envelope{msg::AskStove{}}, demo::Envelope{msg::TakePill{}}, demo::Envelope{msg::TakeBlasterPosition{}},
          demo::Envelope{msg::AddFirewood{}}, demo::Envelope{msg::GuildSignIn{}}, demo::Envelope{msg::Promote{1}},
          demo::Envelope{msg::Demote{1}}, demo::Envelope{msg::Expel{1}}, demo::Envelope{msg::AcceptMember{1}},
          demo::Envelope{msg::RefuseMember{1}}}) {
        const auto answer = outsider.ask<msg::MyGuild>(request);
        ASSERT_TRUE(answer) << request.id.sub;
        EXPECT_EQ(answer->result, msg::kNoGuild) << request.id.sub;
    }
    // Leaving and listing are the exceptions: the first counts as done, and the second gives an
    // empty list followed by its closing message.
    EXPECT_EQ(outsider.ask<msg::LeaveGuildReply>(msg::LeaveGuild{})->result, msg::kSuccess);
    EXPECT_THAT(outsider.ask<msg::JoinRequests>(msg::AskJoinRequests{})->requests, IsEmpty());
    EXPECT_TRUE(outsider.last<msg::JoinRequestsFinish>());
}

TEST_F(ServerGuildRights, AStoveRequestThatCannotBeMetGetsTheStoveAsItIs)
{
    ASSERT_EQ(plain.ask<msg::BlastReply>(msg::TakeBlasterPosition{})->result, msg::kSuccess);
    // The second attempt reports the position that plain already holds, 0, with plain as its
    // taker.
    const auto again = plain.ask<msg::BlastReply>(msg::TakeBlasterPosition{});
    EXPECT_EQ(std::tuple(again->result, again->position, again->taker.playerId),
              std::tuple(msg::kPositionTaken, 0, ids[&plain]));
    // The stove has brewed nothing yet; the log holds the leader's firewood.
    ASSERT_EQ(leader.ask<msg::AddFirewoodReply>(msg::AddFirewood{})->result, msg::kSuccess);
    ASSERT_THAT(plain.ask<msg::StoveLog>(msg::AskStoveLog{})->notices, SizeIs(1));
    // With no pill to take, the reply is the stove itself, still with plain at position 0.
    const auto stove = plain.ask<msg::Stove>(msg::TakePill{});
    ASSERT_TRUE(stove);
    EXPECT_EQ(stove->positions[0].playerId, ids[&plain]);
    // The client then asks for the log again, and adds what comes to what it holds: nothing comes twice.
    EXPECT_THAT(plain.ask<msg::StoveLog>(msg::AskStoveLog{})->notices, IsEmpty());
}

} // namespace
} // namespace wuxia::test
