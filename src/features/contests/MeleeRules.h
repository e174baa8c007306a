#pragma once

#include <optional>
#include <string>

namespace wuxia {

struct ClockTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The time to the next match, "mm:ss", for a contest that started at `start` with `pauseSeconds` between matches.
/// None when the pause is no positive multiple of a minute, which the count cannot use.
std::optional<std::string> getTimeCountString(int pauseSeconds, ClockTime start, ClockTime now);
/// Whether the pairing of the match under way is still to come: fewer results than the clock has matches.
bool isServerTimeDelay(int resultCount, int pauseSeconds, ClockTime start, ClockTime now);

} // namespace wuxia
