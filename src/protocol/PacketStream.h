#pragma once

#include "protocol/ClientCrypt.h"
#include "protocol/MessageId.h"

#include <array>
#include <string_view>

namespace wuxia {

struct Packet {
    MessageId id;
    BodyView body;
};

/// One end of a connection without the socket: turns messages into scrambled packets, and the received bytes, however
/// they were cut, back into messages. Not thread-safe.
class PacketStream {
public:
    enum class Side { Client, Server };

    explicit PacketStream(Side side) : m_side(side) {}

    /// The bytes to send, valid until the next call; empty when the body is too long for a packet.
    /// The server must not send before it has received, since its key comes with the client's first packet.
    BodyView seal(MessageId id, BodyView body);

    /// Receive into freeSpace(), then report how many bytes came. There is room whenever next() has run dry.
    std::span<std::uint8_t> freeSpace() { return std::span(m_received).subspan(m_fill); }
    void received(std::size_t count) { m_fill += count; }

    /// The next whole packet, valid until the next call. Nothing when more bytes are needed, or when the stream is
    /// damaged: then error() says how, and the connection is lost.
    std::optional<Packet> next();
    std::string_view error() const { return m_error; }

    std::uint32_t sentPackets() const { return m_dwSendPacketCount; }
    std::uint32_t receivedPackets() const { return m_receivedPackets; }

    /// Ready for a new connection.
    void reset();

private:
    std::nullopt_t fail(std::string_view error);

    Side m_side;
    ClientCrypt m_crypt;
    std::uint32_t m_dwSendPacketCount = 0;
    std::uint32_t m_receivedPackets = 0;
    std::string_view m_error;
    std::size_t m_fill = 0;
    std::array<std::uint8_t, 5 * kMaxPacketSize> m_received{};
    std::array<std::uint8_t, kMaxPacketSize + kSeedSize> m_incoming{};
    std::array<std::uint8_t, kMaxPacketSize + kSeedSize> m_outgoing{};
};

} // namespace wuxia
