/*
 * Does arithmetic on day, hour and minute by turning each time into one count of minutes and,
 * where a time is wanted, back again. Inputs therefore need not be normalised: 1:70 and 2:10
 * compare as equal. The current time comes from the server's clock, not the device's, and carries
 * neither seconds nor a day.
 */
#include "data/contests/TimeControl.h"

#include "base/Strings.h"
#include "config/ContestTables.h"
#include "data/GameData.h"

#include <algorithm>
#include <limits>

namespace wuxia::TimeControl {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

/// Times come from tables and the server, so their sums are taken in 64 bits and what goes back into an int is held
/// at its ends.
std::int64_t allMinutes(TimeHourMin time)
{
    // The day is widened before the multiplication; in int, a large day times 1440 would overflow.
    return std::int64_t{time.day} * kMinutesPerDay + std::int64_t{time.hour} * kMinutesPerHour + time.minute;
}

int held(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TimeHourMin fromMinutes(std::int64_t minutes)
{
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again. For -1 minute this gives 1439, which is 23:59, and the day becomes (-1 - 1439)
    // / 1440 = -1.
    const std::int64_t ofDay = (minutes % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    return {.hour = static_cast<int>(ofDay / kMinutesPerHour),
            .minute = static_cast<int>(ofDay % kMinutesPerHour),
            .day = held((minutes - ofDay) / kMinutesPerDay)};
}

} // namespace

int getTimeAllMin(TimeHourMin time)
{
    return held(allMinutes(time));
}

TimeHourMin formatTime(TimeHourMin time)
{
    return fromMinutes(allMinutes(time));
}

TimeHourMin timeAdd(TimeHourMin time, int minutes)
{
    return fromMinutes(allMinutes(time) + minutes);
}

TimeHourMin timeSub(TimeHourMin time, int minutes)
{
    return fromMinutes(allMinutes(time) - minutes);
}

int timeDura(TimeHourMin from, TimeHourMin to)
{
    // Negative when `to` is earlier. From 23:50 to 0:10 of day 1 is 20 minutes, but with day 0 on
    // both it is -1420.
    return held(allMinutes(to) - allMinutes(from));
}

int cmpTime(TimeHourMin a, TimeHourMin b)
{
    // Compared in 64 bits, because two different times held at the end of the int range would look
    // equal.
    const std::int64_t difference = allMinutes(a) - allMinutes(b);
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

int cmpTimeSpace(TimeHourMin start, TimeHourMin end, TimeHourMin time)
{
    // A span across midnight needs day 1 on its end. From 23:00 to 1:00 with day 0 on both, no
    // time lies within.
    if (cmpTime(time, start) < 0)
        return -1;
    return cmpTime(time, end) > 0 ? 1 : 0;
}

TimeHourMin getTimeByStringMinute(std::string_view text)
{
    const auto [hour, minute] = TimeOfDay::parse(text);
    return {hour, minute};
}

TimeHourMin getCurTime()
{
    const std::tm now = utilString::serverLocalTime(gameData().GetServerTime());
    return {now.tm_hour, now.tm_min};
}

std::string getTimeStringByInt(std::int64_t serverTime)
{
    return utilString::ServertimeTostring2(serverTime);
}

} // namespace wuxia::TimeControl
