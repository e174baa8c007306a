/*
 * Checks that player and shared state reach the state folder in time, so that nothing a client has
 * been told is lost. Some tests read the account files under m_folder, or stop the server and let
 * the next one load them. Others run a server in a child process, kill it with SIGKILL and compare
 * what the clients heard with what a new server loads. The state folder admits one server at a
 * time, so stopServer comes before a child that is to serve. m_feature has to be set before the
 * server that should use it starts.
 */
#include "base/Random.h"
#include "protocol/CPublicMsgHandler.h"
#include "protocol/PacketStream.h"
#include "protocol/messages/City.h"
#include "tests/server/SmallWorld.h"
#include "tests/support/Waiting.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace wuxia::demo {
void serveBars(Handlers& handlers);
}

namespace wuxia::test {
namespace {

using namespace testing;
using demo::Handlers;
using demo::Session;

using Knock = msg::Empty<901, 1>;
using KnockReply = msg::ResultOnly<901, 2>;

// The state folder lies in the test's own m_folder, so a server started after stopServer finds
// what the previous one stored. The next call of server() starts it, with the m_options and
// m_feature of that moment.
class Saving : public SmallWorld {
protected:
    Saving()
    {
        m_options.stateFolder = m_folder.path("state");
        // Each knock adds a copper coin.
        m_feature = [](Handlers& handlers) {
            handlers.on<Knock>(demo::Opens::fromStart("a test"), [](Session& session, const Knock&) {
                ++session.player.user.copper;
                session.send(KnockReply{});
            });
        };
    }

    std::int64_t copperOf(const std::string& account)
    {
        // This asks the server, not the disk: to learn what was stored, a test has to stop the
        // server first. The -1 remains if the callback does not run.
        std::int64_t copper = -1;
        server().withPlayer(account, [&](Session& session) { copper = session.player.user.copper; });
        return copper;
    }
};

// Save is asked for after each of 59 idle seconds, and the file stays as the knock left it. Two
// more seconds pass the minute, so save writes 61; the five after that reach the file through
// stopServer, giving 66.
TEST_F(Saving, TimeThatTellsAPlayerNothingIsWrittenOnceAMinuteAndAtTheEnd)
{
    // A copy, because m_feature is overwritten in the next statement; calling the member from
    // inside the new lambda would make it call itself.
    const auto feature = m_feature;
    m_feature = [feature](Handlers& handlers) {
        feature(handlers);
        demo::serveBars(handlers);
    };
    BareClient li(server());
    ASSERT_TRUE(li.logIn("li"));
    ASSERT_TRUE(li.ask<KnockReply>(Knock{}));
    const std::string afterKnock = m_folder.read("state/accounts/1001.json");
    const auto countedOnDisk = [&] {
        return nlohmann::json::parse(
            m_folder.read("state/accounts/1001.json"))["player"]["onlineReward"]["countedSeconds"];
    };

    // Each second counts online time up, and the stamina, full, starts its period anew.
    for (int second = 0; second < 59; ++second) {
        server().advanceTime(std::chrono::seconds(1));
        server().withRealm([](demo::Realm& realm) { EXPECT_TRUE(realm.save()); });
    }
    EXPECT_TRUE(m_folder.read("state/accounts/1001.json") == afterKnock) << "written by an idle second";
    server().advanceTime(std::chrono::seconds(2));
    server().withRealm([](demo::Realm& realm) { realm.save(); });
    EXPECT_EQ(countedOnDisk(), 61);

    server().advanceTime(std::chrono::seconds(5));
    stopServer();
    EXPECT_EQ(countedOnDisk(), 66);
}

// Nothing here calls save, so advancing the time has to store the 12 by itself by the time the
// client has the message.
TEST_F(Saving, TimeThatTellsAPlayerSomethingIsWrittenBeforeTheyLearnIt)
{
    withLi([](Session& session) { session.player.user.stamina = 10; });
    BareClient li(server());
    ASSERT_TRUE(li.logIn("li"));
    li.forget();
    // The stamina's period is a minute: its end brings two points and tells the client.
    server().advanceTime(std::chrono::seconds(60));
    ASSERT_TRUE(li.last<msg::VolatileAmounts>());
    EXPECT_EQ(nlohmann::json::parse(m_folder.read("state/accounts/1001.json"))["player"]["user"]["stamina"], 12);
}

TEST_F(Saving, AMarkedSessionWithoutAnAccountIsSkippedWithALine)
{
    BareClient li(server());
    ASSERT_TRUE(li.logIn("li"));
    server().withRealm([](demo::Realm& realm) {
        // The stray lives only inside this callback, so it has to be saved here as well. Both
        // saves succeed but the complaint comes once, so the second no longer finds the stray
        // marked.
        Session stray(realm);
        stray.player.user.userId = 4242;
        realm.changed(stray);
        EXPECT_TRUE(realm.save());
        EXPECT_TRUE(realm.save());
    });
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("no account 4242")));
    EXPECT_TRUE(li.ask<KnockReply>(Knock{}));
}

/// A client with nothing but a socket, for a server in another process.
class DistantClient : SocketListener {
public:
    explicit DistantClient(std::uint16_t port)
    {
        m_socket.Init(m_events);
        m_socket.Connect("127.0.0.1", port);
        EXPECT_TRUE(eventually([&] { return m_socket.isConnected(); }));
    }

    /// Sends, and returns once the reply has arrived.
    bool ask(const demo::Envelope& request, MessageId reply)
    {
        // Repeated knocks bring the same reply id, so the replies already received are counted
        // first and only a further one ends the wait.
        const auto before = std::ranges::count(m_received, reply);
        return m_socket.SendData(request.id, request.body) && eventually([&] {
                   m_events.update();
                   return std::ranges::count(m_received, reply) > before;
               });
    }

private:
    void OnConnected(bool) override {}
    void OnDeconnected() override {}
    void OnReceiveData(MessageId id, BodyView) override { m_received.push_back(id); }

    std::vector<MessageId> m_received;
    // Members are destroyed in reverse order: the socket goes first, while the handler it was
    // given in Init and the list that OnReceiveData fills still exist.
    CPublicMsgHandler m_events{*this};
    CClientSocket m_socket;
};

TEST_F(Saving, AnAccountThatNothingHasChangedKeepsItsFileAsItWas)
{
    server().createAccount("li");
    stopServer();
    // As an older server wrote it: all on one line, and without a member that has come since.
    auto older = nlohmann::json::parse(m_folder.read("state/accounts/1001.json"));
    older["player"].erase("passedGuides");
    const std::string asWritten = older.dump();
    m_folder.write("state/accounts/1001.json", asWritten);

    // This server starts with li's older file in its folder; wang's login and knock cause saves
    // that must leave that file alone.
    BareClient wang(server());
    ASSERT_TRUE(wang.logIn("wang"));
    ASSERT_TRUE(wang.ask<KnockReply>(Knock{}));
    stopServer();
    EXPECT_TRUE(m_folder.read("state/accounts/1001.json") == asWritten) << "rewritten";
    EXPECT_EQ(copperOf("wang"), copperOf("li") + 1);
}

TEST_F(Saving, AnotherPlayerReachedByIdKeepsTheChangeAndTheOthersTheirFiles)
{
    server().createAccount("li");
    server().createAccount("zhang");
    int zhang = 0;
    server().withPlayer("zhang", [&](Session& session) {
        session.player.user.name = "Zhang";
        zhang = session.player.id();
    });
    stopServer();
    const std::string li = m_folder.read("state/accounts/1001.json");
    m_feature = [zhang](Handlers& handlers) {
        handlers.on<Knock>(demo::Opens::fromStart("a test"), [zhang](Session& session, const Knock&) {
            // The handler changes a player other than its session's own and marks nothing by hand:
            // reaching the player through findPlayer has to be enough for the coin to be saved.
            if (Session* other = session.realm().findPlayer(zhang))
                ++other->player.user.copper;
            session.send(KnockReply{});
        });
    };

    const std::int64_t before = copperOf("zhang");
    BareClient wang(server());
    ASSERT_TRUE(wang.logIn("wang"));
    ASSERT_TRUE(wang.ask<KnockReply>(Knock{}));
    stopServer();
    EXPECT_TRUE(m_folder.read("state/accounts/1001.json") == li) << "rewritten";
    EXPECT_EQ(copperOf("zhang"), before + 1);
}

TEST_F(Saving, AFailedSaveIsReportedOnceAndTriedAgain)
{
    // A plain file where the accounts folder belongs makes saving fail. The knock is still
    // answered, and only one complaint appears.
    m_folder.write("state/accounts", "in the way");
    BareClient li(server());
    ASSERT_TRUE(li.logIn("li"));
    ASSERT_TRUE(li.ask<KnockReply>(Knock{}));
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("cannot save")));

    std::filesystem::remove(m_folder.path("state/accounts"));
    // With the obstacle gone, this knock's save also brings the earlier coin to disk, as the file
    // then equals the count in memory.
    ASSERT_TRUE(li.ask<KnockReply>(Knock{}));
    const auto saved = nlohmann::json::parse(m_folder.read("state/accounts/1001.json"));
    EXPECT_EQ(saved["player"]["user"]["copper"], copperOf("li"));
    EXPECT_THAT(complaints(), SizeIs(1));
}

/// Starts the server in a child process, and gives its game port.
pid_t startServerAlone(const demo::ServerOptions& options, std::uint16_t& port)
{
    // The child sends its port through the pipe as raw bytes once its server is constructed. The
    // parent closes its own writing end, so if the child dies first, the read ends with 0 bytes
    // instead of blocking, and port becomes 0.
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    // The server is constructed after the fork, since fork carries over only the calling thread
    // and threads started earlier would be missing in the child. Once serving, the child pauses
    // until a signal ends it, so that it does not run on into the test.
    const pid_t child = ::fork();
    if (child == 0) {
        // Should the test itself die, the server does not stay behind.
        ::alarm(60);
        const demo::DemoServer server(options);
        const std::uint16_t open = server.gamePort();
        if (::write(channel[1], &open, sizeof open) != sizeof open)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(channel[1]);
    if (child > 0 && ::read(channel[0], &port, sizeof port) != static_cast<ssize_t>(sizeof port))
        port = 0;
    ::close(channel[0]);
    // A negative result means no pipe or no child; a positive one with port 0 means a child whose
    // port never arrived. The caller has to check both.
    return child;
}

TEST_F(Saving, WhatAReplyConfirmsOutlivesASuddenDeathRightAfterIt)
{
    constexpr int kDeaths = 5;
    Random dice(3);
    server().createAccount("li");
    std::int64_t knocked = copperOf("li");
    stopServer();
    for (int death = 0; death < kDeaths; ++death) {
        std::uint16_t port = 0;
        const pid_t child = startServerAlone(m_options, port);
        ASSERT_GT(child, 0);
        ASSERT_NE(port, 0);
        {
            DistantClient client(port);
            EXPECT_TRUE(client.ask(msg::LoginRequest{"li"}, msg::LoginAccepted::kId));
            // The count of confirmed knocks runs on over all the deaths. No request is pending
            // when the kill comes, so the stored copper has to match it exactly.
            for (int knock = dice.randInt(1, 4); knock > 0; --knock, ++knocked)
                EXPECT_TRUE(client.ask(Knock{}, KnockReply::kId));
            ::kill(child, SIGKILL);
            // Waiting for the child's end makes sure that it has let go of the state folder before
            // copperOf starts a server here. The status check rejects a server that crashed or was
            // ended by its alarm.
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        }
        EXPECT_EQ(copperOf("li"), knocked) << "after death " << death;
        stopServer();
    }
}

TEST_F(Saving, AServerKilledAtAnyMomentLeavesEveryFileOfItsStoreReadable)
{
    constexpr int kDeaths = 30;
    Random dice(4);
    server().createAccount("li");
    std::int64_t saved = copperOf("li");
    stopServer();
    for (int death = 0; death < kDeaths; ++death) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(60);
            // Each knock is saved before its reply goes out, so the server writes all the time.
            const demo::DemoServer server(m_options);
            DistantClient client(server.gamePort());
            client.ask(msg::LoginRequest{"li"}, msg::LoginAccepted::kId);
            for (;;)
                client.ask(Knock{}, KnockReply::kId);
        }
        // The child holds both server and client, so one signal stops both. The random delay of 2
        // to 60 milliseconds lets the death fall at different points of the work.
        std::this_thread::sleep_for(std::chrono::microseconds(dice.randInt(2'000, 60'000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        for (const std::string& file : m_folder.files()) {
            if (file.ends_with(".json")) {
                EXPECT_TRUE(nlohmann::json::accept(m_folder.read(file))) << file << " after death " << death;
            }
        }
        const std::int64_t copper = copperOf("li");
        // The replies stay inside the child, so the exact number of confirmed knocks is not known
        // here. The test can only ask that the copper does not fall from one death to the next.
        EXPECT_GE(copper, saved) << "after death " << death;
        saved = copper;
        stopServer();
    }
    EXPECT_GT(saved, kDeaths) << "too few saves to be caught in the middle of one";
}

/// The requests of a busy stream, one for each way in which a handler's change gets saved: in its own player, in
/// another player reached by id (who is told as well), in the state that all share. Each knock adds a copper coin.
struct Nudge {
    static constexpr MessageId kId{901, 3};
    int target = 0;
    void fields(auto& io) { io(target); }
};
using Cheer = msg::Empty<901, 4>;
/// The reply to each of them, and what the nudged player is told: the counter that has gone up, and to what.
struct Counted {
    static constexpr MessageId kId{901, 5};
    enum Kind : int { Copper = 1, Ingots, Cheers };
    int kind = 0;
    int owner = 0;
    std::int64_t value = 0;
    void fields(auto& io) { io(kind, owner, value); }
};

// The state that all players share: the Cheer handler counts it up through state, and the test
// reads it back with peekState from a new server.
struct Crowd {
    static constexpr std::string_view kName = "crowd";
    std::int64_t cheers = 0;
};
WUXIA_SAVED(Crowd, cheers)

void serveStream(Handlers& handlers)
{
    const demo::Opens open = demo::Opens::fromStart("a test");
    handlers.on<Knock>(open, [](Session& session, const Knock&) {
        session.send(Counted{Counted::Copper, session.player.id(), ++session.player.user.copper});
    });
    handlers.on<Nudge>(open, [](Session& session, const Nudge& nudge) {
        Session* other = session.realm().findPlayer(nudge.target);
        if (!other)
            return;
        const Counted told{Counted::Ingots, nudge.target, ++other->player.user.ingots};
        // Players who nudge themselves get the same message twice, which does no harm, since the
        // test keeps the highest value.
        other->push(told);
        session.send(told);
    });
    handlers.on<Cheer>(open, [](Session& session, const Cheer&) {
        session.send(Counted{Counted::Cheers, 0, ++session.realm().state<Crowd>().cheers});
    });
}

/// One player of a busy stream, with a plain socket: it sends without waiting for replies, as a client whose player
/// taps fast does.
class StreamingClient {
public:
    // The socket blocks, so receive waits until something comes. A failed connection shows only in
    // connected(), which the caller has to check.
    explicit StreamingClient(std::uint16_t port) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int on = 1;
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        m_connected = ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    StreamingClient(const StreamingClient&) = delete;
    StreamingClient& operator=(const StreamingClient&) = delete;
    ~StreamingClient() { ::close(m_socket); }

    int descriptor() const { return m_socket; }
    bool connected() const { return m_connected; }

    /// Writes at once; false once the server has gone.
    bool send(const demo::Envelope& request)
    {
        BodyView bytes = m_stream.seal(request.id, request.body);
        while (!bytes.empty()) {
            // The server may be gone while requests are still going out. MSG_NOSIGNAL turns a
            // write to a closed connection into an error instead of a SIGPIPE, which would end the
            // test program. A write can also be partial: after 4 of 10 bytes the loop goes on with
            // the other 6.
            const ssize_t written = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (written <= 0)
                return false;
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
        return true;
    }

    /// Reads what has come, waiting for it, and hands over each whole packet; false once the server has gone.
    bool receive(const std::function<void(MessageId, BodyView)>& take)
    {
        const std::span space = m_stream.freeSpace();
        const ssize_t count = ::recv(m_socket, space.data(), space.size(), 0);
        if (count <= 0)
            return false;
        // One recv can bring several packets or just a part of one. next yields the whole ones,
        // and a remainder waits in m_stream for the following call. A stream error also returns
        // false.
        m_stream.received(static_cast<std::size_t>(count));
        while (const auto packet = m_stream.next())
            take(packet->id, packet->body);
        return m_stream.error().empty();
    }

private:
    int m_socket;
    bool m_connected = false;
    PacketStream m_stream{PacketStream::Side::Client};
};

TEST_F(Saving, EveryChangeThatAReplyOrAPushToldOfOutlivesADeathAmidABusyStream)
{
    // Each death comes as a client reads one of the first few hundred messages of the stream, when what it tells of
    // has only just been saved, if at all; whatever else reached the clients before the death counts as well.
    constexpr int kDeaths = 6, kPlayers = 6;
    constexpr auto kLongestStream = std::chrono::seconds(2);
    m_feature = serveStream;
    std::vector<int> ids;
    for (int player = 0; player < kPlayers; ++player) {
        const std::string account = fmt::format("p{}", player);
        server().createAccount(account);
        server().withPlayer(account, [&](Session& session) {
            session.player.user.name = fmt::format("P{}", player);
            ids.push_back(session.player.id());
        });
    }
    stopServer();

    Random dice(5);
    int told = 0;
    for (int death = 0; death < kDeaths; ++death) {
        std::uint16_t port = 0;
        const pid_t child = startServerAlone(m_options, port);
        ASSERT_GT(child, 0);
        ASSERT_NE(port, 0);

        // For each counter, by kind and owner, the highest value that a client was told. The
        // sockets are read one after another, so a 7 may be read before an older 6; max keeps the
        // 7.
        std::map<std::pair<int, int>, std::int64_t> highest;
        int messages = 0;
        const int deathAt = dice.randInt(20, 400);
        bool killed = false;
        const auto take = [&](MessageId id, BodyView body) {
            if (id != Counted::kId)
                return;
            const auto counted = msg::decode<Counted>(body);
            std::int64_t& known = highest[{counted.kind, counted.owner}];
            known = std::max(known, counted.value);
            // The packets behind this one in the same batch are still counted, as the server had
            // sent them before it died.
            if (++messages == deathAt && !std::exchange(killed, true))
                ::kill(child, SIGKILL);
        };

        std::vector<std::unique_ptr<StreamingClient>> clients;
        for (int player = 0; player < kPlayers; ++player) {
            auto& client = *clients.emplace_back(std::make_unique<StreamingClient>(port));
            ASSERT_TRUE(client.connected());
            bool accepted = false;
            ASSERT_TRUE(client.send(msg::LoginRequest{fmt::format("p{}", player)}));
            while (!accepted &&
                   client.receive([&](MessageId id, BodyView) { accepted = id == msg::LoginAccepted::kId; }))
                ;
            ASSERT_TRUE(accepted);
            ASSERT_TRUE(client.send(msg::GetCharacterInfo{}));
        }

        std::vector<pollfd> sockets;
        for (const auto& client : clients)
            sockets.push_back({.fd = client->descriptor(), .events = POLLIN});
        const auto deadline = std::chrono::steady_clock::now() + kLongestStream;
        while (!killed && std::chrono::steady_clock::now() < deadline) {
            for (int player = 0; player < kPlayers; ++player) {
                for (int request = dice.randInt(1, 8); request > 0; --request) {
                    switch (dice.randInt(0, 2)) {
                    case 0: clients[player]->send(Knock{}); break;
                    case 1: clients[player]->send(Nudge{ids[dice.randInt(0, kPlayers - 1)]}); break;
                    default: clients[player]->send(Cheer{}); break;
                    }
                }
            }
            ::poll(sockets.data(), sockets.size(), 1);
            // receive blocks, so only sockets that poll, after at most a millisecond, reports as
            // ready are read; a quiet one would hold up the rest.
            for (int player = 0; player < kPlayers && !killed; ++player)
                if (sockets[player].revents != 0)
                    clients[player]->receive(take);
        }
        // After the deadline the server is still alive and is killed here. Setting killed also
        // matters for the reading below: take could reach deathAt there, and would otherwise
        // signal a process id that waitpid has already released.
        if (!std::exchange(killed, true))
            ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        // What had reached the sockets went out before the death too.
        for (const auto& client : clients)
            while (client->receive(take))
                ;
        told += messages;

        server().withRealm([&](demo::Realm& realm) {
            for (const auto& [counter, value] : highest) {
                const auto [kind, owner] = counter;
                // Cheers carry the owner 0, which is no player's id from ids; the pointer is used
                // only for the other two kinds.
                const Session* player = realm.peekPlayer(owner);
                const std::int64_t stored = kind == Counted::Cheers   ? realm.peekState<Crowd>().cheers
                                            : kind == Counted::Ingots ? player->player.user.ingots
                                                                      : player->player.user.copper;
                // The store may be ahead, since a change can be saved without its message reaching
                // a client, but it must not be behind.
                EXPECT_GE(stored, value) << "counter " << kind << " of " << owner << ", death " << death << " after "
                                         << deathAt << " messages";
            }
        });
        stopServer();
    }
    EXPECT_GT(told, kDeaths * 20) << "too few messages to catch the server between a reply and its save";
}

TEST_F(Saving, AStateFolderIsOneServersAndASecondOneSaysSoAndStops)
{
    BareClient li(server());
    ASSERT_TRUE(li.logIn("li"));
    ASSERT_TRUE(li.ask<KnockReply>(Knock{}));
    const std::vector<std::string> files = m_folder.files();
    const std::string account = m_folder.read("state/accounts/1001.json");
    const std::string taken = fmt::format("the state folder {} is in use by another server (process {})",
                                          m_options.stateFolder.string(), ::getpid());

    // Here, as a test or the desktop would start one.
    EXPECT_THAT([&] { demo::DemoServer second(m_options); }, ThrowsMessage<demo::FolderInUse>(taken));

    // And as a program of its own.
    const std::string pack = m_options.packFolder.string(), state = m_options.stateFolder.string();
    const std::string said = m_folder.path("said"), told = m_folder.path("told");
    // Port 0 lets the system choose free ports, so the refusal cannot come from a port clash with
    // the first server. The null pointer ends the list, as posix_spawn needs.
    const char* arguments[] = {WUXIA_DEMO_SERVER_PROGRAM,
                               "--assets",
                               pack.c_str(),
                               "--state",
                               state.c_str(),
                               "--port",
                               "0",
                               "--web-port",
                               "0",
                               nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t program = 0;
    ASSERT_EQ(::posix_spawn(&program, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // WNOHANG keeps each try from blocking, so a second server that goes on serving is noticed
    // after 20 seconds. It is then killed and reaped, so that it does not outlive the test.
    if (!eventually([&] { return ::waitpid(program, &status, WNOHANG) == program; }, std::chrono::seconds(20))) {
        ::kill(program, SIGKILL);
        ::waitpid(program, &status, 0);
        FAIL() << "a second server serves: " << m_folder.read("said");
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "status " << status;
    EXPECT_THAT(m_folder.read("told"), HasSubstr(taken.substr(0, taken.find(" (process"))));
    EXPECT_THAT(m_folder.read("said"), IsEmpty());

    // The first has gone on, and nothing of its folder has changed.
    std::vector<std::string> now = m_folder.files();
    // This test itself had said and told written into the same folder, so they are taken out
    // before the comparison.
    std::erase_if(now, [](const std::string& file) { return file == "said" || file == "told"; });
    EXPECT_EQ(now, files);
    EXPECT_TRUE(m_folder.read("state/accounts/1001.json") == account);
    EXPECT_TRUE(li.ask<KnockReply>(Knock{}));
}

} // namespace
} // namespace wuxia::test
