/*
 * Tests what the server does beneath its game features: splitting and ordering messages, keeping
 * and closing links, turning the day, the hooks for tests, and the web port. The server starts
 * when server() is first called, so a test must set m_options and m_feature before that.
 * BareClient speaks the game's protocol properly, while WebConnection is a raw socket for silence,
 * fragments and malformed requests. Outcomes that arrive in the server's own time are awaited with
 * eventually instead of being checked at once.
 */
#include "protocol/messages/User.h"
#include "tests/server/SmallWorld.h"
#include "tests/support/Waiting.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wuxia::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using demo::Handlers;
using demo::Session;
using Server = SmallWorld;

// One template gives a request and its reply, Saga<1> with the ids 900/1 and Saga<2> with 900/2.
// kInParts marks them as messages that may be split.
template <std::uint16_t Sub>
struct Saga {
    static constexpr MessageId kId{900, Sub};
    static constexpr bool kInParts = true;
    std::string text;

    void fields(auto& io) { io(text); }
};

using Knock = msg::Empty<901, 1>;
using KnockReply = msg::ResultOnly<901, 2>;

/// A connection to one of the server's ports that sends only what it is told to.
class WebConnection {
public:
    explicit WebConnection(const std::string& base)
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(base.substr(base.rfind(':') + 1)))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~WebConnection() { ::close(m_socket); }

    // The server may have closed already, and some tests write on purpose until it does. Without
    // MSG_NOSIGNAL such a write would raise SIGPIPE and end the whole test process. The result is
    // ignored, because the tests judge by the answer or the closing.
    void send(std::string_view bytes) { ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Says that nothing more comes.
    void finish() { ::shutdown(m_socket, SHUT_WR); }

    /// What the server answers until it closes, or as much as has come in a few seconds.
    std::string answer()
    {
        std::string answer;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        pollfd entry{.fd = m_socket, .events = POLLIN, .revents = 0};
        for (std::array<char, 4096> buffer{}; std::chrono::steady_clock::now() < deadline;) {
            // Waiting in slices of 100 ms lets the loop look at its deadline, and recv is called
            // only when poll reports something, so a server that says nothing cannot block it.
            if (::poll(&entry, 1, 100) <= 0)
                continue;
            const ssize_t received = ::recv(m_socket, buffer.data(), buffer.size(), 0);
            // Zero is an orderly close and a negative value an error such as a reset. Either way,
            // what came before it is returned.
            if (received <= 0)
                break;
            answer.append(buffer.data(), static_cast<std::size_t>(received));
        }
        return answer;
    }

    /// Whether the server has closed it, after whatever answer it gave.
    bool closed()
    {
        // The poll does not wait. Bytes that have arrived are read and thrown away until nothing
        // is left, which means open, or the end is reached, which means closed. An answer that is
        // still wanted must therefore be read with answer() first.
        pollfd entry{.fd = m_socket, .events = POLLIN, .revents = 0};
        for (std::array<char, 256> buffer{}; ::poll(&entry, 1, 0) > 0;)
            if (::recv(m_socket, buffer.data(), buffer.size(), 0) <= 0)
                return true;
        return false;
    }

private:
    // Initialised before the constructor's body runs, so connect already has its socket.
    int m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

TEST_F(Server, LongMessagesTravelInPartsBothWays)
{
    m_feature = [](Handlers& handlers) {
        handlers.on<Saga<1>>(demo::Opens::fromStart("a test"),
                             [](Session& session, const Saga<1>& saga) { session.send(Saga<2>{saga.text + "!"}); });
    };
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    // The short text follows the long one on the same link, so a remainder of the earlier parts
    // would show up in its reply.
    for (const std::string& text : {std::string(5000, 'a'), std::string("short")})
        EXPECT_EQ(client.ask<Saga<2>>(Saga<1>{text}).value().text, text + "!");
    // Each text counts once, however many parts carried it.
    EXPECT_THAT(server().received<Saga<1>>(), SizeIs(2));
}

TEST_F(Server, PushesFollowTheReplyAndObserversFollowBoth)
{
    m_feature = [](Handlers& handlers) {
        handlers.on<Knock>(demo::Opens::fromStart("a test"), [](Session& session, const Knock&) {
            // The broadcast is made before the reply is sent, yet li must receive 901/2 first:
            // pushes wait for the reply, and what the afterSending observer pushes comes last.
            session.realm().broadcast(msg::Empty<902, 1>{});
            session.send(KnockReply{});
        });
        handlers.afterSending<KnockReply>(
            [](Session& session, const KnockReply&) { session.push(msg::Empty<903, 1>{}); });
    };
    BareClient li(server()), wang(server()), loading(server());
    ASSERT_TRUE(li.logIn("li") && wang.logIn("wang") && loading.connect());
    // This client has asked to log in but goes no further, so it gets its answer 1/120 and must be
    // passed over by the broadcast.
    loading.send(msg::LoginRequest{"zhao"});
    // Clears what the logins brought, so that only the broadcast is left to list.
    wang.forget();

    li.ask<KnockReply>(Knock{});
    EXPECT_THAT(li.ids(), ElementsAre("901/2", "902/1", "903/1"));
    EXPECT_THAT(wang.ids(), ElementsAre("902/1"));
    EXPECT_THAT(loading.ids(), ElementsAre("1/120"));
}

TEST_F(Server, TheDayTurnsAtMidnightOfItsOwnClock)
{
    std::atomic<int> days = 0;
    m_feature = [&](Handlers& handlers) { handlers.newDay.add([&](Session&) { ++days; }); };
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    // The clock starts at noon, so this reaches 23:59:59. The count of one is the day that the
    // player began with, and only the next second brings the turn.
    server().advanceTime(12h - 1s);
    EXPECT_EQ(days, 1);
    server().advanceTime(1s);
    EXPECT_EQ(days, 2);
    EXPECT_EQ(client.last<msg::ServerTime>()->seconds, kStartTime + 12 * 3600);
    // The handler holds a reference to days, so the server has to stop before that local variable
    // goes away.
    stopServer();
}

TEST_F(Server, AnUnknownRequestIsLoggedByItsIdsAndTheLinkStays)
{
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    client.send(Knock{});
    EXPECT_TRUE(client.connected());
    EXPECT_THAT(complaints(), ElementsAre("no handler for request 901/1"));
    EXPECT_THAT(server().unhandledRequests(), ElementsAre(Knock::kId));
}

TEST_F(Server, NonsenseClosesOnlyTheLinkThatSentIt)
{
    m_feature = [](Handlers& handlers) {
        // The player has no hero 404, so at() throws inside the handler. That must cost the sender
        // its link and nothing more.
        handlers.on<Knock>(demo::Opens::fromStart("a test"),
                           [](Session& session, const Knock&) { session.player.heroes.at(404).level = 2; });
    };
    BareClient bystander(server()), client(server());
    ASSERT_TRUE(bystander.logIn("wang"));

    // Before the login, a proper request that comes too early and a login whose body cannot be
    // read must both end the link. Each round connects anew because the round before lost its
    // connection.
    for (const demo::Envelope& beforeLogin :
         {demo::Envelope(msg::GetCharacterInfo{}), {msg::LoginRequest::kId, {9, 0}}}) {
        ASSERT_TRUE(client.connect());
        client.send(beforeLogin);
        EXPECT_FALSE(client.connected());
    }
    // After the login, the same goes for a second login, a body that cannot be read, and the
    // handler that throws.
    for (const demo::Envelope& afterLogin :
         {demo::Envelope(msg::LoginRequest{"wang"}), {msg::CreateRole::kId, {1}}, {Knock{}}}) {
        ASSERT_TRUE(client.logIn("li"));
        client.send(afterLogin);
        EXPECT_FALSE(client.connected());
    }
    // A web request on the game port is nonsense too, so it gets no HTTP answer at all.
    EXPECT_FALSE(httplib::Client("127.0.0.1", server().gamePort()).Get("/"));
    EXPECT_TRUE(bystander.ask<msg::RandomNameReply>(msg::RandomName{}));
}

TEST_F(Server, KeepAlivesBeginWithTheClientsFirstPacket)
{
    m_options.keepAliveInterval = 20ms;
    BareClient client(server());
    ASSERT_TRUE(client.connect());
    // Three intervals pass on an open connection without a keep-alive, since the client has not
    // sent anything yet.
    std::this_thread::sleep_for(60ms);
    EXPECT_EQ(server().sentPackets(), 0u);

    client.socket().SendData(msg::LoginRequest::kId, msg::encode(msg::LoginRequest{"li"}));
    // Only the login was sent by hand, so the further packets are the client's echoes of
    // keep-alives. The server does not count those as requests, which is why one remains below.
    EXPECT_TRUE(eventually([&] { return client.socket().status().sentPackets > 3; }));
    EXPECT_THAT(server().requests(), SizeIs(1));
}

TEST_F(Server, ClosesALinkThatStaysSilentAndKeepsAClientThatAnswersItsKeepAlives)
{
    m_options.keepAliveInterval = 20ms;
    // Far above what the client takes to echo a keep-alive, even on a busy machine.
    m_options.silenceLimit = 500ms;
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    // A plain connection to the game port that never answers, beside a client that does. Only the
    // first may be closed.
    WebConnection silent(fmt::format("127.0.0.1:{}", server().gamePort()));
    const auto connected = std::chrono::steady_clock::now();

    EXPECT_TRUE(eventually([&] { return silent.closed(); }, 5s));
    EXPECT_GE(std::chrono::steady_clock::now() - connected, 500ms);
    EXPECT_TRUE(client.connected());
    EXPECT_TRUE(client.ask<msg::RandomNameReply>(msg::RandomName{}));
}

TEST_F(Server, AClientThatTricklesBytesWithoutAWholePacketIsSilent)
{
    m_options.keepAliveInterval = 20ms;
    m_options.silenceLimit = 300ms;
    WebConnection trickling(fmt::format("127.0.0.1:{}", server().gamePort()));
    // Seven bytes, one less than a packet's header, over 1.4 seconds.
    bool closed = false;
    // A byte comes every 200 ms, which is inside the limit of 300 ms. If single bytes counted as a
    // sign of life, the link would stay open through all seven.
    for (int sent = 0; sent < 7 && !closed; ++sent) {
        trickling.send(std::string(1, '\1'));
        std::this_thread::sleep_for(200ms);
        closed = trickling.closed();
    }
    EXPECT_TRUE(closed) << "still open after 1.4 s of bytes and no packet";
}

TEST_F(Server, RefusesLinksPastItsLimitWithALine)
{
    m_options.maxLinks = 2;
    BareClient li(server()), wang(server());
    ASSERT_TRUE(li.logIn("li"));
    ASSERT_TRUE(wang.logIn("wang"));
    WebConnection third(fmt::format("127.0.0.1:{}", server().gamePort()));
    EXPECT_TRUE(eventually([&] { return third.closed(); }, 5s));
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("refusing connections")));
    EXPECT_TRUE(li.ask<msg::RandomNameReply>(msg::RandomName{}));

    // A link that goes has to free its place. The test waits for the end of li before zhang tries,
    // as two links are the limit.
    li.socket().Disconnect();
    EXPECT_TRUE(eventually([&] { return !li.connected(); }, 5s));
    BareClient zhang(server());
    EXPECT_TRUE(zhang.logIn("zhang"));
}

TEST_F(Server, WaitsForDescriptorsWithoutKeepingAProcessorBusy)
{
    BareClient early(server());
    ASSERT_TRUE(early.logIn("li"));
    // Made while descriptors are still to be had, since socket() would fail once they are spent.
    const int waiting = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(waiting, 0);

    // The process's descriptors are spent, down to none, before the server has a connection to take.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // dup returns the lowest free descriptor, which shows where the unused ones begin.
    const int lowestFree = ::dup(0);
    ::close(lowestFree);
    // Sixteen above the lowest free one, so a few calls of dup use up the rest. The hard limit
    // stays as it was, which allows the soft one to be raised again.
    const rlimit lowered{.rlim_cur = static_cast<rlim_t>(lowestFree) + 16, .rlim_max = limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> spent;
    for (int descriptor; (descriptor = ::dup(0)) >= 0;)
        spent.push_back(descriptor);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(server().gamePort())};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // This succeeds although the server has no descriptor to accept with, because the kernel
    // completes the connection and keeps it in the listening queue.
    const bool connected = ::connect(waiting, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;

    // Counts the processor time of all threads of the process, the server's among them. A loop
    // that retried accept without pause would use about 0.3 s during the sleep of 300 ms, well
    // over the 0.1 s allowed.
    const auto processSeconds = [] {
        timespec time{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double before = processSeconds();
    std::this_thread::sleep_for(300ms);
    const double busy = processSeconds() - before;
    // The descriptors are given back and the limit restored before connected is checked, because a
    // failing ASSERT returns at once and would leave the later tests without descriptors.
    for (const int descriptor : spent)
        ::close(descriptor);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);

    ASSERT_TRUE(connected);
    EXPECT_LT(busy, 0.1) << "seconds of processor time while waiting";
    // A single complaint, although the connection waited for the whole time.
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("cannot accept")));
    BareClient late(server());
    EXPECT_TRUE(late.logIn("wang"));
    ::close(waiting);
}

TEST_F(Server, ATestCanHoldBackReplacePushAndCut)
{
    BareClient client(server());
    // Set before the login, whose last message is then withheld until release() delivers it.
    server().holdBack(msg::CharacterInfoFinish::kId);
    ASSERT_TRUE(client.logIn("li"));
    EXPECT_FALSE(client.last<msg::CharacterInfoFinish>());
    server().release();
    EXPECT_TRUE(client.last<msg::CharacterInfoFinish>());

    server().replaceNext(msg::RandomNameReply::kId, msg::RandomNameReply{.result = 1234});
    EXPECT_EQ(client.ask<msg::RandomNameReply>(msg::RandomName{})->result, 1234);
    const auto nameWithSeed = [&](int seed) {
        server().setSeed(seed);
        return client.ask<msg::RandomNameReply>(msg::RandomName{})->role.name;
    };
    // The seed is set again before each request, so equal seeds must give equal names, whatever
    // was drawn before.
    EXPECT_EQ(nameWithSeed(5), nameWithSeed(5));
    EXPECT_NE(nameWithSeed(5), nameWithSeed(6));

    // The push is made just before the cut and must still arrive: cutting the links does not drop
    // what was sent already.
    server().push(msg::AccountClosed{});
    server().cutLinks();
    EXPECT_TRUE(client.last<msg::AccountClosed>());
    EXPECT_FALSE(client.connected());

    server().setAccepting(false);
    EXPECT_FALSE(client.connect());
    server().setAccepting(true);
    EXPECT_TRUE(client.logIn("li"));
}

TEST_F(Server, ServesItsListAndTakesLogsOverHttp)
{
    m_options.stateFolder = m_folder.path("state");
    httplib::Client web(server().serverListBase());
    EXPECT_THAT(web.Get("/serverList.xml")->body, HasSubstr(fmt::format("ServerPort=\"{}\"", server().gamePort())));
    server().replaceServerList("");
    EXPECT_EQ(web.Get("/serverList.xml")->status, 503);

    // The name is reported as it was sent, but on disk the six dots and slashes of "../../x"
    // become six underscores, so the file stays inside the uploads folder.
    const httplib::MultipartFormDataItems form{{"uploadFile", "packed", "../../x", ""}};
    EXPECT_EQ(web.Post(demo::WebPort::kUploadPath, form)->status, 200);
    EXPECT_THAT(server().logUploads(), ElementsAre(FieldsAre("../../x", "packed")));
    EXPECT_EQ(m_folder.read("state/uploads/______x.log"), "packed");
}

TEST_F(Server, TwoSilentWebClientsDoNotKeepAThirdWaiting)
{
    // Long enough that only serving them side by side lets the third through.
    m_options.webHeadPatience = 10min;
    // One client stops in the middle of its request line and the other never sends a byte. Both
    // must still be connected after the third has its list.
    WebConnection first(server().serverListBase()), second(server().serverListBase());
    first.send("GET /serverL");

    const auto list = httplib::Client(server().serverListBase()).Get("/serverList.xml");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->status, 200);
    EXPECT_FALSE(first.closed() || second.closed());
}

TEST_F(Server, AWebClientHasLittleTimeForTheHeadOfItsRequestHoweverItSendsIt)
{
    m_options.webHeadPatience = 200ms;
    WebConnection silent(server().serverListBase()), trickling(server().serverListBase());
    trickling.send("GET /serverList.xml HTTP/1.1\r\n");
    // A byte comes about every 10 ms and the head is never finished. If each byte renewed the 200
    // ms, the link would never be closed.
    EXPECT_TRUE(eventually([&] {
        trickling.send("X");
        std::this_thread::sleep_for(10ms);
        return trickling.closed();
    }));
    EXPECT_TRUE(eventually([&] { return silent.closed(); }));
}

TEST_F(Server, SilentAndTricklingWebClientsKeepNobodyWaitingForTheList)
{
    // Held by pointer because a WebConnection closes its socket when destroyed: a vector that
    // copied its elements while growing would close sockets still in use.
    std::vector<std::unique_ptr<WebConnection>> silent, trickling;
    for (int client = 0; client < 200; ++client)
        silent.push_back(std::make_unique<WebConnection>(server().serverListBase()));
    for (int client = 0; client < 8; ++client) {
        trickling.push_back(std::make_unique<WebConnection>(server().serverListBase()));
        // The head is complete and promises 1000 bytes, but each round below adds just one, so
        // these uploads stay unfinished for the whole test.
        trickling.back()->send("POST /uploadLog HTTP/1.1\r\nHost: a\r\nContent-Length: 1000\r\n\r\n");
    }
    // Generous: a client gives up a transfer that has stalled for 15 seconds.
    httplib::Client web(server().serverListBase());
    // Three seconds is far less than the 15 after which a stalled transfer is given up, so the
    // list has to be served while the uploads are still pending.
    web.set_connection_timeout(3s);
    web.set_read_timeout(3s);
    for (int round = 0; round < 3; ++round) {
        for (const auto& upload : trickling)
            upload->send("x");
        const auto list = web.Get("/serverList.xml");
        ASSERT_TRUE(list) << "round " << round;
        EXPECT_EQ(list->status, 200);
    }
}

TEST_F(Server, EveryUploadIsHeldToTheLimitHoweverItIsFramedAndAMalformedLengthIsRefused)
{
    // The boundary B has to match the one named in the header of post.
    const auto form = [](std::string_view content) {
        return fmt::format("--B\r\nContent-Disposition: form-data; name=\"uploadFile\"; filename=\"f\"\r\n\r\n{}\r\n"
                           "--B--\r\n",
                           content);
    };
    // Each chunk is its size in hexadecimal, the bytes, and a line end, with a chunk of size zero
    // to finish. Ten bytes at size 7 give chunks of 7 and 3, since substr shortens the last one.
    const auto chunks = [](std::string_view body, std::size_t size) {
        std::string framed;
        for (std::size_t at = 0; at < body.size(); at += size)
            framed += fmt::format("{:x}\r\n{}\r\n", body.substr(at, size).size(), body.substr(at, size));
        return framed + "0\r\n\r\n";
    };
    const std::string small = form("small"), huge = form(std::string(5 << 20, 'x'));
    const std::string post = "POST /uploadLog HTTP/1.1\r\nHost: a\r\nContent-Type: multipart/form-data; boundary=B\r\n";
    const std::string inChunks = post + "Transfer-Encoding: chunked\r\n\r\n";
    const auto withLength = [&](std::string_view length) {
        return fmt::format("{}Content-Length: {}\r\n\r\n", post, length);
    };
    // Each case gives a name, the raw bytes to send and how the answer must begin. A readable size
    // that is too large gets 413, and a length or framing that cannot be accepted gets 400. The
    // border between them is 2^32: 4294967295 is merely too large, while 4294967296 is refused as
    // malformed. 2^64 would wrap to zero in 64 bits and look like an empty body. The case of two
    // lengths puts a second header line into the value.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"a log in chunks", inChunks + chunks(small, 7), "HTTP/1.1 200"},
        {"a log by its length, whose sender waits to be told to send it",
         fmt::format("{}Expect: 100-continue\r\nContent-Length: {}\r\n\r\n{}", post, small.size(), small),
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200"},
        {"5 MB in chunks", inChunks + chunks(huge, 64 << 10), "HTTP/1.1 413"},
        {"5 MB in one chunk", inChunks + chunks(huge, huge.size()), "HTTP/1.1 413"},
        {"5 MB by its length", withLength(std::to_string(huge.size())) + huge, "HTTP/1.1 413"},
        {"5 MB waiting to be told",
         fmt::format("{}Expect: 100-continue\r\nContent-Length: {}\r\n\r\n", post, huge.size()), "HTTP/1.1 413"},
        {"a length of 10^11", withLength("100000000000"), "HTTP/1.1 400"},
        {"a length of 2^32", withLength("4294967296"), "HTTP/1.1 400"},
        {"a length of 2^32 - 1", withLength("4294967295"), "HTTP/1.1 413"},
        {"a length of -1", withLength("-1"), "HTTP/1.1 400"},
        {"a length of 2^64", withLength("18446744073709551616"), "HTTP/1.1 400"},
        {"a length with letters", withLength("12ab"), "HTTP/1.1 400"},
        {"two lengths", withLength("5\r\nContent-Length: 6"), "HTTP/1.1 400"},
        {"a length and chunks", post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         "HTTP/1.1 400"},
        {"another coding", post + "Transfer-Encoding: gzip\r\n\r\n", "HTTP/1.1 400"},
        {"a chunk size that is no number", inChunks + "zz\r\n", "HTTP/1.1 400"},
        {"a chunk size of 2^64", inChunks + "10000000000000000\r\n", "HTTP/1.1 400"},
        {"a chunk longer than its size", inChunks + "3\r\nabcd\r\n0\r\n\r\n", "HTTP/1.1 400"},
    };
    for (const auto& [what, request, answer] : cases) {
        WebConnection client(server().serverListBase());
        client.send(request);
        // Ends the sending side, so the server can tell a body that stops short from one that is
        // still on its way.
        client.finish();
        EXPECT_THAT(client.answer(), StartsWith(answer)) << what;
    }
    // Only the first two cases deliver a log. The refused ones must leave nothing behind, not even
    // a part.
    EXPECT_THAT(server().logUploads(), ElementsAre(FieldsAre("f", "small"), FieldsAre("f", "small")));
}

TEST_F(Server, KeepsOnlyTheLatestLogsAndRefusesAnOversizedOne)
{
    m_options.stateFolder = m_folder.path("state");
    httplib::Client web(server().serverListBase());
    const auto upload = [&](const std::string& name, const std::string& content) {
        // Zero stands for no HTTP answer. The server may refuse and close while the 5 MB are still
        // being sent, so the client sees either the 413 or a broken transfer, and the test accepts
        // both.
        const auto result = web.Post(demo::WebPort::kUploadPath, {{"uploadFile", content, name, ""}});
        return result ? result->status : 0;
    };
    EXPECT_THAT(upload("huge", std::string(5 << 20, 'x')), AnyOf(413, 0));
    for (int log = 0; log < 40; ++log)
        EXPECT_EQ(upload(fmt::format("log{}", log), "text"), 200);

    std::vector<std::string> logs = m_folder.files();
    std::erase_if(logs, [](const std::string& name) { return !name.starts_with("state/uploads/"); });
    // Of the 40 small logs the latest 16 remain, log24 to log39, both on disk and in the server's
    // own list.
    EXPECT_THAT(logs, AllOf(SizeIs(16), Contains("state/uploads/log39.log"), Not(Contains("state/uploads/huge.log"))));
    EXPECT_THAT(server().logUploads(), AllOf(SizeIs(16), Contains(FieldsAre("log39", "text"))));
}

TEST_F(Server, WhatAKilledServerLeftHalfSavedIsGoneAtTheNextStart)
{
    m_options.stateFolder = m_folder.path("state");
    const std::string half(10'000, 'h');
    leaveHalfWrittenSave(m_folder.path("state/accounts/1.json"), half);
    leaveHalfWrittenSave(m_folder.path("state/uploads/a.log"), half);
    // Looks for the content and not for a name, so it finds the remains whatever file they lie in.
    const auto holdsHalf = [&] {
        return std::ranges::any_of(m_folder.files(), [&](const auto& name) { return m_folder.read(name) == half; });
    };
    // Makes sure that there is something to remove. Without it the last check would also pass if
    // the setup had left nothing.
    ASSERT_TRUE(holdsHalf());
    EXPECT_TRUE(server().listening());
    EXPECT_FALSE(holdsHalf());
}

TEST_F(Server, SaysSoWhenItsPortIsTaken)
{
    // The first server is started by this very line, with its original options. Only then is its
    // port written into them, for the second server to ask for.
    m_options.gamePort = server().gamePort();
    EXPECT_TRUE(server().listening());
    // A taken port is reported through listening() and not by an exception from the constructor.
    EXPECT_FALSE(demo::DemoServer(m_options).listening());
}

} // namespace
} // namespace wuxia::test
