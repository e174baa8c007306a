/*
 * Works out the countdown and the expected match number from clock times alone, with no state.
 * Both functions refuse a pause that is not a positive multiple of a minute.
 */
#include "features/contests/MeleeRules.h"

#include "base/Format.h"

#include <cstdint>

namespace wuxia {
namespace {

/// The start comes from a table: its hours may be any int.
std::int64_t minutesOfDay(ClockTime time)
{
    return std::int64_t{time.hour} * 60 + time.minute;
}

bool usablePause(int pauseSeconds)
{
    return pauseSeconds >= 60 && pauseSeconds % 60 == 0;
}

} // namespace

// With a pause of 300 and a start at 20:00, 20:07:30 is 150 seconds into a period and gives
// "02:30". Before the start the remainder is negative and is lifted into range.
std::optional<std::string> getTimeCountString(int pauseSeconds, ClockTime start, ClockTime now)
{
    if (!usablePause(pauseSeconds))
        return std::nullopt;
    const std::int64_t minutes = minutesOfDay(now) - minutesOfDay(start);
    std::int64_t period = minutes % (pauseSeconds / 60);
    if (period < 0)
        period += pauseSeconds / 60;
    const auto remaining = static_cast<int>(pauseSeconds - (period * 60 + now.second));
    return Strprintf("%02d:%02d", remaining / 60, remaining % 60);
}

bool isServerTimeDelay(int resultCount, int pauseSeconds, ClockTime start, ClockTime now)
{
    if (!usablePause(pauseSeconds))
        return false;
    const std::int64_t elapsed = (minutesOfDay(now) - minutesOfDay(start)) * 60 + now.second;
    return resultCount != elapsed / pauseSeconds + 1;
}

} // namespace wuxia
