/*
 * Gives the time from an injected clock, or from the system clocks while none is set.
 */
#include "base/Clock.h"

#include <atomic>

namespace wuxia {

namespace {

constinit std::atomic<const Clock*> injectedClock = nullptr;

} // namespace

Subscription useClock(const Clock& clock)
{
    // Each handle puts back the clock it replaced, so nested handles must end in reverse order.
    return Subscription([previous = injectedClock.exchange(&clock)] { injectedClock = previous; });
}

WallTime wallTime()
{
    // Read once, so that a swap between the test and the call cannot yield null.
    const Clock* clock = injectedClock;
    return clock ? clock->wallTime() : std::chrono::system_clock::now();
}

SteadyTime steadyTime()
{
    const Clock* clock = injectedClock;
    return clock ? clock->steadyTime() : std::chrono::steady_clock::now();
}

std::int64_t unixTime()
{
    // Floor also rounds down before 1970: -0.5 s gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(wallTime().time_since_epoch()).count();
}

std::tm deviceLocalTime()
{
    const std::time_t now = unixTime();
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

std::int64_t utilZelo::GetMsTime()
{
    return std::chrono::floor<std::chrono::milliseconds>(wallTime().time_since_epoch()).count();
}

} // namespace wuxia
