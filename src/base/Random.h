#pragma once

#include <cstdint>

namespace wuxia {

/// The sequence of srand48 and lrand48 as a value: a copy repeats it, on every platform.
class Random {
public:
    /// As with srand48, the low 32 bits of the seed count.
    constexpr explicit Random(std::int64_t seed = 0)
        : m_state(std::uint64_t{static_cast<std::uint32_t>(seed)} << 16 | 0x330E)
    {}

    constexpr bool operator==(const Random&) const = default;

    /// 0 to 2^31 - 1.
    constexpr int next()
    {
        m_state = (m_state * 0x5DEECE66D + 0xB) & 0xFFFF'FFFF'FFFF;
        return static_cast<int>(m_state >> 17);
    }

    /// Both ends included. An empty range gives `low`, and still takes its draw.
    constexpr int randInt(int low, int high)
    {
        const std::int64_t count = std::int64_t{high} - low + 1;
        const int draw = next();
        return count > 0 ? static_cast<int>(low + draw % count) : low;
    }

    /// One of 10,001 evenly spaced values, both ends included.
    constexpr float randFloat(float from, float to)
    {
        return static_cast<float>(randInt(0, 10000)) / 10000 * (to - from) + from;
    }

    /// next() / 2^31: from 0 up to, but never, 1.
    constexpr double unit() { return next() / 2147483648.0; }

private:
    std::uint64_t m_state;
};

/// The process-wide generator. Main thread only.
namespace utilRandom {

/// Seeds it from the clock unless it has a seed already. Every draw does this first.
void Init();
void seed(std::int64_t seed);
/// Forgets the seed.
void reset();

Random& generator();
int randInt(int low, int high);
float randFloat(float from, float to);
double unit();

} // namespace utilRandom

} // namespace wuxia
