#include "protocol/CClientSocket.h"

#include "base/Log.h"
#include "protocol/messages/Login.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace wuxia {
namespace {

constexpr std::chrono::milliseconds kCheckAfter{5000};
constexpr int kIdleLimitSeconds = 30;
/// How soon a connect that hangs notices Uninit().
constexpr int kConnectPollMilliseconds = 20;

void prepareForTraffic(int descriptor)
{
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    const int on = 1;
    ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A send holds the lock that the watchdog needs, so it must give up by itself on a peer that has stopped reading.
    const timeval limit{.tv_sec = kIdleLimitSeconds};
    ::setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

std::uint16_t localPortOf(int descriptor)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bool sendAll(int descriptor, BodyView bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0)
            bytes = bytes.subspan(sent);
        else if (sent == 0 || errno != EINTR)
            return false;
    }
    return true;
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
    : m_watchdog(std::make_unique<CDetectThread>(*this, watchdogNap)),
      m_receiver(std::make_unique<CNetworkThread>(*this))
{}

CClientSocket::~CClientSocket()
{
    Uninit();
}

void CClientSocket::Uninit()
{
    {
        const MutexHandle lock(m_mutex);
        if (!Disconnect() && m_state == State::Connecting)
            m_state = State::Closing;
    }
    m_receiver->StopThread();
}

bool CClientSocket::Connect(const std::string& host, std::uint16_t port)
{
    if (!m_handler || status().state != State::Idle)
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
    const MutexHandle lock(m_mutex);
    if (m_state != State::Connected || body.size() > kMaxPacketBody)
        return false;
    if (sendAll(m_descriptor, m_stream.seal(id, body)))
        return true;
    Disconnect();
    return false;
}

bool CClientSocket::Disconnect()
{
    const MutexHandle lock(m_mutex);
    if (m_state != State::Connected)
        return false;
    m_state = State::Closing;
    // Unlike close(), this wakes the receiver.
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

bool CClientSocket::RecvData()
{
    // No other thread touches the stream's receiving side, so the wait needs no lock.
    const std::span space = m_stream.freeSpace();
    const ssize_t count = ::recv(m_descriptor, space.data(), space.size(), 0);
    if (count < 0 && errno == EINTR)
        return true;

    const MutexHandle lock(m_mutex);
    if (count <= 0 || m_state != State::Connected) {
        Disconnect();
        return false;
    }
    if (m_stream.sentPackets() == 0) {
        writeLog(LogLevel::Warning, "RecvData Err(m_dwSendPacketCount == 0)");
        return true;
    }
    m_stream.received(count);
    m_lastError = deliverPackets();
    if (!m_lastError.empty())
        Disconnect();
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
        else if (!SendData(packet->id, packet->body))
            return "RecvData(Send command err)";
    }
    return m_stream.error();
}

void CClientSocket::RestSocketData()
{
    m_watchdog->StopThread();

    const MutexHandle lock(m_mutex);
    ::close(std::exchange(m_descriptor, -1));
    m_stream.reset();
    m_idleSeconds = 0;
    m_localPort = 0;
    m_state = State::Idle;
    m_handler->PostSocketCloseEvent();
}

bool CClientSocket::DetectSocket(float seconds)
{
    const MutexHandle lock(m_mutex);
    if (m_state != State::Connected)
        return true;
    m_idleSeconds += static_cast<std::uint32_t>(seconds);
    if (m_idleSeconds < kIdleLimitSeconds)
        return true;
    debugLog("socket long time no recv,closed");
    Disconnect();
    return false;
}

} // namespace wuxia
