/*
 * Converts between text and numbers, splits delimited or UTF-8 text, and words amounts, clock
 * times and durations. ToInt and the comma list rest on ToInt64, and the Tokenize that returns a
 * list steps the cursor overload through the text. Clock texts shift a Unix time by the server's
 * offset and then break it down as UTC, so the device's time zone plays no part. Unit words are
 * looked up through text() at each call.
 */
#include "base/Strings.h"

#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>

namespace wuxia::utilString {

namespace {

constexpr std::int64_t kWan = 10'000;
constexpr std::int64_t kYi = 100'000'000;

/// 0 for a byte that starts no character.
std::size_t utf8Length(char lead)
{
    // The leading one bits of the first byte give the length: 0xE4 is 1110 0100, so 3 bytes. A
    // continuation byte such as 0xA0 has a single one and gives 0.
    const auto ones = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(lead)));
    if (ones == 0)
        return 1;
    return ones >= 2 && ones <= 4 ? ones : 0;
}

std::tm utcParts(std::int64_t time)
{
    const std::time_t seconds = time;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

std::string clockText(const std::tm& parts)
{
    return Strprintf("%02d:%02d:%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::string withUnit(std::int64_t count, std::string_view unitKey)
{
    return Strprintf("%02d%s", count, text(unitKey));
}

} // namespace

std::string IntToString(int value)
{
    return std::to_string(value);
}

std::string Int64ToString(std::int64_t value)
{
    return std::to_string(value);
}

std::string FloatToString(float value, std::string_view pattern)
{
    return Strprintf(pattern, value);
}

int ToInt(std::string_view text)
{
    // Beyond the range of int only the low 32 bits remain: "4294967297" gives 1.
    return static_cast<int>(ToInt64(text));
}

std::int64_t ToInt64(std::string_view text)
{
    // Nearly every number is plain digits, which need no terminated copy.
    std::int64_t number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{})
        return number;
    // Covers what from_chars refuses: leading blanks, a plus sign, and numbers out of range, which
    // strtoll clamps to the nearest limit.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

float ToFloat(std::string_view text)
{
    return static_cast<float>(std::strtod(std::string(text).c_str(), nullptr));
}

std::string Tokenize(std::string_view text, std::string_view delimiter, int& cursor)
{
    if (cursor < 0)
        return {};
    // A cursor past the end would make substr throw; pulled back, it gives an empty field.
    const auto start = std::min(static_cast<std::size_t>(cursor), text.size());
    const auto end = delimiter.empty() ? text.npos : text.find(delimiter, start);
    // With "a,b" and a cursor of 0 the comma is at 1, so "a" is returned and the cursor becomes 2;
    // the next call returns "b" and sets -1.
    cursor = end == text.npos ? -1 : static_cast<int>(end + delimiter.size());
    return std::string(text.substr(start, end - start));
}

std::vector<std::string> Tokenize(std::string_view text, std::string_view delimiter)
{
    std::vector<std::string> fields;
    if (text.empty())
        return fields;
    int cursor = 0;
    std::string field = Tokenize(text, delimiter, cursor);
    // A finished cursor and an empty field look the same here, and either ends the loop. The first
    // field is added unchecked, so ",b" gives "" and "b".
    do {
        fields.push_back(std::move(field));
        field = Tokenize(text, delimiter, cursor);
    } while (!field.empty());
    return fields;
}

std::vector<int> GetIntListTokenByComma(std::string_view text)
{
    std::vector<int> numbers;
    for (const auto& field : Tokenize(text, ","))
        numbers.push_back(ToInt(field));
    return numbers;
}

std::vector<std::string> Utf8StringSplit(std::string_view text)
{
    std::vector<std::string> characters;
    while (!text.empty()) {
        const std::size_t length = utf8Length(text.front());
        if (length > 0)
            characters.emplace_back(text.substr(0, length));
        // A stray byte has length 0 but must still be removed, or the loop would never end. The
        // upper bound matters for a cut character, which claims more bytes than are left.
        text.remove_prefix(std::clamp<std::size_t>(length, 1, text.size()));
    }
    return characters;
}

int GetUtf8StringWordLength(std::string_view text)
{
    return static_cast<int>(Utf8StringSplit(text).size());
}

std::string GetFileName(std::string_view path)
{
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == path.npos ? path : path.substr(slash + 1));
}

std::string GetFileNameExceptExtension(std::string_view path)
{
    const std::string name = GetFileName(path);
    const auto point = name.rfind('.');
    // Only the last point counts: "a.tar.gz" gives "a.tar". A name with no point comes back
    // unchanged.
    return point == name.npos ? name : name.substr(0, point);
}

std::string resourcenumTostring(std::int64_t amount)
{
    if (amount < 10 * kWan)
        return Int64ToString(amount);
    // 123,456 becomes 12 with the "wan" word; the "yi" word takes over only from 1,000,000,000.
    if (amount < 10 * kYi)
        return Int64ToString(amount / kWan) + text("wan");
    return Int64ToString(amount / kYi) + text("yi");
}

std::string awardnumTostring(std::int64_t amount)
{
    if (amount < kWan || amount % kWan != 0)
        return Int64ToString(amount);
    // Must come before the shorter unit, since a multiple of kYi is also one of kWan: 300,000,000
    // gives 3 with the "yi" word, not 30,000 with "wan".
    if (amount % kYi == 0)
        return Int64ToString(amount / kYi) + text("yi");
    return Int64ToString(amount / kWan) + text("wan");
}

std::tm serverLocalTime(std::int64_t time)
{
    // Times come off the wire, so the sum must not overflow.
    return utcParts(std::min(time, INT64_MAX - kServerUtcOffset) + kServerUtcOffset);
}

std::int64_t serverMkTime(std::tm parts)
{
    // Undoes serverLocalTime: timegm reads the fields as UTC, then the offset comes off. Fields
    // out of range carry over, so 32 January counts as 1 February.
    return timegm(&parts) - kServerUtcOffset;
}

std::string ServertimeTostring(std::int64_t time)
{
    const std::tm parts = serverLocalTime(time);
    return Strprintf("%02d:%02d", parts.tm_hour, parts.tm_min);
}

std::string ServertimeTostring2(std::int64_t time)
{
    return clockText(serverLocalTime(time));
}

std::string timeTostring(std::int64_t seconds)
{
    // The duration is read as a time of day after the epoch: 90,000 seconds, or 25 hours, shows
    // "01:00:00", where timeTostring4 shows "25:00:00".
    return clockText(utcParts(seconds));
}

std::string timeTostring2(std::int64_t seconds)
{
    const std::tm parts = utcParts(seconds);
    return Strprintf("%02d:%02d", parts.tm_min, parts.tm_sec);
}

std::string timeTostring4(std::int64_t seconds)
{
    return Strprintf("%02d:%02d:%02d", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                     seconds % kSecondsPerMinute);
}

std::string buildtimeTostring(std::int64_t seconds)
{
    const std::int64_t minutes = seconds / kSecondsPerMinute;
    const std::int64_t hours = seconds / kSecondsPerHour;
    const std::int64_t days = seconds / kSecondsPerDay;
    // 93,784 seconds is 1 day, 2 hours, 3 minutes and 4 seconds: 01 and 02 appear with their unit
    // words and the rest is dropped.
    if (days > 0)
        return withUnit(days, "day") + withUnit(hours % 24, "hour");
    if (hours > 0)
        return withUnit(hours, "hour") + withUnit(minutes % 60, "minute");
    if (minutes > 0)
        return withUnit(minutes, "minute") + withUnit(seconds % 60, "second");
    return withUnit(seconds, "second");
}

} // namespace wuxia::utilString
