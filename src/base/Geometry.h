#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <numbers>

namespace wuxia {

/// Angles are kept in degrees, and positive turns clockwise, as nodes do; the maths wants radians.
constexpr float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

template <class T>
concept Arithmetic = std::integral<T> || std::floating_point<T>;

/// A position or an offset in design points; y grows upward.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Takes any mix of number types, so that layout code needs no casts.
    constexpr Point(Arithmetic auto x, Arithmetic auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Point a, Point b)
{
    return (b - a).length();
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto width, Arithmetic auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height))
    {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Point center() const { return {width / 2, height / 2}; }
    /// The point at the given fractions of width and height, as an anchor names it.
    constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
};

/// An upright rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(Arithmetic auto x, Arithmetic auto y, Arithmetic auto width, Arithmetic auto height)
        : Rect(Point{x, y}, Size{width, height})
    {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return origin() + size().center(); }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr bool empty() const { return size().empty(); }

    /// Edges count as inside, here and in intersects().
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }

    /// Empty when the two do not overlap.
    constexpr Rect intersection(const Rect& other) const
    {
        const Point low{std::max(x, other.x), std::max(y, other.y)};
        const Point high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
        return {low.x, low.y, std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)};
    }
};

/// A 2D transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    constexpr Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The transform that applies `inner` first and then this one.
    constexpr Affine operator*(const Affine& inner) const
    {
        const Point origin = *this * Point{inner.tx, inner.ty};
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// A transform of scale zero has no inverse: every point then maps outside every rectangle.
    constexpr Affine inverse() const
    {
        const float determinant = a * d - b * c;
        if (determinant == 0)
            return {0, 0, 0, 0, -1e30f, -1e30f};
        const float k = 1 / determinant;
        return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
    }

    /// The upright rectangle around the transformed one.
    constexpr Rect bounds(const Rect& rect) const
    {
        const Point p = *this * rect.origin();
        const Point across{a * rect.width, b * rect.width};
        const Point up{c * rect.height, d * rect.height};
        const auto [left, right] = std::minmax({p.x, p.x + across.x, p.x + up.x, p.x + across.x + up.x});
        const auto [bottom, top] = std::minmax({p.y, p.y + across.y, p.y + up.y, p.y + across.y + up.y});
        return {left, bottom, right - left, top - bottom};
    }
};

inline constexpr Point kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Point kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};

} // namespace wuxia
