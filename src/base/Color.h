/*
 * Holds an opaque colour of three 8-bit channels, white by default, with a few named constants
 * built at compile time.
 */
#pragma once

#include <cstdint>

namespace wuxia {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb)
    {
        // Each cast keeps the low 8 bits: 0xFF8040 gives 255, 128, 64.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};

} // namespace wuxia
