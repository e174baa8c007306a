/*
 * Runs CClientSocket over real loopback connections against Peer, a server end that the test works
 * by hand. The fixture is itself the listener: what the socket reports goes through m_handler and
 * lands in m_events as short texts when events() runs the frames. Most tests listen, connect,
 * accept and send a first packet, then disturb the link and compare the events, the last error or
 * the log. The buffers, backlog and pauses are chosen so that bytes pile up or time limits run out
 * on purpose.
 */
#include "protocol/CClientSocket.h"

#include "base/Log.h"
#include "protocol/CPublicMsgHandler.h"
#include "tests/support/Wire.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace wuxia {
namespace {

using namespace std::chrono_literals;
using test::hex;
using testing::ElementsAre;
using State = CClientSocket::State;

/// The far end of the connection, worked by the test itself.
class Peer {
public:
    // Binds to port 0, which lets the system pick a free port, and reads the address back to learn
    // which. It does not listen yet, so until listen() is called a connect to this port is
    // refused; the test of failed connects relies on that.
    Peer()
    {
        socklen_t size = sizeof m_address;
        EXPECT_EQ(::bind(m_listener, address(), size), 0);
        ::getsockname(m_listener, address(), &size);
    }

    ~Peer()
    {
        hangUp();
        for (const int descriptor : m_fillers)
            ::close(descriptor);
        ::close(m_listener);
    }

    std::uint16_t port() const { return ntohs(m_address.sin_port); }
    void listen() { ::listen(m_listener, 1); }

    /// For the links accepted from now on: once it stops reading, the client's bytes soon have nowhere to go.
    void takeLittle()
    {
        // Set on the listener because an accepted socket inherits its buffer size, so call this
        // before the client connects.
        const int bytes = 4096;
        ::setsockopt(m_listener, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }

    /// Fills the backlog, after which a connect is neither accepted nor refused.
    void stall()
    {
        ::listen(m_listener, 0);
        // Several fillers, because a backlog of zero can still let a connection in. They are
        // non-blocking, since one that finds no room would otherwise hold up the test itself, and
        // they stay open until the destructor.
        for (int i = 0; i < 4; ++i) {
            m_fillers.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            ::connect(m_fillers.back(), address(), sizeof m_address);
        }
    }

    void accept()
    {
        // Drops the previous link and the stream's state with it, so that a second login in the
        // same test starts from a clean stream.
        hangUp();
        m_stream.reset();
        m_link = ::accept(m_listener, nullptr, nullptr);
        // Lets each small write leave at once instead of being gathered up, so that the bytes
        // written one by one can arrive as fragments.
        const int on = 1;
        ::setsockopt(m_link, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    void hangUp()
    {
        // Leaving -1 behind makes a second call harmless, as accept() and the destructor call this
        // whether or not a link is open.
        if (m_link >= 0)
            ::close(std::exchange(m_link, -1));
    }

    // Returns a copy instead of the stream's view, so that one packet can be kept while the next
    // is sealed, as the test of joined packets does.
    Body seal(MessageId id, const Body& body = {})
    {
        const BodyView bytes = m_stream.seal(id, body);
        return {bytes.begin(), bytes.end()};
    }

    // The client may already have closed the link; without the flag such a write could raise
    // SIGPIPE and end the whole test program.
    void write(BodyView bytes) { ::send(m_link, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void send(MessageId id, const Body& body = {}) { write(seal(id, body)); }

    /// Nothing once the link has ended or is damaged.
    std::optional<Packet> receive()
    {
        for (;;) {
            // Packets already buffered are handed out before the link is read again, so several
            // that came in one read are returned one per call. Without a whole packet the call
            // blocks in recv.
            if (const auto packet = m_stream.next(); packet || !m_stream.error().empty())
                return packet;
            const ssize_t count = ::recv(m_link, m_stream.freeSpace().data(), m_stream.freeSpace().size(), 0);
            if (count <= 0)
                return std::nullopt;
            m_stream.received(count);
        }
    }

private:
    sockaddr* address() { return reinterpret_cast<sockaddr*>(&m_address); }

    sockaddr_in m_address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int m_link = -1;
    std::vector<int> m_fillers;
    PacketStream m_stream{PacketStream::Side::Server};
};

// Gives "main/sub body" as text, so that packets and events compare as strings. An empty body
// leaves the space at the end: packet 2/2 without a body becomes "2/2 ".
std::string describe(const std::optional<Packet>& packet)
{
    if (!packet)
        return "nothing";
    return fmt::format("{}/{} {}", packet->id.main, packet->id.sub,
                       std::string(packet->body.begin(), packet->body.end()));
}

class ClientSocket : public testing::Test, SocketListener {
protected:
    explicit ClientSocket(std::chrono::milliseconds watchdogNap = CClientSocket::kWatchdogNap) : m_socket(watchdogNap)
    {
        m_socket.Init(m_handler);
    }

    /// Runs frames until so many events have come.
    std::vector<std::string> events(std::size_t count)
    {
        // The deadline turns an event that does not come into a failed comparison instead of a
        // test that hangs. The count is a minimum: one frame may deliver more, and all of them are
        // returned.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (m_handler.update(); m_events.size() < count && std::chrono::steady_clock::now() < deadline;
             m_handler.update())
            std::this_thread::sleep_for(1ms);
        // Leaves the list empty, so the next call counts from zero.
        return std::exchange(m_events, {});
    }

    void connect()
    {
        m_peer.listen();
        // True means only that the attempt has begun. Its outcome arrives later as the event
        // "connected" or "failed".
        ASSERT_TRUE(m_socket.Connect("127.0.0.1", m_peer.port()));
        m_peer.accept();
        ASSERT_THAT(events(1), ElementsAre("connected"));
    }

    // Connects and sends a first packet, waiting until the peer has it. The client discards what
    // comes in before it has sent something itself, so tests in which the peer talks start here.
    void logIn()
    {
        connect();
        ASSERT_TRUE(m_socket.SendData({1, 1}, hex("'me'")));
        ASSERT_EQ(describe(m_peer.receive()), "1/1 me");
    }

    void OnConnected(bool connected) override { m_events.push_back(connected ? "connected" : "failed"); }
    void OnReceiveData(MessageId id, BodyView body) override { m_events.push_back(describe(Packet{id, body})); }
    void OnDeconnected() override { m_events.push_back("closed"); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // socket goes while the handler, the peer and the event list it reports to still exist.
    std::vector<std::string> m_events;
    Peer m_peer;
    CPublicMsgHandler m_handler{*this};
    CClientSocket m_socket;
};

TEST_F(ClientSocket, DeliversJoinedAndSplitPacketsOnceAndInOrder)
{
    logIn();
    Body joined = m_peer.seal({2, 1}, hex("'one'"));
    // Two packets leave in one write, and the third follows a byte at a time with pauses, so the
    // receiver has to both split and reassemble.
    std::ranges::copy(m_peer.seal({2, 2}), std::back_inserter(joined));
    m_peer.write(joined);
    for (const std::uint8_t& byte : m_peer.seal({2, 3}, hex("'three'"))) {
        m_peer.write({&byte, 1});
        std::this_thread::sleep_for(1ms);
    }
    // Hanging up straight after the last byte also checks that packets already received are
    // delivered before "closed".
    m_peer.hangUp();
    EXPECT_THAT(events(4), ElementsAre("2/1 one", "2/2 ", "2/3 three", "closed"));
}

TEST_F(ClientSocket, EchoesKeepAlivesUnseenWhileTheMainThreadSendsALot)
{
    constexpr int kRounds = 500;
    logIn();
    // A thread of its own makes the large packets overlap with the pings below, so the echoes have
    // to go out between whole packets and not inside one.
    std::jthread sender([this] {
        for (int i = 0; i < kRounds; ++i)
            m_socket.SendData({5, 5}, Body(kMaxPacketBody, 'x'));
    });
    for (int i = 0; i < kRounds; ++i)
        m_peer.send({0, 1}, hex("'ping'"));

    std::map<std::string, int> received;
    // Both kinds together make 1000 packets. Eight characters are enough to tell them apart: "0/1
    // ping" and "5/5 xxxx".
    for (int i = 0; i < 2 * kRounds; ++i)
        ++received[describe(m_peer.receive()).substr(0, 8)];
    EXPECT_EQ(received, (std::map<std::string, int>{{"0/1 ping", kRounds}, {"5/5 xxxx", kRounds}}));
    m_peer.hangUp();
    // One event for the whole exchange: none of the 500 pings reached the listener.
    EXPECT_THAT(events(1), ElementsAre("closed"));
}

TEST_F(ClientSocket, ClosesOnABadPacketAndConnectsAfresh)
{
    logIn();
    // Main id 0 is accepted here for the keep-alive 0/1; 0/2 is reported as a command error and
    // ends the link.
    m_peer.send({0, 2});
    EXPECT_THAT(events(1), ElementsAre("closed"));
    EXPECT_EQ(m_socket.lastError(), "RecvData Err(Packet command err)");

    logIn();
    m_peer.send({2, 1});
    // The valid packet sent just before this damaged one must still be delivered, ahead of
    // "closed".
    m_peer.write(hex("0800 00 09 00000000"));
    EXPECT_THAT(events(2), ElementsAre("2/1 ", "closed"));
    EXPECT_EQ(m_socket.lastError(), "RecvData Err(Packet version err)");
}

TEST_F(ClientSocket, DropsWhatArrivesBeforeItsFirstPacket)
{
    // Uses connect() and not logIn(), so the client has sent nothing yet. The junk is then dropped
    // unparsed, which the empty last error confirms.
    connect();
    m_peer.write(hex("'not a packet at all'"));
    m_peer.hangUp();
    EXPECT_THAT(events(1), ElementsAre("closed"));
    EXPECT_EQ(m_socket.lastError(), "");
}

TEST_F(ClientSocket, AFailedConnectIsReportedAndThenClosed)
{
    // The peer is bound but not listening, so the first attempt is refused; the second host is no
    // address at all. The third shows that the same socket can be used again after either failure.
    for (const char* host : {"127.0.0.1", "no address", "127.0.0.1"}) {
        ASSERT_TRUE(m_socket.Connect(host, m_peer.port()));
        EXPECT_THAT(events(2), ElementsAre("failed", "closed"));
    }
}

TEST_F(ClientSocket, DisconnectWakesTheReceiverAndEndsSending)
{
    // The steps follow the link's life: no sending before a connection, no second connect during
    // one, a body one byte too long refused without losing the link, and nothing sent after
    // Disconnect, which succeeds once.
    EXPECT_FALSE(m_socket.SendData({1, 1}));
    logIn();
    EXPECT_FALSE(m_socket.Connect("127.0.0.1", m_peer.port()));
    EXPECT_FALSE(m_socket.SendData({1, 1}, Body(kMaxPacketBody + 1)));
    EXPECT_TRUE(m_socket.Disconnect());
    EXPECT_FALSE(m_socket.Disconnect());
    EXPECT_FALSE(m_socket.SendData({1, 1}));
    // Nothing means that the peer sees the end of the stream. The link closes fully after the peer
    // hangs up as well.
    EXPECT_EQ(describe(m_peer.receive()), "nothing");
    m_peer.hangUp();
    EXPECT_THAT(events(1), ElementsAre("closed"));
}

/// More than the system's buffers hold while the peer reads slowly, each packet numbered.
constexpr int kManyPackets = 768;

// Starts the body with a four-digit number, "0007" for 7, so a lost, repeated or swapped packet
// shows in the comparison. Four digits cover kManyPackets.
Body numbered(int i)
{
    Body body(kMaxPacketBody, 'x');
    const std::string number = fmt::format("{:04}", i);
    std::ranges::copy(number, body.begin());
    return body;
}

TEST_F(ClientSocket, DisconnectFirstSendsWhatItHadTakenAndThenEndsTheStream)
{
    m_peer.takeLittle();
    logIn();
    // The peer has not begun to read, so these pile up on the client's side, yet each one must be
    // accepted.
    for (int i = 0; i < kManyPackets; ++i)
        ASSERT_TRUE(m_socket.SendData({5, 5}, numbered(i)));
    ASSERT_TRUE(m_socket.Disconnect());
    EXPECT_FALSE(m_socket.SendData({5, 6}));
    // The peer's keep-alive is neither echoed nor delivered once the game has hung up.
    m_peer.send({0, 1}, hex("'ping'"));
    m_peer.send({2, 1});

    int received = 0;
    // The loop ends when the client ends its stream, which may happen only after the last queued
    // packet.
    while (const auto packet = m_peer.receive()) {
        ASSERT_EQ(describe(packet), describe(Packet{{5, 5}, numbered(received)}));
        ++received;
    }
    EXPECT_EQ(received, kManyPackets);
    m_peer.hangUp();
    EXPECT_THAT(events(1), ElementsAre("closed"));
    EXPECT_EQ(m_socket.lastError(), "");
}

TEST_F(ClientSocket, AGracefulCloseGivesUpWhatAPeerThatStoppedReadingLeavesOnceItsGraceIsOver)
{
    m_peer.takeLittle();
    logIn();
    for (int i = 0; i < kManyPackets; ++i)
        ASSERT_TRUE(m_socket.SendData({5, 5}, numbered(i)));
    std::string logged;
    const auto watching = observeDebugLog([&](std::string_view line) { logged = line; });
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_socket.Disconnect());
    EXPECT_THAT(events(1), ElementsAre("closed"));
    // The peer neither reads nor hangs up, so the link closes when the two seconds of grace are
    // over. The upper limit is the deadline inside events().
    EXPECT_GE(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_EQ(m_socket.lastError(), "socket close timed out, unsent bytes dropped");
    EXPECT_EQ(logged, "socket close timed out, unsent bytes dropped");
}

TEST_F(ClientSocket, QuittingDropsWhatWaitsAtOnce)
{
    m_peer.takeLittle();
    logIn();
    for (int i = 0; i < kManyPackets; ++i)
        ASSERT_TRUE(m_socket.SendData({5, 5}, numbered(i)));
    m_socket.Uninit();
    // The state is checked without running a frame: Uninit has finished its work when it returns,
    // though the event still waits for the next update.
    EXPECT_EQ(m_socket.status().state, State::Idle);
    EXPECT_THAT(events(1), ElementsAre("closed"));
    int received = 0;
    // Packets that had already reached the system's buffers can still be read; those waiting in
    // the client are lost, so fewer than 768 arrive.
    while (m_peer.receive())
        ++received;
    EXPECT_LT(received, kManyPackets);
}

TEST_F(ClientSocket, SendingToAPeerThatIsGoneFailsWithoutASignal)
{
    logIn();
    m_peer.hangUp();
    // The first sends may still succeed, as the client has yet to notice the hang-up. A SIGPIPE
    // here would kill the program before the loop could end.
    while (m_socket.SendData({1, 2})) {
    }
    EXPECT_THAT(events(1), ElementsAre("closed"));
}

TEST_F(ClientSocket, APeerThatStopsReadingHoldsNoSenderAndIsGivenUpWhenTooMuchWaits)
{
    logIn();
    std::size_t queued = 0;
    while (m_socket.SendData({5, 5}, Body(kMaxPacketBody, 'x')))
        ++queued;
    // A packet is refused when it no longer fits, so at least the limit less one packet must have
    // been taken. What the system's buffers swallowed only raises the count.
    EXPECT_GE(queued * kMaxPacketSize, CClientSocket::kMostWaitingBytes - kMaxPacketSize);
    EXPECT_THAT(events(1), ElementsAre("closed"));
    EXPECT_EQ(m_socket.lastError(), "socket send queue full,closed");
}

TEST_F(ClientSocket, QuittingDoesNotWaitForAConnectThatHangs)
{
    m_peer.stall();
    ASSERT_TRUE(m_socket.Connect("127.0.0.1", m_peer.port()));
    std::this_thread::sleep_for(50ms);
    // Disconnect does not apply to an attempt still under way and leaves it connecting; Uninit is
    // what ends it.
    EXPECT_FALSE(m_socket.Disconnect());
    EXPECT_EQ(m_socket.status().state, State::Connecting);
    m_socket.Uninit();
    EXPECT_EQ(m_socket.status().state, State::Idle);
    // Just the last event is compared, so a "failed" may come before it.
    EXPECT_EQ(events(1).back(), "closed");
}

/// Its half minute lasts two seconds.
class HurriedClientSocket : public ClientSocket {
protected:
    // The time limit shrinks with the watchdog's nap, which lets these tests wait it out.
    HurriedClientSocket() : ClientSocket(30ms) {}
};

TEST_F(HurriedClientSocket, StaysOpenWhileKeepAlivesComeAndClosesWhenTheyStop)
{
    logIn();
    // 25 rounds of 100 ms last 2.5 seconds, longer than the limit of two, so the link survives
    // only because the keep-alives count as traffic received.
    for (int i = 0; i < 25; ++i) {
        m_peer.send({0, 1});
        ASSERT_EQ(describe(m_peer.receive()), "0/1 ");
        std::this_thread::sleep_for(100ms);
    }
    std::string logged;
    const auto watching = observeDebugLog([&](std::string_view line) { logged = line; });
    EXPECT_THAT(events(1), ElementsAre("closed"));
    EXPECT_EQ(logged, "socket long time no recv,closed");
}

TEST_F(HurriedClientSocket, ClosesWhenWhatWaitsToBeSentDoesNotMoveThoughKeepAlivesCome)
{
    m_peer.takeLittle();
    logIn();
    std::string logged;
    const auto watching = observeDebugLog([&](std::string_view line) { logged = line; });
    // On a slow machine the watchdog may already close the stalled link while the packets are being queued; the
    // keep-alives go on meanwhile, so that it is the stalled sending that it closes for.
    for (int i = 0; i < 768 && m_socket.SendData({5, 5}, Body(kMaxPacketBody, 'x')); ++i)
        if (i % 32 == 0)
            m_peer.send({0, 1});
    // Up to four seconds, twice the limit. The steady keep-alives rule out the receive limit, so
    // the log must name the sending one.
    for (int i = 0; i < 40 && m_socket.isConnected(); ++i) {
        m_peer.send({0, 1});
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_THAT(events(1), ElementsAre("closed"));
    EXPECT_EQ(logged, "socket long time no send,closed");
}

} // namespace
} // namespace wuxia
