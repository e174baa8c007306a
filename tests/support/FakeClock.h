#pragma once

#include "base/Clock.h"

#include <atomic>

namespace wuxia::test {

/// The process's clock for its scope. It stands still until it is moved.
class FakeClock : public Clock {
public:
    /// Monday, 1 January 2024, 12:00 on the server's clock.
    static constexpr std::int64_t kDefaultStart = 1'704'081'600;

    explicit FakeClock(std::int64_t unixTime = kDefaultStart) { setUnixTime(unixTime); }

    void advance(std::chrono::duration<double> span)
    {
        const auto step = std::chrono::round<std::chrono::microseconds>(span);
        m_wall = m_wall.load() + step;
        m_steady = m_steady.load() + step;
    }

    /// Moves the wall time only, as a player who sets the device's clock does.
    void setUnixTime(std::int64_t seconds) { m_wall = WallTime(std::chrono::seconds(seconds)); }

    WallTime wallTime() const override { return m_wall; }
    SteadyTime steadyTime() const override { return m_steady; }

private:
    std::atomic<WallTime> m_wall;
    std::atomic<SteadyTime> m_steady{SteadyTime(std::chrono::hours(1))};
    Subscription m_installed = useClock(*this);
};

} // namespace wuxia::test
