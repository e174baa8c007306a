#pragma once

#include "base/Subscription.h"

#include <chrono>
#include <cstdint>
#include <ctime>

namespace wuxia {

using WallTime = std::chrono::system_clock::time_point;
using SteadyTime = std::chrono::steady_clock::time_point;

/// Where the process gets its time. It is asked from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime wallTime() const = 0;
    virtual SteadyTime steadyTime() const = 0;
};

/// Puts a clock in place of the current one for as long as the handle lives.
Subscription useClock(const Clock& clock);

/// The date and time of day; it may jump.
WallTime wallTime();
/// For measuring spans; it never goes back.
SteadyTime steadyTime();
/// The wall time in seconds since 1970.
std::int64_t unixTime();
/// The wall time broken down in the device's zone.
std::tm deviceLocalTime();

namespace utilZelo {

/// The wall time in milliseconds since 1970.
std::int64_t GetMsTime();

} // namespace utilZelo

} // namespace wuxia
