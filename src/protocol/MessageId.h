#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace wuxia {

/// Names a message: the family, and the message within it. Written "main/sub".
struct MessageId {
    std::uint16_t main = 0;
    std::uint16_t sub = 0;

    constexpr auto operator<=>(const MessageId&) const = default;
};

/// The bytes of a message, without the packet's header.
using Body = std::vector<std::uint8_t>;
using BodyView = std::span<const std::uint8_t>;

namespace msg {

/// Most replies begin with a result code. A family's header names the other codes that its replies carry.
inline constexpr std::int16_t kSuccess = 1000;

/// Success in the few replies whose result is a single byte.
inline constexpr std::int8_t kByteSuccess = 0;

} // namespace msg
} // namespace wuxia
