#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace wuxia {

/// A packet is a uint16 length, a check byte, a version byte, the two message ids and the body.
inline constexpr std::size_t kPacketHeaderSize = 8;
inline constexpr std::size_t kPacketCheckOffset = 2;
inline constexpr std::size_t kPacketVersionOffset = 3;
/// Where the ids begin, and with them the scrambled part.
inline constexpr std::size_t kPacketIdOffset = 4;
inline constexpr std::size_t kMaxPacketSize = 4096;
inline constexpr std::size_t kMaxPacketBody = kMaxPacketSize - kPacketHeaderSize;
inline constexpr std::uint8_t kPacketVersion = 1;
/// The client's first packet carries the seed, in the clear, between header and body.
inline constexpr std::size_t kSeedSize = 4;

/// One end's scrambler for one connection. From the message ids on, bytes are substituted with a running offset
/// and then XOR-ed in a chain of words, so packets must be handled in their order on the wire.
class ClientCrypt {
public:
    /// The seed for a connection that begins at this time, in seconds since 1970.
    static std::uint32_t makeSeed(std::int64_t time);

    /// Scrambles the packet of `length` bytes at the start of `buffer`, whose ids are in place, and fills in the rest
    /// of its header. A seed, given with the client's first packet, becomes both keys and is inserted.
    /// Returns the new length; 0 when the buffer has no room for the seed.
    std::size_t EncryptBuffer(std::span<std::uint8_t> buffer, std::size_t length,
                              std::optional<std::uint32_t> seed = {});

    /// Unscrambles one whole packet in place; false when its check fails.
    [[nodiscard]] bool CrevasseBuffer(std::span<std::uint8_t> packet);

    /// The server's side of a first packet: takes the seed out as both keys and returns the packet without it.
    std::span<std::uint8_t> takeSeed(std::span<std::uint8_t> packet);

    /// Back to the state in which a connection begins.
    void Rest() { *this = {}; }

private:
    std::uint8_t m_sendOffset = 0;
    std::uint8_t m_receiveOffset = 0;
    std::uint32_t m_sendKey = 0;
    std::uint32_t m_receiveKey = 0;
};

} // namespace wuxia
