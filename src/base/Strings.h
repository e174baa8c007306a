#pragma once

#include "base/Format.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
/// The server's day and clock are those of UTC+8, wherever the device is.
inline constexpr int kServerUtcOffset = 8 * kSecondsPerHour;

namespace utilString {

std::string IntToString(int value);
std::string Int64ToString(std::int64_t value);
std::string FloatToString(float value, std::string_view pattern = "%.2f");

/// These read the number at the start of the text, as atoi and strtod do; 0 when there is none.
int ToInt(std::string_view text);
std::int64_t ToInt64(std::string_view text);
float ToFloat(std::string_view text);

/// The field at the cursor. The cursor moves past the delimiter, or becomes -1 at the end of the text.
std::string Tokenize(std::string_view text, std::string_view delimiter, int& cursor);
/// The first field, and those after it up to the first empty one: "a,,b" gives only "a". None for an empty text.
std::vector<std::string> Tokenize(std::string_view text, std::string_view delimiter);
std::vector<int> GetIntListTokenByComma(std::string_view text);

/// One string for each character. Stray bytes are skipped; a character cut short keeps the bytes it has.
std::vector<std::string> Utf8StringSplit(std::string_view text);
int GetUtf8StringWordLength(std::string_view text);

std::string GetFileName(std::string_view path);
/// Empty for a name without a point.
std::string GetFileNameExceptExtension(std::string_view path);

/// Above 99,999, rounded down to ten thousands or hundred millions.
std::string resourcenumTostring(std::int64_t amount);
/// Shortened only when no digit is lost.
std::string awardnumTostring(std::int64_t amount);

/// Between Unix time and the server's calendar.
std::tm serverLocalTime(std::int64_t time);
std::int64_t serverMkTime(std::tm parts);

/// "HH:MM" on the server's clock.
std::string ServertimeTostring(std::int64_t time);
/// "HH:MM:SS" on the server's clock.
std::string ServertimeTostring2(std::int64_t time);
/// A duration as "HH:MM:SS"; the hours wrap at 24.
std::string timeTostring(std::int64_t seconds);
/// A duration as "MM:SS"; the minutes wrap at 60.
std::string timeTostring2(std::int64_t seconds);
/// A duration as "HH:MM:SS" with as many hours as it takes.
std::string timeTostring4(std::int64_t seconds);
/// A duration in its two largest units, named by words of the text table.
std::string buildtimeTostring(std::int64_t seconds);

} // namespace utilString

} // namespace wuxia
