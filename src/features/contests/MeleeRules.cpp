#include "features/contests/MeleeRules.h"

#include "base/Format.h"

namespace wuxia {
namespace {

bool usablePause(int pauseSeconds)
{
    return pauseSeconds >= 60 && pauseSeconds % 60 == 0;
}

} // namespace

std::optional<std::string> getTimeCountString(int pauseSeconds, ClockTime start, ClockTime now)
{
    if (!usablePause(pauseSeconds))
        return std::nullopt;
    const int minutes = (now.hour - start.hour) * 60 + now.minute - start.minute;
    int period = minutes % (pauseSeconds / 60);
    if (period < 0)
        period += pauseSeconds / 60;
    const int remaining = pauseSeconds - (period * 60 + now.second);
    return Strprintf("%02d:%02d", remaining / 60, remaining % 60);
}

bool isServerTimeDelay(int resultCount, int pauseSeconds, ClockTime start, ClockTime now)
{
    if (!usablePause(pauseSeconds))
        return false;
    const int elapsed = (now.hour * 3600 + now.minute * 60 + now.second) - (start.hour * 3600 + start.minute * 60);
    return resultCount != elapsed / pauseSeconds + 1;
}

} // namespace wuxia
