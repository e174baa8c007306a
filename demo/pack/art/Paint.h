#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

namespace wuxia::demo {

constexpr double kTurn = 2 * std::numbers::pi;

/// A point of a picture; y grows downwards.
struct Spot {
    double x = 0;
    double y = 0;

    Spot operator+(Spot other) const { return {x + other.x, y + other.y}; }
    Spot operator-(Spot other) const { return {x - other.x, y - other.y}; }
    Spot operator*(double factor) const { return {x * factor, y * factor}; }
};

/// The step of this length at this many degrees clockwise from the x axis.
inline Spot polar(double degrees, double length)
{
    return Spot{std::cos(degrees * kTurn / 360), std::sin(degrees * kTurn / 360)} * length;
}

struct Ink {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    Ink mixed(Ink other, double share) const
    {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }
    /// Lights lean to yellow and shadows to plum, as a painter would mix them.
    Ink lighter(double share) const { return mixed({1, 0.99, 0.92, a}, share); }
    Ink darker(double share) const { return mixed({0.06, 0.02, 0.05, a}, share); }
    Ink faded(double share) const { return {r, g, b, a * share}; }
};

constexpr Ink rgb(std::uint32_t hex)
{
    return {(hex >> 16) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0};
}

constexpr Ink kWhite = rgb(0xffffff);
constexpr Ink kSoot = rgb(0x24181a);
constexpr Ink kGold = rgb(0xe6b84e);
constexpr Ink kVermilion = rgb(0xb5332a);

/// A palette name or "#rrggbb", then any of "+n" (lighter), "-n" (darker) and "/n" (opacity), in per cent.
std::optional<Ink> parseInk(std::string_view text);

/// One ink, or a gradient of evenly spaced inks along a line or outwards over an ellipse.
struct Paint {
    Paint(Ink ink) : stops{ink} {}
    Paint(Spot from, Spot to, std::vector<Ink> stops) : stops(std::move(stops)), from(from), to(to) {}

    static Paint radial(Spot centre, Spot radii, std::vector<Ink> stops)
    {
        Paint paint(centre, radii, std::move(stops));
        paint.isRadial = true;
        return paint;
    }

    std::vector<Ink> stops;
    Spot from;
    Spot to;
    bool isRadial = false;
};

/// Random numbers that are the same with every standard library.
class Dice {
public:
    explicit Dice(double seed) : m_state(static_cast<std::int64_t>(seed) * 0x2545f4914f6cdd1dull) {}

    double between(double low, double high)
    {
        std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return low + (high - low) * static_cast<double>(bits >> 11) * 0x1p-53;
    }
    double around(double reach) { return between(-reach, reach); }
    bool chance(double share) { return between(0, 1) < share; }

private:
    std::uint64_t m_state;
};

} // namespace wuxia::demo
