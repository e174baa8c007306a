/*
 * Plays two veteran accounts against the shipped demo server and checks what each sees of the
 * other through chat, mail, flowers, friendship and guilds. A test sends requests through one
 * client, then reads the direct reply with ask or what was pushed to the other client with last
 * and all. Where no request can set up a state, the test edits the player on the server or moves
 * the shared clock. Clients remember what they received, so a test calls forget before it checks
 * that something did not arrive. Logged complaints and failed checks fail the test.
 */
#include "config/LimitTables.h"
#include "config/PlayerTables.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/User.h"
#include "tests/server/BareClient.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <mutex>
#include <set>

namespace wuxia::test {
namespace {

using namespace testing;

/// The demo server as it ships, with two veterans playing.
class ServerSocial : public Test {
protected:
    // The logins use EXPECT because GoogleTest's fatal assertions cannot be used in a constructor.
    ServerSocial()
    {
        EXPECT_TRUE(li.logIn("master"));
        EXPECT_TRUE(wu.logIn("masterwu"));
    }
    // Runs while the server and both clients still exist, since members are destroyed after this
    // body.
    ~ServerSocial() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }

    // Edits or inspects the account "master", which is the one the client `li` plays. The account
    // named "li" is a different one and appears only as a newcomer.
    void onServer(const std::function<void(demo::Session&)>& use) { server.withPlayer("master", use); }

    // The order of these members matters: they are destroyed in reverse, so the clients go before
    // the server, and the server goes before the clock, the state folder and the log that it uses.
    LogCapture m_log;
    TempDir m_state;
    // Atomic because the server's clock callback reads it while the test's thread moves it forward
    // or back.
    std::atomic<std::int64_t> m_now = 1'700'020'800;
    // A complaint from the server is a test failure here, so these tests send only requests that
    // the server answers without complaining, refusals included.
    demo::DemoServer server{{.packFolder = demoPackFolder(),
                             .stateFolder = m_state.path(),
                             .clock = [this] { return m_now.load(); },
                             .seed = 1,
                             .log = [](std::string_view complaint) { ADD_FAILURE() << complaint; }}};
    BareClient li{server};
    BareClient wu{server};
};

// Gives the result code of the reply, or nothing when no reply of that type came. Comparing the
// optional with an expected code then fails as an ordinary expectation instead of dereferencing an
// empty reply.
template <class Reply>
std::optional<int> resultOf(BareClient& client, const demo::Envelope& request)
{
    const auto reply = client.ask<Reply>(request);
    return reply ? std::optional<int>(reply->result) : std::nullopt;
}

// A world line comes back to its sender as well as to the others. A guild line from a player
// without a guild is echoed to the sender alone, and the later login shows that only the world
// line was kept.
TEST_F(ServerSocial, AWorldLineReachesEveryPlayerAndGreetsTheNextLoginWhileAGuildlessPlayersGuildLineStaysHome)
{
    const std::string name = li.last<msg::CharacterInfo>()->name;
    li.send(msg::SendChatLine{msg::ChatLine::kWorld, "hello"});
    const auto heard = wu.last<msg::ChatLine>();
    ASSERT_TRUE(heard);
    EXPECT_EQ(std::tuple(heard->result, heard->channel, heard->content, heard->nickname),
              std::tuple(msg::kSuccess, msg::ChatLine::kWorld, "hello", name));
    ASSERT_TRUE(li.last<msg::ChatLine>());
    EXPECT_EQ(li.last<msg::ChatLine>()->content, "hello");

    // Without this, the world line from above would still be wu's last chat line and the check for
    // silence would fail.
    wu.forget();
    // Ten seconds is the wait between two lines that the server demands; sent at once, the guild
    // line would be refused as muted.
    m_now += 10;
    li.send(msg::SendChatLine{msg::ChatLine::kGuild, "ours"});
    EXPECT_EQ(li.last<msg::ChatLine>()->content, "ours");
    EXPECT_FALSE(wu.last<msg::ChatLine>());

    BareClient late{server};
    ASSERT_TRUE(late.logIn("masterzhao"));
    // Exactly one line is recalled, so the guild line was not stored for newcomers to read.
    const auto recent = late.all<msg::RecentChatLine>();
    ASSERT_THAT(recent, SizeIs(1));
    EXPECT_EQ(std::tuple(recent[0].content, recent[0].nickname), std::tuple("hello", name));
    EXPECT_TRUE(late.last<msg::RecentChatFinish>());
}

// The goods in a reply carry the new total and not the gain: starting from some amount of copper,
// the mail's 50 reports copper + 50 and the bag's 20 then reports copper + 70.
TEST_F(ServerSocial, AMailGivesItsGoodsOnceAndTheTemporaryBagEmpties)
{
    std::int64_t copper = 0;
    onServer([&](demo::Session& session) {
        copper = demo::amountOf(session.player, PureNumType::Copper);
        // Both the mail and the bag are planted directly, replacing whatever the account held, so
        // the empty containers at the end prove that these very entries went away.
        session.player.mails = {{3, {.id = 3, .kind = 1, .attachments = {{GoodsKind::Value, 3, 50}}}}};
        session.player.tempBag = {{GoodsKind::Value, 3, 20}};
    });

    const auto read = li.ask<msg::ReadMailReply>(msg::ReadMail{3});
    ASSERT_TRUE(read);
    ASSERT_EQ(read->result, msg::kSuccess);
    EXPECT_THAT(read->goods.values, ElementsAre(FieldsAre(3, copper + 50)));
    // Reading again is still answered, but with no goods, so the attachment cannot be collected
    // twice.
    const auto again = li.ask<msg::ReadMailReply>(msg::ReadMail{3});
    EXPECT_THAT(again->goods.values, IsEmpty());
    // No mail has the id 4, and an unknown id is refused instead of being ignored.
    EXPECT_EQ(li.ask<msg::ReadMailReply>(msg::ReadMail{4})->result, msg::kMailRefused);

    const auto picked = li.ask<msg::PickTempBagReply>(msg::PickTempBag{});
    ASSERT_TRUE(picked);
    EXPECT_THAT(picked->goods.values, ElementsAre(FieldsAre(3, copper + 70)));

    // The mail stays in the box after its goods are taken; it is this request that removes it.
    EXPECT_EQ(li.ask<msg::DeleteMailReply>(msg::DeleteMail{3})->mailId, 3);
    onServer([](demo::Session& session) {
        EXPECT_THAT(session.player.mails, IsEmpty());
        EXPECT_THAT(session.player.tempBag, IsEmpty());
    });
}

// Equal goods are merged by adding their amounts. Three thank-you items on top of the copper entry
// make two entries, with amounts 20 and 3, where plain appending would make four.
TEST_F(ServerSocial, TheTemporaryBagHoldsOneEntryOfEachKindOfGoodsHoweverOftenItIsFilled)
{
    // The bouquet of 99 thanks the giver with an item, which goes into the temporary bag; it may be given once a day.
    const int wuId = static_cast<int>(wu.last<msg::CharacterInfo>()->userId);
    onServer([](demo::Session& session) {
        session.player.tempBag = {{GoodsKind::Value, 3, 20}};
        session.player.user.ingots = 1000;
    });
    for (int day = 0; day < 3; ++day) {
        // The clock stands still through the loop, so the lock of the previous gift has to be
        // lifted by hand or the second gift would be refused.
        onServer([](demo::Session& session) { session.player.user.flowerLockTime = 0; });
        ASSERT_EQ(li.ask<msg::GiveFlowersReply>(msg::GiveFlowers{wuId, 3})->result, msg::kSuccess);
    }
    const auto bag = li.last<msg::TempBag>();
    ASSERT_TRUE(bag);
    // The item's id is left open, since the test is about the number of entries and their amounts.
    const auto oneOfEach = ElementsAre(FieldsAre(GoodsKind::Value, 3, 20), FieldsAre(GoodsKind::Item, _, 3));
    EXPECT_THAT(bag->goods, oneOfEach);
    // The stored bag is compared as well as the pushed one, so a list that was merged for the
    // message alone would not pass.
    onServer([&](demo::Session& session) { EXPECT_THAT(session.player.tempBag, oneOfEach); });
}

// Follows one friendship from request to deletion. Most steps have two sides: the player who acts
// gets a reply, and the other gets a message without asking, naming the one who acted.
TEST_F(ServerSocial, FriendsAreMadeByNameAndFlowersAndPrivateLinesGoBetweenThem)
{
    const std::string liName = li.last<msg::CharacterInfo>()->name, wuName = wu.last<msg::CharacterInfo>()->name;
    const int liId = static_cast<int>(li.last<msg::CharacterInfo>()->userId);
    const int wuId = static_cast<int>(wu.last<msg::CharacterInfo>()->userId);
    // Taken before the gift, so the price can be checked against the total that the gift reports.
    const std::int64_t copper = li.last<msg::CharacterInfo>()->copper;
    // A name nobody bears has its own result code, different from the refusal for someone who may
    // not be asked.
    EXPECT_EQ(li.ask<msg::AddFriendByNameReply>(msg::AddFriendByName{"nobody"})->result, msg::kNoPlayerNamed);
    EXPECT_EQ(li.ask<msg::AddFriendByNameReply>(msg::AddFriendByName{wuName})->result, msg::kSuccess);
    const auto asked = wu.last<msg::FriendRequest>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(std::tuple(asked->playerId, asked->nickname), std::tuple(liId, liName));

    const auto accepted = wu.ask<msg::AcceptFriendReply>(msg::AcceptFriend{liId});
    ASSERT_TRUE(accepted);
    EXPECT_EQ(std::tuple(accepted->result, accepted->playerId), std::tuple(msg::kSuccess, liId));
    // Accepting makes the friendship on both sides at once, and each client is told the other's
    // nickname.
    EXPECT_EQ(wu.last<msg::Friendship>()->nickname, liName);
    EXPECT_EQ(li.last<msg::Friendship>()->nickname, wuName);

    const auto given = li.ask<msg::GiveFlowersReply>(msg::GiveFlowers{wuId, 1});
    ASSERT_TRUE(given);
    ASSERT_EQ(given->result, msg::kSuccess);
    // The lock must end after the current time, which is still the start time because this test
    // never moves the clock.
    EXPECT_GT(given->lockTime, 1'700'020'800);
    // Flower 1 costs 1000 copper, and the reply reports the copper that is left.
    EXPECT_THAT(given->totals, Contains(FieldsAre(static_cast<int>(PureNumType::Copper), copper - 1000)));
    const auto received = wu.last<msg::FlowersReceived>();
    ASSERT_TRUE(received);
    EXPECT_EQ(std::tuple(received->playerId, received->flowerId), std::tuple(liId, 1));
    EXPECT_EQ(li.ask<msg::GiveFlowersReply>(msg::GiveFlowers{wuId, 1})->result, demo::kNotAllowed) << "one a day";

    const auto board = li.ask<msg::DayFlowerBoard>(msg::AskDayFlowerBoard{});
    ASSERT_TRUE(board);
    EXPECT_THAT(board->rows, ElementsAre(FieldsAre(wuId, wuName, _, 0, 1, _)));
    // The board counts flowers received. li has only given one, so li's own rank is -1 with 0
    // flowers.
    EXPECT_EQ(std::tuple(board->ownRank, board->ownFlowers), std::tuple(-1, 0));
    EXPECT_THAT(li.ask<msg::FriendsFlowers>(msg::AskFriendsFlowers{})->friends, Contains(FieldsAre(wuId, 1, 0, _)));

    const auto line = li.ask<msg::PrivateLine>(msg::SendPrivateLine{wuId, "hi"});
    ASSERT_TRUE(line);
    const auto heard = wu.last<msg::PrivateLine>();
    ASSERT_TRUE(heard);
    // The player id in a private line is the other party as each client sees it: li's copy names
    // wu with sender 1, and wu's copy names li with sender 0.
    EXPECT_EQ(std::tuple(line->playerId, line->sender, heard->playerId, heard->sender, heard->content),
              std::tuple(wuId, 1, liId, 0, "hi"));
    // Both copies share one message id, so they can be recognised as the same line.
    EXPECT_EQ(line->chatMsgId, heard->chatMsgId);

    // One side can end the friendship alone; the other is told who left.
    EXPECT_EQ(wu.ask<msg::DeleteFriendReply>(msg::DeleteFriend{liId})->playerId, liId);
    EXPECT_EQ(li.last<msg::FriendLeft>()->playerId, wuId);
}

// A request to a player who is too low in level succeeds for the sender but is held back. It is
// delivered when the target reaches the level at which friends open, and can be accepted then.
TEST_F(ServerSocial, APlayerBelowTheFriendsLevelSeesTheRecommendedPlayersAndAFriendRequestOnlyOnceItOpens)
{
    const int liId = static_cast<int>(li.last<msg::CharacterInfo>()->userId);
    BareClient newcomer{server};
    ASSERT_TRUE(newcomer.logIn("li"));
    // The account "li" is new and needs a role before it can play, unlike the veterans.
    ASSERT_EQ(resultOf<msg::CreateRoleReply>(newcomer, msg::CreateRole{{true, 1, "新人"}}), msg::kSuccess);
    const auto recommended = newcomer.ask<msg::RecommendedPlayers>(msg::AskRecommendedPlayers{});
    ASSERT_TRUE(recommended);
    EXPECT_EQ(recommended->result, msg::kSuccess);
    EXPECT_THAT(recommended->players, Not(IsEmpty()));

    // Clears what arrived at login, so a request found later can only be the one sent below.
    newcomer.forget();
    EXPECT_EQ(resultOf<msg::AddFriendByNameReply>(li, msg::AddFriendByName{"新人"}), msg::kSuccess);
    EXPECT_FALSE(newcomer.last<msg::FriendRequest>()) << "accepting it would be refused";

    int friendsLevel = 0;
    server.withPlayer("li", [&](demo::Session& session) {
        friendsLevel = session.table<NewOpenLevelConfig>().GetNewOpenLevelConfigData().Friend;
        // Climbs by granting the prestige listed for the next level until the player is exactly
        // one level short. Were friends to open at level 10, the loop would stop at 9.
        while (session.player.user.level < friendsLevel - 1)
            demo::addPrestige(session,
                              session.table<BanneretConfig>().find(session.player.user.level + 1)->LevelPrestige);
    });
    // Checked one level below the threshold, so a request delivered too early is caught.
    EXPECT_FALSE(newcomer.last<msg::FriendRequest>());
    // A grant of 2^30 still fits a 32-bit int and is meant to carry the player over the threshold
    // in one step.
    server.withPlayer("li", [&](demo::Session& session) { demo::addPrestige(session, 1 << 30); });
    const auto asked = newcomer.last<msg::FriendRequest>();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->playerId, liId);
    EXPECT_EQ(newcomer.ask<msg::AcceptFriendReply>(msg::AcceptFriend{asked->playerId})->result, msg::kSuccess);
}

// Walks through a guild's life with li as founder and wu as the one who joins. Several refused
// requests are answered with the guild's present state in a MyGuild message, so the type asked for
// differs between the accepted and the refused attempt.
TEST_F(ServerSocial, AGuildIsFoundedJoinedWorkedAtTheStoveAndLeft)
{
    const int liId = static_cast<int>(li.last<msg::CharacterInfo>()->userId);
    const int wuId = static_cast<int>(wu.last<msg::CharacterInfo>()->userId);
    onServer([](demo::Session& session) { session.player.user.copper = 100'000; });
    EXPECT_EQ(li.ask<msg::MyGuild>(msg::AskMyGuild{})->result, msg::kNoGuild);
    const auto founded = li.ask<msg::FoundGuildReply>(msg::FoundGuild{"ab"});
    ASSERT_TRUE(founded);
    ASSERT_EQ(founded->result, msg::kSuccess);
    // Founding costs half of the 100,000 copper set above; the later sums start from the 50,000
    // left.
    EXPECT_EQ(founded->copper, 50'000);
    const int gangId = founded->info.gangId;
    // A refused founding is answered with MyGuild, which here says that wu still has no guild.
    EXPECT_EQ(wu.ask<msg::MyGuild>(msg::FoundGuild{"ab"})->result, msg::kNoGuild) << "the name is taken";

    li.send(msg::AskJoinRequests{});
    EXPECT_EQ(wu.ask<msg::AskToJoinReply>(msg::AskToJoin{gangId})->gangId, gangId);
    EXPECT_THAT(li.last<msg::NewJoinRequests>()->requests, ElementsAre(Field(&msg::GangJoinRequest::playerId, wuId)));
    // No guild has this id, and the server answers as for one that was dissolved.
    EXPECT_EQ(wu.ask<msg::AskToJoinReply>(msg::AskToJoin{gangId + 1})->result, msg::kGuildDissolved);
    EXPECT_EQ(li.ask<msg::NewMember>(msg::AcceptMember{wuId})->playerId, wuId);
    const auto joined = wu.ask<msg::MyGuild>(msg::AskMyGuild{});
    ASSERT_TRUE(joined);
    EXPECT_THAT(joined->info.members, SizeIs(2));

    const auto signedIn = li.ask<msg::GuildSignInReply>(msg::GuildSignIn{});
    ASSERT_EQ(signedIn->result, msg::kSuccess);
    // The first sign-in of the day raises copper from 50,000 to 50,012 and banggong to 20.
    EXPECT_EQ(std::tuple(signedIn->copper, signedIn->banggong), std::tuple(50'012, 20));
    // The second sign-in gets no GuildSignInReply but the guild's state, which shows that today's
    // is already done.
    EXPECT_TRUE(li.ask<msg::MyGuild>(msg::GuildSignIn{})->signedIn) << "once a day";

    const auto blast = li.ask<msg::BlastReply>(msg::TakeBlasterPosition{});
    ASSERT_EQ(blast->result, msg::kSuccess);
    // Positions count from 0, and one fanning is worth 10 stove experience.
    EXPECT_EQ(std::tuple(blast->position, blast->stoveExp), std::tuple(0, 10));
    const auto seen = wu.last<msg::OtherBlast>();
    ASSERT_TRUE(seen);
    EXPECT_EQ(std::tuple(seen->position, seen->stoveExp), std::tuple(0, 10));
    // This snapshot is taken before wu fans, so position 1 is still free, which a player id of 0
    // expresses.
    const auto stove = wu.ask<msg::Stove>(msg::AskStove{});
    EXPECT_EQ(stove->positions[0].playerId, liId);
    li.send(msg::SendChatLine{msg::ChatLine::kGuild, "ours"});
    // The same kind of line stayed with its sender while the player had no guild; now it reaches
    // the other member.
    EXPECT_EQ(wu.last<msg::ChatLine>()->content, "ours");
    EXPECT_EQ(stove->positions[1].playerId, 0);

    // One fanning a day, whatever the player leaves and joins in between.
    ASSERT_EQ(wu.ask<msg::BlastReply>(msg::TakeBlasterPosition{})->stoveExp, 20);
    // Leaves, applies again and is accepted, to show that membership changes do not reset the
    // daily limit. An ASSERT that fails in here returns from the lambda only, so the test itself
    // goes on.
    const auto rejoin = [&] {
        ASSERT_EQ(wu.ask<msg::LeaveGuildReply>(msg::LeaveGuild{})->result, msg::kSuccess);
        ASSERT_EQ(wu.ask<msg::AskToJoinReply>(msg::AskToJoin{gangId})->gangId, gangId);
        ASSERT_EQ(li.ask<msg::NewMember>(msg::AcceptMember{wuId})->playerId, wuId);
    };
    rejoin();
    // The refusal reports position 0 and li as its taker, and the stove keeps its 20 experience.
    const auto again = wu.ask<msg::BlastReply>(msg::TakeBlasterPosition{});
    EXPECT_EQ(std::tuple(again->result, again->position, again->taker.playerId),
              std::tuple(msg::kPositionTaken, 0, liId));
    EXPECT_EQ(wu.ask<msg::Stove>(msg::AskStove{})->stock.stoveExp, 20);
    // A day later the same steps succeed, taking the stove from 20 to 30.
    m_now += 86'400;
    rejoin();
    EXPECT_EQ(wu.ask<msg::BlastReply>(msg::TakeBlasterPosition{})->stoveExp, 30) << "the next day";

    // The member who stays is told who left, and the one who left has no guild afterwards.
    EXPECT_EQ(wu.ask<msg::LeaveGuildReply>(msg::LeaveGuild{})->result, msg::kSuccess);
    EXPECT_THAT(li.last<msg::MembersLeft>()->playerIds, ElementsAre(wuId));
    EXPECT_EQ(wu.ask<msg::MyGuild>(msg::AskMyGuild{})->result, msg::kNoGuild);
}

// Boards are worked out for the current day and week even for a player who has been offline since
// the flower came. Asking for them must not write the corrected counts into that player's file.
TEST_F(ServerSocial, TheFlowerBoardsHoldTodaysAndThisWeeksFlowersAndAskingForThemWritesNobodysFile)
{
    const int wuId = static_cast<int>(wu.last<msg::CharacterInfo>()->userId);
    const std::string wuName = wu.last<msg::CharacterInfo>()->name;
    const int liId = static_cast<int>(li.last<msg::CharacterInfo>()->userId);
    onServer([](demo::Session& session) { session.player.user.copper = 100'000; });
    li.send(msg::AddFriendByName{wuName});
    ASSERT_EQ(wu.ask<msg::AcceptFriendReply>(msg::AcceptFriend{liId})->result, msg::kSuccess);
    ASSERT_EQ(li.ask<msg::GiveFlowersReply>(msg::GiveFlowers{wuId, 1})->result, msg::kSuccess);
    // With wu offline, a change of wu's file during the reads below could only come from somebody
    // else's request.
    wu.socket().Disconnect();
    // Asks for the friends' flowers as well as both boards, so each call covers all three ways of
    // reading the counts.
    const auto boards = [&] {
        // Wu, and the companion that li arrived with.
        EXPECT_THAT(li.ask<msg::FriendsFlowers>(msg::AskFriendsFlowers{})->friends, SizeIs(2));
        return std::tuple(li.ask<msg::DayFlowerBoard>(msg::AskDayFlowerBoard{})->rows,
                          li.ask<msg::WeekFlowerBoard>(msg::AskWeekFlowerBoard{})->rows);
    };
    // Identifies the file by its inode number, which changes when a save puts a new file in the
    // old one's place. Should stat fail, the expectation reports it and the number is 0.
    const auto wuFile = [&] {
        struct stat file {};
        EXPECT_EQ(::stat(m_state.path(fmt::format("accounts/{}.json", wuId)).c_str(), &file), 0);
        return file.st_ino;
    };
    const auto written = wuFile();
    EXPECT_THAT(boards(), FieldsAre(ElementsAre(FieldsAre(wuId, wuName, _, 0, 1, _)),
                                    ElementsAre(FieldsAre(wuId, wuName, _, 0, 1, _))));
    EXPECT_EQ(wuFile(), written) << "the boards only read";

    // The next day begins a week too; wu has not been seen since.
    ASSERT_NE(demo::serverDay(m_now) / 7, demo::serverDay(m_now + 86'400) / 7);
    m_now += 86'400;
    // wu's stored counts still date from yesterday, so they must be judged by their age and not
    // taken as they stand.
    EXPECT_THAT(boards(), FieldsAre(IsEmpty(), IsEmpty()));
    // The count starts again at 1; a leftover from the day before would make it 2.
    ASSERT_EQ(li.ask<msg::GiveFlowersReply>(msg::GiveFlowers{wuId, 1})->result, msg::kSuccess);
    EXPECT_THAT(boards(), FieldsAre(ElementsAre(FieldsAre(wuId, wuName, _, 0, 1, _)),
                                    ElementsAre(FieldsAre(wuId, wuName, _, 0, 1, _))))
        << "yesterday's flower counts on neither";
}

// Sets up a guild, a friendship, arena places and a chat line, then listens to which files the
// server saves while li only looks. li's own file may be written, but neither wu's nor the
// realm's.
TEST_F(ServerSocial, LookingAtAGuildAnotherPlayersHeroesTheBoardsOrTheChatsRecentLinesSavesNoOtherFile)
{
    const int liId = static_cast<int>(li.last<msg::CharacterInfo>()->userId);
    const int wuId = static_cast<int>(wu.last<msg::CharacterInfo>()->userId);
    const std::string wuName = wu.last<msg::CharacterInfo>()->name;
    onServer([](demo::Session& session) { session.player.user.copper = 100'000; });
    const auto founded = li.ask<msg::FoundGuildReply>(msg::FoundGuild{"ab"});
    ASSERT_EQ(founded->result, msg::kSuccess);
    const int gangId = founded->info.gangId;
    ASSERT_EQ(wu.ask<msg::AskToJoinReply>(msg::AskToJoin{gangId})->gangId, gangId);
    ASSERT_EQ(li.ask<msg::NewMember>(msg::AcceptMember{wuId})->playerId, wuId);
    li.send(msg::AddFriendById{wuId});
    ASSERT_EQ(wu.ask<msg::AcceptFriendReply>(msg::AcceptFriend{liId})->result, msg::kSuccess);
    // Both on the ladder, and a line for the next login to recall.
    ASSERT_EQ(resultOf<msg::ArenaInfo>(li, msg::GetArenaInfo{}), msg::kSuccess);
    ASSERT_EQ(resultOf<msg::ArenaInfo>(wu, msg::GetArenaInfo{}), msg::kSuccess);
    ASSERT_EQ(resultOf<msg::ChatLine>(wu, msg::SendChatLine{msg::ChatLine::kWorld, "hello"}), msg::kSuccess);

    // The callback runs when the server saves, while the test's thread empties the set, so both
    // take this lock.
    std::mutex guard;
    std::set<std::string> saved;
    server.withRealm([&](demo::Realm& realm) {
        // Collects names in a set, so a file saved many times counts once. It is installed after
        // the preparations, whose saves are of no interest.
        realm.onSaving = [&](const std::string& file) {
            const std::scoped_lock lock(guard);
            saved.insert(file);
        };
    });
    // Hands over the names and leaves the set empty, so each check sees only the saves since the
    // previous one.
    const auto takeSaved = [&] {
        const std::scoped_lock lock(guard);
        return std::exchange(saved, {});
    };
    const std::string liFile = fmt::format("accounts/{}.json", liId), wuFile = fmt::format("accounts/{}.json", wuId);

    // From here to the first check wu sends nothing, so wu's file could appear only because one of
    // li's requests touched it.
    EXPECT_THAT(li.ask<msg::MyGuild>(msg::AskMyGuild{})->info.members, SizeIs(2));
    EXPECT_THAT(li.ask<msg::GuildLook>(msg::LookAtGuild{gangId})->info.members, SizeIs(2));
    EXPECT_THAT(li.ask<msg::GuildList>(msg::AskGuildList{})->guilds, SizeIs(1));
    EXPECT_EQ(li.ask<msg::Stove>(msg::AskStove{})->result, msg::kSuccess);
    EXPECT_TRUE(li.ask<msg::StoveLogFinish>(msg::AskStoveLog{}));
    EXPECT_EQ(li.ask<msg::ChatLine>(msg::SendChatLine{msg::ChatLine::kGuild, "ours"})->result, msg::kSuccess);
    EXPECT_EQ(wu.last<msg::ChatLine>()->content, "ours");
    EXPECT_THAT(li.ask<msg::ArenaPlayerHeroes>(msg::GetArenaPlayerHeroes{wuId})->heroes, Not(IsEmpty()));
    EXPECT_THAT(li.ask<msg::ArenaTopPlayers>(msg::GetArenaTopPlayers{})->players, Not(IsEmpty()));
    EXPECT_EQ(resultOf<msg::ArenaInfo>(li, msg::GetArenaInfo{}), msg::kSuccess);
    EXPECT_THAT(li.ask<msg::FriendsFlowers>(msg::AskFriendsFlowers{})->friends, SizeIs(2));
    EXPECT_TRUE(li.ask<msg::WeekFlowerBoard>(msg::AskWeekFlowerBoard{}));
    EXPECT_THAT(li.ask<msg::RecommendedPlayers>(msg::AskRecommendedPlayers{})->players,
                Each(Field(&msg::RecommendedPlayer::playerId, Ne(wuId))))
        << "wu is a friend already";
    // wu is a friend already, so even this refused request must not change wu's file.
    EXPECT_EQ(resultOf<msg::AddFriendByNameReply>(li, msg::AddFriendByName{wuName}), demo::kNotAllowed);
    // Logs in to the same account as `li`, so this login may save only the file already expected.
    // The rest of the test plays the account through this client.
    BareClient again{server};
    ASSERT_TRUE(again.logIn("master"));
    EXPECT_EQ(again.last<msg::RecentChatLine>()->content, "hello");
    EXPECT_THAT(takeSaved(), ElementsAre(liFile)) << "only the asking player's own file";

    // wu spoke on the world channel at the start time, and a line sent sooner than ten seconds
    // later would be refused.
    m_now += 10;
    ASSERT_EQ(resultOf<msg::ChatLine>(wu, msg::SendChatLine{msg::ChatLine::kWorld, "again"}), msg::kSuccess);
    ASSERT_EQ(again.ask<msg::GiveFlowersReply>(msg::GiveFlowers{wuId, 1})->result, msg::kSuccess);
    // Shows that the listener does notice saves when something really changes. The set is in text
    // order, so the account files come before realm.json.
    EXPECT_THAT(takeSaved(), ElementsAre(liFile, wuFile, "realm.json")) << "a new line and a flower are kept";
}

// Covers the two limits on a line, the wait since the last accepted one and the length. Both are
// reported as muted, so each case is arranged to run into one of them alone.
TEST_F(ServerSocial, APlayersLinesComeAsTheChatsButtonAllowsThemAndNoLongerThanItsInputTakes)
{
    const int wuId = static_cast<int>(wu.last<msg::CharacterInfo>()->userId);
    const int liId = static_cast<int>(li.last<msg::CharacterInfo>()->userId);
    const std::string wuName = wu.last<msg::CharacterInfo>()->name;
    const auto line = [&](int channel, const std::string& text) {
        return resultOf<msg::ChatLine>(li, msg::SendChatLine{channel, text});
    };
    // Counts 5 + 40 + 15 = 60 characters, though 90 bytes in UTF-8. It is accepted as it stands,
    // and one more letter makes it too long.
    const std::string longest = "[001]" + std::string(40, 'a') + "一二三四五六七八九十一二三四五";
    ASSERT_EQ(line(msg::ChatLine::kWorld, longest), msg::kSuccess);
    // The second field moves the clock on from the previous case, so the cases depend on their
    // order. After 0, 0, 8 and 2 seconds the fourth comes ten seconds after the first line, which
    // also shows that refused lines do not restart the wait. The two long texts come after a full
    // wait, so only their length can refuse them.
    const std::tuple<const char*, std::int64_t, int, std::string, int> cases[] = {
        {"at once", 0, msg::ChatLine::kWorld, "again", msg::kMuted},
        {"on another channel", 0, msg::ChatLine::kGuild, "again", msg::kMuted},
        {"eight seconds later", 8, msg::ChatLine::kWorld, "again", msg::kMuted},
        {"ten seconds later", 2, msg::ChatLine::kWorld, "again", msg::kSuccess},
        {"one character too long", 10, msg::ChatLine::kWorld, longest + "a", msg::kMuted},
        {"3000 bytes", 10, msg::ChatLine::kWorld, std::string(3000, 'x'), msg::kMuted},
        {"the clock set back", -100, msg::ChatLine::kWorld, "back", msg::kSuccess},
    };
    // Drops the longest line, which wu has already received, so the count below covers the cases
    // alone.
    wu.forget();
    for (const auto& [what, later, channel, text, expected] : cases) {
        m_now += later;
        EXPECT_EQ(line(channel, text), expected) << what;
    }
    // The two are the line sent ten seconds later and the one sent after the clock was set back.
    EXPECT_THAT(wu.all<msg::ChatLine>(), SizeIs(2)) << "only the lines that were taken";

    li.send(msg::AddFriendByName{wuName});
    ASSERT_EQ(wu.ask<msg::AcceptFriendReply>(msg::AcceptFriend{liId})->result, msg::kSuccess);
    // Accepted at the very second of the last world line, so a world line does not make a private
    // one wait.
    EXPECT_EQ(resultOf<msg::PrivateLine>(li, msg::SendPrivateLine{wuId, longest}), msg::kSuccess);
    EXPECT_EQ(resultOf<msg::PrivateLine>(li, msg::SendPrivateLine{wuId, longest + "a"}), msg::kMuted);
}

// Malformed text is refused wherever a player can type it, with the refusal that each request
// already has for other reasons. Nothing of it may be forwarded, stored or used as a guild's name.
TEST_F(ServerSocial, ATextThatIsNotWholeUtf8IsRefusedAndReachesNobody)
{
    const std::string wuName = wu.last<msg::CharacterInfo>()->name;
    const int liId = static_cast<int>(li.last<msg::CharacterInfo>()->userId);
    const int wuId = static_cast<int>(wu.last<msg::CharacterInfo>()->userId);
    // Enough to found a guild, so a lack of copper cannot be what refuses the malformed name.
    onServer([](demo::Session& session) { session.player.user.copper = 100'000; });
    li.send(msg::AddFriendByName{wuName});
    // Private lines are tried between friends, so that the text is the only thing wrong with them.
    ASSERT_EQ(wu.ask<msg::AcceptFriendReply>(msg::AcceptFriend{liId})->result, msg::kSuccess);
    wu.forget();

    // A stray byte, and a character cut short.
    for (const std::string bad : {"hi\xff", "\xe4\xbd"}) {
        // The requests are sent while the array is filled, in the order written. No line has been
        // accepted in this test, so a muted result cannot come from the wait between lines.
        const std::tuple<const char*, std::optional<int>, int> cases[] = {
            {"world line", resultOf<msg::ChatLine>(li, msg::SendChatLine{msg::ChatLine::kWorld, bad}), msg::kMuted},
            {"guild line", resultOf<msg::ChatLine>(li, msg::SendChatLine{msg::ChatLine::kGuild, bad}), msg::kMuted},
            {"private line", resultOf<msg::PrivateLine>(li, msg::SendPrivateLine{wuId, bad}), msg::kMuted},
            {"friend's name", resultOf<msg::AddFriendByNameReply>(li, msg::AddFriendByName{bad}), msg::kNoPlayerNamed},
            {"guild's name", resultOf<msg::MyGuild>(li, msg::FoundGuild{bad}), msg::kNoGuild},
        };
        for (const auto& [what, result, expected] : cases)
            EXPECT_EQ(result, expected) << what;
    }
    // wu must have received no message of any type, not merely no chat line.
    EXPECT_THAT(wu.ids(), IsEmpty());
    EXPECT_EQ(li.ask<msg::MyGuild>(msg::AskMyGuild{})->result, msg::kNoGuild);

    // A later login would be greeted with a stored world line, so an empty list shows that none
    // was kept.
    BareClient late{server};
    ASSERT_TRUE(late.logIn("masterzhao"));
    EXPECT_THAT(late.all<msg::RecentChatLine>(), IsEmpty());
}

} // namespace
} // namespace wuxia::test
