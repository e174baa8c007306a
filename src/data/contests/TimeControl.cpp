#include "data/contests/TimeControl.h"

#include "base/Strings.h"
#include "config/ContestTables.h"
#include "data/GameData.h"

namespace wuxia::TimeControl {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

} // namespace

int getTimeAllMin(TimeHourMin time)
{
    return time.day * kMinutesPerDay + time.hour * kMinutesPerHour + time.minute;
}

TimeHourMin formatTime(TimeHourMin time)
{
    const int minutes = getTimeAllMin(time);
    const int ofDay = (minutes % kMinutesPerDay + kMinutesPerDay) % kMinutesPerDay;
    return {
        .hour = ofDay / kMinutesPerHour, .minute = ofDay % kMinutesPerHour, .day = (minutes - ofDay) / kMinutesPerDay};
}

TimeHourMin timeAdd(TimeHourMin time, int minutes)
{
    time.minute += minutes;
    return formatTime(time);
}

TimeHourMin timeSub(TimeHourMin time, int minutes)
{
    return timeAdd(time, -minutes);
}

int timeDura(TimeHourMin from, TimeHourMin to)
{
    return getTimeAllMin(to) - getTimeAllMin(from);
}

int cmpTime(TimeHourMin a, TimeHourMin b)
{
    return std::clamp(timeDura(b, a), -1, 1);
}

int cmpTimeSpace(TimeHourMin start, TimeHourMin end, TimeHourMin time)
{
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
