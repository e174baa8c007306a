#pragma once

#include "base/Thread.h"
#include "protocol/MsgHandler.h"
#include "protocol/PacketStream.h"

#include <chrono>
#include <memory>
#include <string>

namespace wuxia {

/// The client's TCP connection. One thread connects, receives, echoes keep-alives and sends what the others have
/// queued; a second closes a link that has been silent, or has not taken what waits to be sent, for half a minute.
/// Every connect that starts ends in exactly one close event.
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

    /// Ends the connection or the attempt at one and waits for the threads: at once, but for a graceful close under
    /// way, which first sends what it took, within its grace.
    void Uninit();

    /// Starts connecting to a dotted IPv4 address; the outcome is an accept event. False unless idle.
    bool Connect(const std::string& host, std::uint16_t port);

    /// Seals the packet and queues it for the network thread, which sends packets in the order sealed. False unless
    /// connected and the body fits a packet; a queue that has grown past what a live peer would leave also ends the
    /// connection, and so does a send that fails later.
    bool SendData(MessageId id, BodyView body = {});

    /// More than this many bytes waiting to be sent means that the peer has stopped reading.
    static constexpr std::size_t kMostWaitingBytes = 4 << 20;

    /// Only while connected: ends the connection gracefully. What SendData has taken is still sent, within a few
    /// seconds, and the close event follows. The connection's failures drop what waits instead.
    bool Disconnect();

    Status status() const;
    bool isConnected() const { return status().state == State::Connected; }

    /// Why the last connection was given up, if it was over what the peer sent or left unread.
    std::string_view lastError() const;

private:
    class CNetworkThread;
    class CDetectThread;

    bool ConnectSocket();
    int connectToHost();
    bool RecvData();
    bool receive();
    bool sendWaiting();
    int graceLeftMilliseconds() const;
    void awaitGracefulSend() const;
    std::string_view deliverPackets();
    bool queuePacket(MessageId id, BodyView body);
    bool disconnectLocked();
    void RestSocketData();
    bool DetectSocket(float seconds);

    /// Wakes the network thread from its wait for the socket when packets are queued.
    int m_wake = -1;
    /// What the network thread has taken from the queue and not yet sent; only it touches them.
    Body m_sending;
    std::size_t m_sendingFrom = 0;
    /// The end of the stream has followed the last bytes of a graceful close.
    bool m_halfClosed = false;

    /// Guards everything below it but the threads. Taken before the handler's own lock, never held over a join, a
    /// send or anything else that may wait.
    mutable Mutex m_mutex;
    /// Other threads only shut it down; the receiver closes it, so its number cannot be reused under them.
    int m_descriptor = -1;
    State m_state = State::Idle;
    /// Closing, but still sending what was queued before, until the grace ends.
    bool m_closingGracefully = false;
    std::chrono::steady_clock::time_point m_graceEnds;
    std::string m_host;
    std::uint16_t m_port = 0;
    std::uint16_t m_localPort = 0;
    MsgHandler* m_handler = nullptr;
    PacketStream m_stream{PacketStream::Side::Client};
    std::uint32_t m_idleSeconds = 0;
    std::string_view m_lastError;
    /// Sealed packets in the order of sealing, not yet taken by the network thread.
    Body m_outgoing;
    /// Bytes taken for sending and bytes sent, on this connection.
    std::uint64_t m_takenBytes = 0;
    std::uint64_t m_wireBytes = 0;
    /// Sent bytes at the watchdog's last check, and how long bytes have waited since any went out.
    std::uint64_t m_wireBytesChecked = 0;
    std::uint32_t m_stalledSeconds = 0;

    std::unique_ptr<CDetectThread> m_watchdog;
    std::unique_ptr<CNetworkThread> m_receiver;
};

} // namespace wuxia
