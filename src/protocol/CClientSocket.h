#pragma once

#include "base/Thread.h"
#include "protocol/MsgHandler.h"
#include "protocol/PacketStream.h"

#include <chrono>
#include <memory>
#include <string>

namespace wuxia {

/// The client's TCP connection. One thread connects, receives and echoes keep-alives; a second closes a link that has
/// been silent for half a minute. Sending is synchronous. Every connect that starts ends in exactly one close event.
class CClientSocket {
public:
    enum class State { Idle, Connecting, Connected, Closing };

    /// The present connection at one instant. With the peer's counts it tells whether packets are still under way.
    struct Status {
        State state = State::Idle;
        std::uint16_t localPort = 0;
        std::uint32_t sentPackets = 0;
        /// Each has been posted or echoed.
        std::uint32_t receivedPackets = 0;
    };

    /// The watchdog counts each of its naps as this long, so tests hurry it with a shorter one.
    static constexpr std::chrono::milliseconds kWatchdogNap{500};

    explicit CClientSocket(std::chrono::milliseconds watchdogNap = kWatchdogNap);
    ~CClientSocket();

    /// The handler must outlive the socket.
    void Init(MsgHandler& handler) { m_handler = &handler; }

    /// Ends the connection or the attempt at one, at once, and waits for the threads.
    void Uninit();

    /// Starts connecting to a dotted IPv4 address; the outcome is an accept event. False unless idle.
    bool Connect(const std::string& host, std::uint16_t port);

    /// False unless connected and the body fits a packet. A failed send also ends the connection.
    bool SendData(MessageId id, BodyView body = {});

    /// Only while connected; the close event follows.
    bool Disconnect();

    Status status() const;
    bool isConnected() const { return status().state == State::Connected; }

    /// Why the last connection was given up, if it was over what the peer sent.
    std::string_view lastError() const;

private:
    class CNetworkThread;
    class CDetectThread;

    bool ConnectSocket();
    int connectToHost();
    bool RecvData();
    std::string_view deliverPackets();
    void RestSocketData();
    bool DetectSocket(float seconds);

    /// Guards everything below it but the threads. Taken before the handler's own lock, and never held over a join.
    mutable Mutex m_mutex;
    /// Other threads only shut it down; the receiver closes it, so its number cannot be reused under them.
    int m_descriptor = -1;
    State m_state = State::Idle;
    std::string m_host;
    std::uint16_t m_port = 0;
    std::uint16_t m_localPort = 0;
    MsgHandler* m_handler = nullptr;
    PacketStream m_stream{PacketStream::Side::Client};
    std::uint32_t m_idleSeconds = 0;
    std::string_view m_lastError;

    std::unique_ptr<CDetectThread> m_watchdog;
    std::unique_ptr<CNetworkThread> m_receiver;
};

} // namespace wuxia
