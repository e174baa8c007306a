/*
 * Scrambles and unscrambles packets in place. Sending substitutes each byte through a table at a
 * running offset, then XORs the words with a chain of keys; receiving undoes this in reverse
 * order. Offsets and keys run on from packet to packet, separately for each direction. A first
 * packet's seed sets both keys: EncryptBuffer() inserts it, and takeSeed() must remove it before
 * CrevasseBuffer() runs.
 */
#include "protocol/ClientCrypt.h"

#include "base/BuildSettings.h"

#include <algorithm>
#include <cstring>
#include <ranges>

namespace wuxia {
namespace {

using namespace buildSettings;

constexpr std::size_t kWordSize = 4;

constexpr auto kReceivingTable = [] {
    std::array<std::uint8_t, 256> inverse{};
    for (int plain = 0; plain < 256; ++plain)
        inverse[kScramblerTable[plain]] = static_cast<std::uint8_t>(plain);
    return inverse;
}();

constexpr bool isInTable(int byte)
{
    return kScramblerTable[kReceivingTable[byte]] == byte;
}

static_assert(std::ranges::all_of(std::views::iota(0, 256), isInTable), "the scrambler's table must be a permutation");

std::uint32_t mix(std::uint32_t half)
{
    return ((half & 0xFFFF) * kScramblerMultiplier + kScramblerAddend) >> 16;
}

std::uint32_t nextKey(std::uint32_t cipherWord)
{
    return (mix(cipherWord >> 16) << 16 | mix(cipherWord)) ^ kScramblerMask;
}

/// XORs the bytes with the chain of keys, which follows the words as they are on the wire. A short last word counts as
/// filled up with plain zeros.
void chain(std::span<std::uint8_t> bytes, std::uint32_t& key, bool sending)
{
    for (std::size_t at = 0; at < bytes.size(); at += kWordSize) {
        const std::size_t size = std::min(kWordSize, bytes.size() - at);
        // Both ends must get the same next key from a short last word. Sending fills the missing
        // bytes with 0, which the XOR turns into key bytes; receiving starts with those key bytes
        // in place.
        std::uint32_t before = sending ? 0 : key;
        std::memcpy(&before, &bytes[at], size);
        const std::uint32_t after = before ^ key;
        std::memcpy(&bytes[at], &after, size);
        // The key comes from the scrambled word, which both ends know: the output when sending,
        // the input when receiving.
        key = nextKey(sending ? after : before);
    }
}

} // namespace

std::uint32_t ClientCrypt::makeSeed(std::int64_t time)
{
    return (mix(static_cast<std::uint32_t>(time)) | kScramblerSeedPattern) ^ kScramblerMask;
}

std::size_t ClientCrypt::EncryptBuffer(std::span<std::uint8_t> buffer, std::size_t length,
                                       std::optional<std::uint32_t> seed)
{
    const std::size_t wireLength = length + (seed ? kSeedSize : 0);
    if (length < kPacketHeaderSize || wireLength > buffer.size())
        return 0;

    const auto scrambled = buffer.first(length).subspan(kPacketIdOffset);
    std::uint8_t check = 0;
    for (std::uint8_t& byte : scrambled) {
        // The check is the negated sum of the plain bytes: 10 and 20 give 226, and 226 + 10 + 20
        // wraps to 0 in CrevasseBuffer().
        check -= byte;
        byte = kScramblerTable[static_cast<std::uint8_t>(byte + m_sendOffset)];
        m_sendOffset += kScramblerStep;
    }
    if (seed)
        m_sendKey = m_receiveKey = *seed;
    chain(scrambled, m_sendKey, true);

    if (seed) {
        std::uint8_t* body = buffer.data() + kPacketHeaderSize;
        // Done after scrambling, so the seed enters neither the check nor the offset.
        std::memmove(body + kSeedSize, body, length - kPacketHeaderSize);
        std::memcpy(body, &*seed, kSeedSize);
    }
    buffer[0] = static_cast<std::uint8_t>(wireLength);
    buffer[1] = static_cast<std::uint8_t>(wireLength >> 8);
    buffer[kPacketCheckOffset] = check;
    buffer[kPacketVersionOffset] = kPacketVersion;
    return wireLength;
}

bool ClientCrypt::CrevasseBuffer(std::span<std::uint8_t> packet)
{
    if (packet.size() < kPacketHeaderSize)
        return false;

    const auto scrambled = packet.subspan(kPacketIdOffset);
    // Key and offset move on even when the check then fails.
    chain(scrambled, m_receiveKey, false);
    std::uint8_t sum = packet[kPacketCheckOffset];
    for (std::uint8_t& byte : scrambled) {
        byte = static_cast<std::uint8_t>(kReceivingTable[byte] - m_receiveOffset);
        m_receiveOffset += kScramblerStep;
        sum += byte;
    }
    return sum == 0;
}

std::span<std::uint8_t> ClientCrypt::takeSeed(std::span<std::uint8_t> packet)
{
    if (packet.size() < kPacketHeaderSize + kSeedSize)
        return {};
    std::memcpy(&m_receiveKey, &packet[kPacketHeaderSize], kSeedSize);
    m_sendKey = m_receiveKey;
    // The header slides over the seed, so that ids and body adjoin again as when they were
    // scrambled. Its length field still counts the seed.
    std::memmove(&packet[kSeedSize], packet.data(), kPacketHeaderSize);
    return packet.subspan(kSeedSize);
}

} // namespace wuxia
