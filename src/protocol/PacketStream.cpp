/*
 * Frames and encrypts outgoing packets, and cuts received bytes back into decrypted ones. Bytes
 * gather in m_received until next() finds a whole packet, which it copies to m_incoming and
 * decrypts there. The packet counts also decide when a seed is due, and an error stops next()
 * until reset().
 */
#include "protocol/PacketStream.h"

#include "base/Clock.h"
#include "protocol/MessageIn.h"

#include <algorithm>

namespace wuxia {

BodyView PacketStream::seal(MessageId id, BodyView body)
{
    if (body.size() > kMaxPacketBody)
        return {};
    std::memcpy(&m_outgoing[kPacketIdOffset], &id, sizeof id);
    std::ranges::copy(body, &m_outgoing[kPacketHeaderSize]);

    // Decided before the count goes up, so only the client's first packet after a reset gets a
    // seed.
    std::optional<std::uint32_t> seed;
    if (m_side == Side::Client && m_dwSendPacketCount == 0)
        seed = ClientCrypt::makeSeed(unixTime());
    ++m_dwSendPacketCount;
    return {m_outgoing.data(), m_crypt.EncryptBuffer(m_outgoing, kPacketHeaderSize + body.size(), seed)};
}

std::optional<Packet> PacketStream::next()
{
    if (!m_error.empty() || m_fill < kPacketHeaderSize)
        return std::nullopt;

    const std::size_t seedSize = m_side == Side::Server && m_receivedPackets == 0 ? kSeedSize : 0;
    const std::size_t length = utilNet::MessageIn(m_received).readUint16();
    if (m_received[kPacketVersionOffset] != kPacketVersion)
        return fail("RecvData Err(Packet version err)");
    // Checked before waiting for the rest: a bad length fails at once, and an accepted one fits
    // m_incoming.
    if (length > kMaxPacketSize + seedSize || length < kPacketHeaderSize + seedSize)
        return fail("RecvData Err(Packet size too long)");
    if (m_fill < length)
        return std::nullopt;

    std::span packet(m_incoming.data(), length);
    std::memcpy(packet.data(), m_received.data(), length);
    m_fill -= length;
    std::memmove(m_received.data(), m_received.data() + length, m_fill);

    if (seedSize > 0)
        packet = m_crypt.takeSeed(packet);
    if (!m_crypt.CrevasseBuffer(packet))
        return fail("RecvData Err(Packet check err)");
    ++m_receivedPackets;

    utilNet::MessageIn ids(packet.subspan(kPacketIdOffset));
    return Packet{{ids.readUint16(), ids.readUint16()}, packet.subspan(kPacketHeaderSize)};
}

void PacketStream::reset()
{
    m_crypt.Rest();
    m_dwSendPacketCount = m_receivedPackets = 0;
    m_error = {};
    m_fill = 0;
}

std::nullopt_t PacketStream::fail(std::string_view error)
{
    // Only a view is kept, so the text must outlive it; next() passes literals.
    m_error = error;
    return std::nullopt;
}

} // namespace wuxia
