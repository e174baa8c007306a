#include "protocol/CClientSocket.h"

#include "base/Log.h"
#include "protocol/messages/Login.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

namespace wuxia {
namespace {

constexpr std::chrono::milliseconds kCheckAfter{5000};
constexpr int kIdleLimitSeconds = 30;
/// How long a graceful close may take to send what was queued before it and to hear the server hang up.
constexpr std::chrono::milliseconds kCloseGrace{3000};
/// How soon a connect that hangs notices Uninit().
constexpr int kConnectPollMilliseconds = 20;

void prepareForTraffic(int descriptor)
{
    // The descriptor stays non-blocking: the network thread waits in poll() for either direction.
    const int on = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

std::uint16_t localPortOf(int descriptor)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

void wake(int descriptor)
{
    const std::uint64_t one = 1;
    while (::write(descriptor, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void drainWakes(int descriptor)
{
    std::uint64_t count = 0;
    while (::read(descriptor, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

} // namespace

class CClientSocket::CNetworkThread final : public CServiceThread {
public:
    explicit CNetworkThread(CClientSocket& socket) : m_socket(socket) {}
    ~CNetworkThread() override { StopThread(); }

    void InitNetworkThread() { m_connected = false; }

private:
    bool RepetitionRun() override
    {
        if (m_connected)
            return m_socket.RecvData();
        m_connected = m_socket.ConnectSocket();
        return m_connected;
    }

    bool OnThreadStopEvent() override
    {
        m_socket.RestSocketData();
        return true;
    }

    CClientSocket& m_socket;
    bool m_connected = false;
};

class CClientSocket::CDetectThread final : public CServiceThread {
public:
    CDetectThread(CClientSocket& socket, std::chrono::milliseconds nap) : m_socket(socket), m_nap(nap) {}
    ~CDetectThread() override { StopThread(); }

    void InitNetworkThread() { m_elapsed = {}; }

private:
    bool RepetitionRun() override
    {
        if (sleepFor(m_nap))
            m_elapsed += kWatchdogNap;
        if (m_elapsed > kCheckAfter)
            m_socket.DetectSocket(std::chrono::duration<float>(std::exchange(m_elapsed, {})).count());
        return true;
    }

    CClientSocket& m_socket;
    std::chrono::milliseconds m_nap;
    std::chrono::milliseconds m_elapsed{};
};

CClientSocket::CClientSocket(std::chrono::milliseconds watchdogNap)
    : m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), m_watchdog(std::make_unique<CDetectThread>(*this, watchdogNap)),
      m_receiver(std::make_unique<CNetworkThread>(*this))
{
    if (m_wake < 0)
        debugLog("Create Wake Event Failed:%d", errno);
}

CClientSocket::~CClientSocket()
{
    Uninit();
    m_watchdog.reset();
    m_receiver.reset();
    if (m_wake >= 0)
        ::close(m_wake);
}

void CClientSocket::Uninit()
{
    awaitGracefulSend();
    {
        const MutexHandle lock(m_mutex);
        if (!disconnectLocked() && m_state == State::Connecting)
            m_state = State::Closing;
    }
    m_receiver->StopThread();
}

bool CClientSocket::Connect(const std::string& host, std::uint16_t port)
{
    if (!m_handler || m_wake < 0 || status().state != State::Idle)
        return false;
    // The last connection's receiver may still be on its way out.
    m_receiver->StopThread();

    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        debugLog("Create Socket Failed:%d", errno);
        return false;
    }

    MutexHandle lock(m_mutex);
    m_descriptor = descriptor;
    m_host = host;
    m_port = port;
    m_lastError = {};
    m_state = State::Connecting;
    lock.Release();

    m_watchdog->InitNetworkThread();
    m_receiver->InitNetworkThread();
    // The watchdog goes first, because a receiver that fails at once stops it.
    if (m_watchdog->StartThread() && m_receiver->StartThread())
        return true;

    m_watchdog->StopThread();
    debugLog("Create NetworkThread Failed");
    lock.Acquire();
    ::close(std::exchange(m_descriptor, -1));
    m_state = State::Idle;
    return false;
}

bool CClientSocket::SendData(MessageId id, BodyView body)
{
    MutexHandle lock(m_mutex);
    const bool wasEmpty = m_outgoing.empty();
    if (!queuePacket(id, body))
        return false;
    lock.Release();
    if (wasEmpty)
        wake(m_wake);
    return true;
}

/// Under the lock. The network thread sends the packets in the order in which they are sealed here.
bool CClientSocket::queuePacket(MessageId id, BodyView body)
{
    if (m_state != State::Connected || body.size() > kMaxPacketBody)
        return false;
    if (m_outgoing.size() + kMaxPacketSize > kMostWaitingBytes) {
        // The caller's lock must not be held over the line's output, so the reason is left in lastError().
        m_lastError = "socket send queue full,closed";
        disconnectLocked();
        return false;
    }
    const BodyView packet = m_stream.seal(id, body);
    m_outgoing.insert(m_outgoing.end(), packet.begin(), packet.end());
    return true;
}

bool CClientSocket::Disconnect()
{
    MutexHandle lock(m_mutex);
    if (m_state != State::Connected)
        return false;
    // What SendData took still goes out: the network thread closes once it has, or once the grace is over.
    m_state = State::Closing;
    m_closingGracefully = true;
    m_graceEnds = std::chrono::steady_clock::now() + kCloseGrace;
    lock.Release();
    wake(m_wake);
    return true;
}

bool CClientSocket::disconnectLocked()
{
    if (m_state != State::Connected && !m_closingGracefully)
        return false;
    m_state = State::Closing;
    m_closingGracefully = false;
    m_outgoing.clear();
    // Unlike close(), this wakes the network thread.
    ::shutdown(m_descriptor, SHUT_RDWR);
    return true;
}

CClientSocket::Status CClientSocket::status() const
{
    const MutexHandle lock(m_mutex);
    return {m_state, m_localPort, m_stream.sentPackets(), m_stream.receivedPackets()};
}

std::string_view CClientSocket::lastError() const
{
    const MutexHandle lock(m_mutex);
    return m_lastError;
}

bool CClientSocket::ConnectSocket()
{
    const int error = connectToHost();
    if (error != 0)
        debugLog("Connect Failed:%d", error);

    const MutexHandle lock(m_mutex);
    const bool connected = error == 0 && m_state == State::Connecting;
    if (connected) {
        prepareForTraffic(m_descriptor);
        m_localPort = localPortOf(m_descriptor);
    }
    m_state = connected ? State::Connected : State::Closing;
    m_handler->PostSocketAcceptEvent(connected);
    return connected;
}

/// Returns the error number, 0 once connected.
int CClientSocket::connectToHost()
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(m_port)};
    if (::inet_pton(AF_INET, m_host.c_str(), &address.sin_addr) != 1)
        return EINVAL;
    if (::connect(m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return 0;
    if (errno != EINPROGRESS)
        return errno;

    while (status().state == State::Connecting) {
        pollfd outcome{.fd = m_descriptor, .events = POLLOUT};
        if (::poll(&outcome, 1, kConnectPollMilliseconds) <= 0)
            continue;
        int error = 0;
        socklen_t size = sizeof error;
        return ::getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
    }
    return ECANCELED;
}

/// One pass of the network thread once connected: waits until the socket can take bytes that wait or has bytes to
/// give, or until more are queued, and moves them.
bool CClientSocket::RecvData()
{
    if (!sendWaiting())
        return false;
    const int timeout = graceLeftMilliseconds();
    if (timeout == 0) {
        // A server that has not hung up by now only costs the unread tail of its own words.
        const std::string_view reason = m_halfClosed ? "" : "socket close timed out, unsent bytes dropped";
        MutexHandle lock(m_mutex);
        disconnectLocked();
        if (!reason.empty())
            m_lastError = reason;
        lock.Release();
        if (!reason.empty())
            debugLog(reason);
        return false;
    }
    const short writable = m_sendingFrom < m_sending.size() ? POLLOUT : 0;
    std::array waits{pollfd{.fd = m_descriptor, .events = static_cast<short>(POLLIN | writable)},
                     pollfd{.fd = m_wake, .events = POLLIN}};
    if (::poll(waits.data(), waits.size(), timeout) < 0)
        return errno == EINTR;
    if (waits[1].revents != 0)
        drainWakes(m_wake);
    if ((waits[0].revents & POLLOUT) != 0 && !sendWaiting())
        return false;
    if ((waits[0].revents & ~POLLOUT) == 0)
        return true;
    return receive();
}

/// While a graceful close is under way, until what it took has gone out or its grace is over; the network thread sends.
void CClientSocket::awaitGracefulSend() const
{
    for (;;) {
        {
            const MutexHandle lock(m_mutex);
            if (!m_closingGracefully || m_halfClosed || std::chrono::steady_clock::now() >= m_graceEnds)
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// -1 unless a graceful close is under way, then at least 1 until its grace is over.
int CClientSocket::graceLeftMilliseconds() const
{
    const MutexHandle lock(m_mutex);
    if (!m_closingGracefully)
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_graceEnds - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::int64_t>(left.count(), 0));
}

/// Sends what the socket takes now of what waits; false when the connection is over.
bool CClientSocket::sendWaiting()
{
    for (;;) {
        if (m_sendingFrom == m_sending.size()) {
            m_sending.clear();
            m_sendingFrom = 0;
            const MutexHandle lock(m_mutex);
            if (m_state != State::Connected && !m_closingGracefully) {
                disconnectLocked();
                return false;
            }
            if (m_outgoing.empty()) {
                // Everything taken before the close is with the system now, and the end of the stream follows it.
                // The descriptor stays open until the server hangs up, since closing it with bytes unread would
                // reset the link and could cost the server the last of them.
                if (m_closingGracefully && !std::exchange(m_halfClosed, true))
                    ::shutdown(m_descriptor, SHUT_WR);
                return true;
            }
            m_sending.swap(m_outgoing);
            m_takenBytes += m_sending.size();
        }
        const ssize_t sent = ::send(m_descriptor, m_sending.data() + m_sendingFrom, m_sending.size() - m_sendingFrom,
                                    MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        const MutexHandle lock(m_mutex);
        if (sent <= 0) {
            disconnectLocked();
            return false;
        }
        m_sendingFrom += static_cast<std::size_t>(sent);
        m_wireBytes += static_cast<std::uint64_t>(sent);
    }
}

bool CClientSocket::receive()
{
    // No other thread touches the stream's receiving side, so the receipt needs no lock.
    const std::span space = m_stream.freeSpace();
    const ssize_t count = ::recv(m_descriptor, space.data(), space.size(), MSG_DONTWAIT);
    if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
        return true;

    MutexHandle lock(m_mutex);
    // Once the game has hung up, what the server still says is not for it.
    if (count > 0 && m_closingGracefully)
        return true;
    if (count <= 0 || m_state != State::Connected) {
        disconnectLocked();
        return false;
    }
    if (m_stream.sentPackets() == 0) {
        lock.Release();
        writeLog(LogLevel::Warning, "RecvData Err(m_dwSendPacketCount == 0)");
        return true;
    }
    m_stream.received(count);
    m_lastError = deliverPackets();
    if (!m_lastError.empty())
        disconnectLocked();
    return m_lastError.empty();
}

/// Returns what is wrong with the stream, if anything.
std::string_view CClientSocket::deliverPackets()
{
    while (const auto packet = m_stream.next()) {
        m_idleSeconds = 0;
        if (packet->id.main != msg::KeepAlive::kId.main)
            m_handler->PostSocketReadEvent(packet->id, packet->body);
        else if (packet->id != msg::KeepAlive::kId)
            return "RecvData Err(Packet command err)";
        else if (!queuePacket(packet->id, packet->body))
            return "RecvData(Send command err)";
    }
    return m_stream.error();
}

void CClientSocket::RestSocketData()
{
    m_watchdog->StopThread();

    m_sending.clear();
    m_sendingFrom = 0;
    drainWakes(m_wake);
    const MutexHandle lock(m_mutex);
    m_halfClosed = false;
    m_closingGracefully = false;
    ::close(std::exchange(m_descriptor, -1));
    m_stream.reset();
    m_outgoing.clear();
    m_takenBytes = m_wireBytes = m_wireBytesChecked = 0;
    m_stalledSeconds = 0;
    m_idleSeconds = 0;
    m_localPort = 0;
    m_state = State::Idle;
    m_handler->PostSocketCloseEvent();
}

bool CClientSocket::DetectSocket(float seconds)
{
    MutexHandle lock(m_mutex);
    if (m_state != State::Connected)
        return true;
    const auto checked = static_cast<std::uint32_t>(seconds);
    m_idleSeconds += checked;
    const bool waiting = !m_outgoing.empty() || m_takenBytes > m_wireBytes;
    m_stalledSeconds = waiting && m_wireBytes == m_wireBytesChecked ? m_stalledSeconds + checked : 0;
    m_wireBytesChecked = m_wireBytes;
    const std::string_view reason = m_idleSeconds >= kIdleLimitSeconds      ? "socket long time no recv,closed"
                                    : m_stalledSeconds >= kIdleLimitSeconds ? "socket long time no send,closed"
                                                                            : "";
    if (reason.empty())
        return true;
    disconnectLocked();
    lock.Release();
    debugLog(reason);
    return false;
}

} // namespace wuxia
