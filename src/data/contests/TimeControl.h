#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wuxia {

struct TimeHourMin {
    int hour = 0;
    int minute = 0;
    /// Days from today.
    int day = 0;

    bool operator==(const TimeHourMin&) const = default;
};

/// Arithmetic on the server's time of day.
namespace TimeControl {

/// Carries minutes into hours and hours into days, either way.
TimeHourMin formatTime(TimeHourMin time);
TimeHourMin timeAdd(TimeHourMin time, int minutes);
TimeHourMin timeSub(TimeHourMin time, int minutes);
int getTimeAllMin(TimeHourMin time);
/// In minutes.
int timeDura(TimeHourMin from, TimeHourMin to);
/// -1, 0 or 1 as `a` is earlier than, the same as or later than `b`.
int cmpTime(TimeHourMin a, TimeHourMin b);
/// -1 before the span, 1 after it, 0 within it, both ends included.
int cmpTimeSpace(TimeHourMin start, TimeHourMin end, TimeHourMin time);

/// From "hour:minute".
TimeHourMin getTimeByStringMinute(std::string_view text);
TimeHourMin getCurTime();
/// "hh:mm:ss" of a server time.
std::string getTimeStringByInt(std::int64_t serverTime);

} // namespace TimeControl
} // namespace wuxia
