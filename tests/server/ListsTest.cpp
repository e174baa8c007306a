/*
 * Builds a world with more of everything than one packet carries, then asks the demo server for
 * each list that such a world lengthens and checks how it was sent. A separate table test first
 * compares the messages with lists that the server sends with the rows of demo::listMessages().
 * The ServerLists constructor fills the world mostly through real requests and counts what the
 * server accepted. The large test turns each reply into an Answer and judges it against those
 * counts by the ListFit of its row. The last test pushes one oversized message and expects a
 * failed check and a closed link.
 */
#include "demo/server/Lists.h"

#include "demo/server/Handlers.h"
#include "demo/server/Realm.h"
#include "demo/server/Session.h"
#include "protocol/ClientCrypt.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Boss.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/Rewards.h"
#include "tests/server/BareClient.h"
#include "tests/server/ShippedWorld.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;

/// Twelve in the afternoon and a minute, when the demo's first boss of the day may be attacked.
constexpr std::int64_t kBossTime = 1'700'020'800 + 3600 + 60;
constexpr std::int64_t kADay = 24 * 3600;
/// More players than one packet's worth of anything that lists them.
constexpr int kCrowd = 150;

/// A name of six characters, as long as a role's or a guild's may be, and the player's own.
std::string longName(std::string_view first, int number)
{
    static constexpr std::array<std::string_view, 10> kDigits{"零", "一", "二", "三", "四",
                                                              "五", "六", "七", "八", "九"};
    std::string name(first);
    // Five places, padded with zeros: 149 after 侠 gives 侠零零一四九, which is six characters and 18
    // bytes of UTF-8. Numbers below 100'000 give distinct names, so no two of the crowd clash.
    for (int place = 10'000; place > 0; place /= 10)
        name += kDigits[static_cast<std::size_t>(number / place % 10)];
    return name;
}

// The master prefix gives each account a veteran's start, as LoginTest sees with master1, so the
// crowd need not be brought past the newcomer's stage.
std::string crowdAccount(int number)
{
    return fmt::format("mastercrowd{}", number);
}

/// How the answers with a list came: their messages, the records of the list in them, how many the world holds, and
/// the bytes of their bodies.
struct Answer {
    std::size_t messages = 0;
    std::size_t records = 0;
    // What the records are compared with. Where a list shows only so many of the world's records,
    // the case puts the number it expects here, such as 10 for a flower board.
    std::size_t inWorld = 0;
    // Filled only by seen(); the two cases on li's guild count for themselves and leave it 0.
    std::size_t bytes = 0;
};

std::string nameOf(MessageId id)
{
    return fmt::format("{}/{}", id.main, id.sub);
}

TEST(ServerListTable, EveryMessageWithAListThatTheServerSendsHasARowAndEveryRowSuchAMessage)
{
    demo::Handlers handlers;
    demo::serveAllFeatures(handlers);
    const std::vector<MessageId> requests = handlers.requests();
    // Both sets are ordered as text, so 254/10 comes before 254/7. That is no numeric order, but
    // set_difference needs only that its two inputs are sorted alike.
    std::set<std::string> sent, rows, twice;
    // A message that some handler takes as a request comes from the client, so its list is none of
    // the server's and needs no row.
    for (const MessageId id : demo::messagesWithLists())
        if (std::ranges::find(requests, id) == requests.end())
            sent.insert(nameOf(id));
    // insert() reports false for an id already there. A message has one row even if it holds
    // several lists, as 245/1051 does with its reports and opponents.
    for (const demo::ListMessage& row : demo::listMessages())
        if (!rows.insert(nameOf(row.id)).second)
            twice.insert(nameOf(row.id));
    std::vector<std::string> withoutRow, withoutMessage;
    std::ranges::set_difference(sent, rows, std::back_inserter(withoutRow));
    std::ranges::set_difference(rows, sent, std::back_inserter(withoutMessage));
    EXPECT_THAT(withoutRow, IsEmpty()) << "messages with a list that the table of lists lacks";
    EXPECT_THAT(withoutMessage, IsEmpty()) << "rows for which no message with a list is sent";
    EXPECT_THAT(twice, IsEmpty());
    // Two empty sets would agree as well, so the comparisons above mean something only with a
    // floor under the count.
    EXPECT_GT(sent.size(), 50u) << "too few to have been found as the program started";
}

/// The demo server as it ships, over a world of far more guilds, requests, friends, mails, flowers, fights and lines
/// than one packet carries, which li ("master") and wu ("masterwu") look at.
class ServerLists : public Test {
public:
    ServerLists();
    // Runs after the test's body but before the members are destroyed, so it covers failed checks
    // from the constructor and the test, not those of the server's own shutdown.
    ~ServerLists() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }

    /// Runs a request as the player of an account, who need not be online: what it answers goes nowhere.
    template <msg::Message Request>
    void actAs(const std::string& account, const Request& request)
    {
        // The request is encoded and given to the handler's route as bytes, so it goes through the
        // handler as a client's would, without a connection for each of the crowd.
        server.withPlayer(account, [&](demo::Session& session) {
            const demo::Handlers::Route* route = session.realm().handlers().route(Request::kId);
            // ASSERT_TRUE returns from the lambda only, not from the test, which is enough to keep
            // a null route from being used below.
            ASSERT_TRUE(route);
            EXPECT_TRUE(route->handle(session, msg::encode(request)));
            session.realm().finishWork();
        });
    }
    // A false from withPlayer fails the test but does not end it, so callers go on with whatever
    // their callback left behind.
    void onPlayer(const std::string& account, const std::function<void(demo::Session&)>& use)
    {
        EXPECT_TRUE(server.withPlayer(account, use));
    }
    int idOf(const std::string& account)
    {
        // Stays 0 if the callback does not run.
        int id = 0;
        onPlayer(account, [&](demo::Session& session) { id = session.player.id(); });
        return id;
    }

    /// The messages of one kind in li's inbox, and the records of their list.
    template <msg::Message M, class Record>
    Answer seen(BareClient& client, std::vector<Record> M::*list, std::size_t inWorld, const auto&... fact)
    {
        // Counts what lies in the client's inbox and sends nothing, so the caller has to ask
        // first. A fact is something outside the message that is needed to read it, as
        // VipTableRows is for VipPresents in LoginTest; no list here needs one.
        Answer answer{.inWorld = inWorld};
        for (const M& message : client.all<M>(fact...)) {
            ++answer.messages;
            answer.records += (message.*list).size();
            // The inbox gives back decoded messages, so the size of a body is found by encoding it
            // again.
            answer.bytes += msg::encode(message, fact...).size();
        }
        return answer;
    }

    // Declared before the server, so it exists while the server starts and outlives it.
    LogCapture m_log;
    // Has to precede the server, whose clock reads it. It starts twenty days early: the twelve
    // daily advances in the constructor leave eight days to go, so the later setTime(kBossTime)
    // still moves time forwards.
    std::atomic<std::int64_t> m_now = kBossTime - 20 * kADay;
    // Nothing is saved, which would take longer than all else.
    demo::DemoServer server{{.packFolder = demoPackFolder(),
                             .clock = [this] { return m_now.load(); },
                             .seed = 1,
                             .log = [](std::string_view complaint) { ADD_FAILURE() << complaint; }}};
    // Both clients are declared after the server they are built on, and so are destroyed before
    // it.
    BareClient li{server};
    BareClient wu{server};
    int liId = 0;
    int gangId = 0;
    // Player ids in the order of the accounts: crowd[n] belongs to crowdAccount(n). The flower
    // gifts and the split into members and founders rely on this.
    std::vector<int> crowd;
    /// Of the crowd: the first are li's guild's members, the rest lead guilds of their own.
    std::size_t members = 0;
    // Counts only those of the crowd whom li accepted. li also has the veteran's companion, so
    // friend lists are compared with liFriends + 1.
    std::size_t liFriends = 0;
    std::size_t guilds = 0;
    std::size_t mails = 300;
};

// The order matters. The arena fights need days to pass before the boss's time, requests to join
// need gangId, flowers need the whole crowd, and only those whom li's guild did not take can found
// guilds afterwards.
ServerLists::ServerLists()
{
    EXPECT_TRUE(li.logIn("master"));
    EXPECT_TRUE(wu.logIn("masterwu"));
    liId = idOf("master");
    for (const char* account : {"master", "masterwu"})
        onPlayer(account, [](demo::Session& session) { session.player.user.copper = 10'000'000; });
    gangId = li.ask<msg::FoundGuildReply>(msg::FoundGuild{longName("青", 0)})->info.gangId;
    // Twelve arena fights of li's, a day apart, for more reports than the arena shows.
    for (int fight = 0; fight < 12; ++fight) {
        server.advanceTime(std::chrono::hours(24));
        // The opponent is looked up afresh for each fight, and the same id then goes into the
        // attack and into the result that reports it.
        const int opponent = li.ask<msg::ArenaInfo>(msg::GetArenaInfo{})->opponents.front().userId;
        li.send(msg::AttackArena{.opponentId = opponent});
        EXPECT_EQ(
            li.ask<msg::ArenaVerdict>(msg::ArenaFightResult{.won = true, .fight = {.outcome = {3, opponent}}})->result,
            msg::kSuccess);
    }
    server.setTime(kBossTime);

    for (int number = 0; number < kCrowd; ++number) {
        const std::string account = crowdAccount(number);
        server.createAccount(account);
        // Written straight into the player's state, ahead of the requests below that draw on the
        // money and on the flower and lottery counters.
        onPlayer(account, [&](demo::Session& session) {
            session.player.user.name = longName("侠", number);
            session.player.user.copper = 10'000'000;
            session.player.user.ingots = 100'000;
            session.player.user.flowerLockTime = 0;
            session.player.signIn.lotteryCount = 0;
            crowd.push_back(session.player.id());
        });
        // Each of the 150 leaves a request to join, a friend request, a chat line and a lottery
        // draw. The lists are expected to show far fewer of some of them: 20 chat lines and 10
        // lottery notices.
        actAs(account, msg::AskToJoin{gangId});
        actAs(account, msg::AddFriendById{liId});
        actAs(account, msg::SendChatLine{msg::ChatLine::kWorld, longName("话", number)});
        actAs(account, msg::DrawLottery{});
        actAs(account, msg::GetArenaInfo{});
        // Forty attackers, since the boss's ranking is expected to stop at 30.
        if (number < 40) {
            onPlayer(account, [](demo::Session& session) {
                for (auto& [id, hero] : session.player.heroes)
                    hero.level = 1;
            });
            actAs(account, msg::AttackBoss{});
        }
    }
    // A ring: each player gives one flower to the next, and number 149 gives to (149 + 1) % 150 =
    // 0. It needs its own loop, because player 0 needs the id of player 1, who did not exist yet
    // in the loop above.
    for (int number = 0; number < kCrowd; ++number)
        actAs(crowdAccount(number), msg::GiveFlowers{crowd[static_cast<std::size_t>((number + 1) % kCrowd)], 1});

    // The guild takes members until it is full; the others found guilds of their own, which wu asks to join.
    for (const int id : crowd) {
        // No NewMember in reply means that the guild is full. The crowd is accepted in order, so
        // players 0 to members - 1 are in and the rest are free.
        if (li.ask<msg::NewMember>(msg::AcceptMember{id}))
            ++members;
        else
            break;
    }
    for (int number = static_cast<int>(members); number < kCrowd; ++number)
        actAs(crowdAccount(number), msg::FoundGuild{longName("帮", number)});
    // li's guild and one for each player left out of it: with 30 members, 1 + 150 - 30 = 121.
    guilds = 1 + crowd.size() - members;
    // Takes guild ids to run from 1 without a gap, li's own guild included, so wu's requests reach
    // all of them.
    for (std::size_t guild = 1; guild <= guilds; ++guild)
        wu.send(msg::AskToJoin{static_cast<int>(guild)});
    // Three logs a member: 30 members would leave 90 notices, of which the stove's log is expected
    // to show 30.
    for (std::size_t member = 0; member < members; ++member)
        for (int log = 0; log < 3; ++log)
            actAs(crowdAccount(static_cast<int>(member)), msg::AddFirewood{});

    // li befriends as many as the list allows.
    li.forget();
    // Unlike the guild's loop this one goes on after a refusal, so li tries everybody. Those
    // refused keep their requests, which the login case counts.
    for (const int id : crowd)
        if (li.ask<msg::AcceptFriendReply>(msg::AcceptFriend{id})->result == msg::kSuccess)
            ++liFriends;
    // The mails are put straight into li's state, under their own ids from 1. Titles and texts
    // alone come to 300 * 36 = 10'800 bytes of UTF-8.
    onPlayer("master", [&](demo::Session& session) {
        for (int id = 1; id <= static_cast<int>(mails); ++id)
            session.player.mails[id] = {
                .id = id, .kind = 1, .time = m_now, .title = longName("信", id), .text = longName("文", id)};
    });
}

// The id finds the row whose fit judges the answer, and what only names the case in a failure. ask
// sends the request, may check details of its own and returns the counts; it is given the fixture
// because the lambdas capture nothing.
struct ListedAnswer {
    MessageId id;
    const char* what;
    std::function<Answer(ServerLists&)> ask;
};

TEST_F(ServerLists, EveryAnswerWithAListOfTheWorldComesWholeSpreadOrHeldToOnePacketAndNoneIsDropped)
{
    // More than 100 guilds from a crowd of 150 means at most 50 members. If the world did not grow
    // like this, the counts below would prove little, so the test ends here.
    ASSERT_GT(members, 1u);
    ASSERT_GT(guilds, 100u);
    const std::vector<ListedAnswer> answers{
        {{254, 10},
         "the guilds, which wu has asked to join",
         [](ServerLists& world) {
             const auto list = world.wu.ask<msg::GuildList>(msg::AskGuildList{});
             EXPECT_TRUE(list);
             // An empty Answer keeps the code below from reading a missing list, and still fails
             // the check by fit, since each fit wants at least one message.
             if (!list)
                 return Answer{};
             std::vector<int> ids;
             for (const msg::GuildListRow& row : list->guilds)
                 ids.push_back(row.gangId);
             // The ids must also stand in the order of the rows. A further guild would therefore
             // lengthen both lists, which is why the size check below adds 36 + 4 bytes and the
             // founder's case only 36.
             EXPECT_THAT(list->requested, ContainerEq(ids)) << "asked to join each guild listed, and no other";
             EXPECT_TRUE(std::ranges::is_sorted(list->guilds, {}, &msg::GuildListRow::rank));
             // No further guild would have fitted.
             EXPECT_GT(msg::encode(*list).size() + 36 + 4, kMaxPacketBody);
             return world.seen(world.wu, &msg::GuildList::guilds, world.guilds);
         }},
        {{254, 10},
         "the guilds, as the founder of the youngest sees them, with that one last",
         [](ServerLists& world) {
             // The last of the crowd founded a guild last. That guild must be listed although the
             // list is cut short, and at the end, so that the order by rank still holds.
             BareClient founder{world.server};
             EXPECT_TRUE(founder.logIn(crowdAccount(kCrowd - 1)));
             const auto mine = founder.ask<msg::MyGuild>(msg::AskMyGuild{});
             const auto list = founder.ask<msg::GuildList>(msg::AskGuildList{});
             EXPECT_TRUE(mine && list);
             if (!mine || !list || list->guilds.empty())
                 return Answer{};
             EXPECT_EQ(list->guilds.back().gangId, mine->info.gangId);
             EXPECT_TRUE(std::ranges::is_sorted(list->guilds, {}, &msg::GuildListRow::rank));
             EXPECT_GT(msg::encode(*list).size() + 36, kMaxPacketBody);
             return world.seen(founder, &msg::GuildList::guilds, world.guilds);
         }},
        {{254, 36},
         "the requests to join, between 254/35 and 254/37",
         [](ServerLists& world) {
             // With 30 members, 120 requests are expected: 150 sent, less 30 who joined and one
             // refused, plus wu's.
             world.li.send(msg::AskJoinRequests{});
             const std::vector<std::string> ids = world.li.ids();
             EXPECT_THAT(ids, Contains("254/36"));
             // Nothing but 254/36 may stand between the opening 254/35 and the closing 254/37, so
             // the parts arrive as one unbroken run.
             const auto first = std::ranges::find(ids, "254/36"), last = std::ranges::find(ids, "254/37");
             EXPECT_TRUE(std::ranges::find(ids, "254/35") < first && std::ranges::find(ids, "254/37") == last &&
                         std::all_of(first, last, [](const std::string& id) { return id == "254/36"; }));
             // The members' requests went with their joining, and one with the guild full; wu's is there too.
             return world.seen(world.li, &msg::JoinRequests::requests, world.crowd.size() - world.members);
         }},
        {{254, 7},
         "the stove's log, between 254/6 and 254/8",
         [](ServerLists& world) {
             world.li.ask<msg::StoveLogStart>(msg::AskStoveLog{});
             EXPECT_TRUE(world.li.last<msg::StoveLogFinish>());
             return world.seen(world.li, &msg::StoveLog::notices, 30);
         }},
        {{254, 2},
         "li's guild, full",
         [](ServerLists& world) {
             world.li.ask<msg::MyGuild>(msg::AskMyGuild{});
             // One more than members, for li, who founded the guild. The list lies inside info,
             // where the pointer to member that seen() takes cannot reach, so it is counted here.
             Answer answer{.inWorld = world.members + 1};
             for (const msg::MyGuild& guild : world.li.all<msg::MyGuild>())
                 answer = {answer.messages + 1, guild.info.members.size(), answer.inWorld};
             return answer;
         }},
        {{254, 12},
         "li's guild as wu looks at it",
         [](ServerLists& world) {
             world.wu.ask<msg::GuildLook>(msg::LookAtGuild{world.gangId});
             Answer answer{.inWorld = world.members + 1};
             for (const msg::GuildLook& guild : world.wu.all<msg::GuildLook>())
                 answer = {answer.messages + 1, guild.info.members.size(), answer.inWorld};
             return answer;
         }},
        {{237, 10},
         "the recommended players",
         [](ServerLists& world) {
             world.wu.ask<msg::RecommendedPlayers>(msg::AskRecommendedPlayers{});
             return world.seen(world.wu, &msg::RecommendedPlayers::players, 4);
         }},
        {{237, 21},
         "the day's flower board",
         [](ServerLists& world) {
             world.li.ask<msg::DayFlowerBoard>(msg::AskDayFlowerBoard{});
             return world.seen(world.li, &msg::DayFlowerBoard::rows, 10);
         }},
        {{237, 23},
         "the week's flower board",
         [](ServerLists& world) {
             world.li.ask<msg::WeekFlowerBoard>(msg::AskWeekFlowerBoard{});
             return world.seen(world.li, &msg::WeekFlowerBoard::rows, 10);
         }},
        {{237, 29},
         "li's friends' flowers",
         [](ServerLists& world) {
             world.li.ask<msg::FriendsFlowers>(msg::AskFriendsFlowers{});
             // The veteran's companion, and the crowd that the list took.
             return world.seen(world.li, &msg::FriendsFlowers::friends, world.liFriends + 1);
         }},
        {{245, 1051},
         "li's arena: the reports",
         [](ServerLists& world) {
             // Twelve fights were fought and ten reports are expected. The next case asks for the
             // same message again to count its other list, and both are judged by the one row of
             // 245/1051.
             world.li.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
             return world.seen(world.li, &msg::ArenaInfo::reports, 10);
         }},
        {{245, 1051},
         "li's arena: the opponents",
         [](ServerLists& world) {
             world.li.ask<msg::ArenaInfo>(msg::GetArenaInfo{});
             return world.seen(world.li, &msg::ArenaInfo::opponents, 5);
         }},
        {{245, 1064},
         "the arena's best",
         [](ServerLists& world) {
             world.li.ask<msg::ArenaTopPlayers>(msg::GetArenaTopPlayers{});
             return world.seen(world.li, &msg::ArenaTopPlayers::players, 10);
         }},
        {{249, 1051},
         "the boss's ranking",
         [](ServerLists& world) {
             world.li.ask<msg::EnterBossReply>(msg::EnterBoss{});
             return world.seen(world.li, &msg::EnterBossReply::ranking, 30);
         }},
        {{262, 9},
         "the lottery's notices",
         [](ServerLists& world) {
             world.li.ask<msg::SignInNotices>(msg::GetSignInNotices{});
             return world.seen(world.li, &msg::SignInNotices::notices, 10);
         }},
        // Last, since it takes li's place.
        {{240, 1},
         "the login stream: li's mails",
         [](ServerLists& world) {
             BareClient again{world.server};
             EXPECT_TRUE(again.logIn("master"));
             EXPECT_TRUE(again.last<msg::CharacterInfoFinish>());
             EXPECT_THAT(again.all<msg::Friendship>(), SizeIs(world.liFriends + 1));
             // All of the crowd asked li, so whoever was not accepted is still asking: 50 friends
             // would leave 100 requests.
             EXPECT_THAT(again.all<msg::FriendRequest>(), SizeIs(world.crowd.size() - world.liFriends));
             EXPECT_THAT(again.all<msg::RecentChatLine>(), SizeIs(20));
             return world.seen(again, &msg::MailChanges::mails, world.mails);
         }},
    };
    // Each row of a list that the world lengthens has its answers here.
    for (const demo::ListMessage& row : demo::listMessages()) {
        // Rows of these two fits need no case. If a case is listed for one all the same, the
        // default branch of the switch below fails it.
        if (row.fit == demo::ListFit::Bounded || row.fit == demo::ListFit::InParts)
            continue;
        SCOPED_TRACE(fmt::format("{}, {}", nameOf(row.id), row.what));
        EXPECT_TRUE(std::ranges::any_of(answers, [&](const ListedAnswer& listed) { return listed.id == row.id; }))
            << "no answer fills it";
    }
    for (const ListedAnswer& listed : answers) {
        SCOPED_TRACE(fmt::format("{}, {}", nameOf(listed.id), listed.what));
        // Looks the row up by id alone, so cases that share an id share its fit.
        const auto row = std::ranges::find(demo::listMessages(), listed.id, &demo::ListMessage::id);
        ASSERT_NE(row, demo::listMessages().end());
        const Answer answer = listed.ask(*this);
        switch (row->fit) {
        // One message has to hold exactly the expected number of records.
        case demo::ListFit::Capped:
            EXPECT_EQ(std::tuple(answer.messages, answer.records), std::tuple(1u, answer.inWorld));
            break;
        case demo::ListFit::Spread:
            // All records must arrive, and there may be several messages exactly when their bodies
            // together exceed one packet. Splitting a list that would fit fails just as a single
            // oversized message does.
            EXPECT_EQ(answer.records, answer.inWorld);
            // As few messages as the packets allow.
            EXPECT_EQ(answer.messages > 1, answer.bytes > kMaxPacketBody) << answer.bytes << " bytes";
            EXPECT_GE(answer.messages, 1u);
            break;
        // A single message that holds some of the records but not all. A list that held them all
        // would mean that the world was too small to test the cut.
        case demo::ListFit::Held:
            EXPECT_EQ(answer.messages, 1u);
            EXPECT_THAT(answer.records, AllOf(Gt(0u), Lt(answer.inWorld)));
            break;
        default: ADD_FAILURE() << "a list that the world does not lengthen"; break;
        }
    }
}

class ServerSending : public ShippedWorld {};

TEST_F(ServerSending, AMessageTooLongForAPacketFailsACheckAndClosesTheLinkRatherThanLeaveTheClientWaiting)
{
    ASSERT_TRUE(m_client.logIn("master"));
    // The names alone take 200 * 11 = 2200 bytes, and push() is given the whole list as one
    // message.
    m_server.push(msg::JoinRequests{std::vector<msg::GangJoinRequest>(200, {.nickname = "long enough"})});
    EXPECT_FALSE(m_client.connected());
    // Exactly one failed check, which names the message by its id.
    EXPECT_THAT(m_log.failedChecks(), ElementsAre(HasSubstr("message 254/36 is too long")));
}

} // namespace
} // namespace wuxia::test
