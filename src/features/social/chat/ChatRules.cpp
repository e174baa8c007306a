/*
 * Plain decisions for the chat screens, with no state kept between calls: values go in, and runs,
 * merged lists or answers come out. A player line becomes coloured runs in lineRuns, and
 * tickerRuns can then shorten such runs for the ticker. Dates are taken from serverLocalTime, so
 * that date lines follow the server's day and not the device's.
 */
#include "features/social/chat/ChatRules.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "config/SensitiveWords.h"
#include "toolkit/Style.h"

#include <algorithm>

namespace wuxia::chatRules {

Color lineColor(int vipLevel)
{
    return vipLevel > 0 ? kGoldText : kWhite;
}

Segments lineRuns(std::string text, int vipLevel, bool filterOn)
{
    // The text was taken by value, so what the check changes stays out of the caller's string.
    // Without a word list it goes on as it is.
    if (const auto* words = SensitiveWords::instance())
        words->CheckSensitiveWords(text, true, filterOn);
    Segments runs;
    for (const StringItem& piece : ChatManager::parseString(text))
        runs.push_back({piece.text, lineColor(vipLevel)});
    return runs;
}

bool needsDateLine(std::int64_t lastTime, std::int64_t time)
{
    if (lastTime == kNoLineShown)
        return true;
    const std::tm last = utilString::serverLocalTime(lastTime);
    const std::tm day = utilString::serverLocalTime(time);
    // The day of the year alone repeats from year to year, so the year has to be compared too.
    return last.tm_year != day.tm_year || last.tm_yday != day.tm_yday;
}

std::string dateText(std::int64_t time)
{
    const std::tm day = utilString::serverLocalTime(time);
    return Strprintf("%d-%d-%d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
}

std::vector<WorldEntry> mergeWorld(const std::vector<PlayerMsg>& lines, const std::vector<SystemMsg>& notices)
{
    std::vector<WorldEntry> merged;
    auto line = lines.begin();
    auto notice = notices.begin();
    // Both lists must already be in time order. The strict comparison below is what puts a player
    // line first when the times are equal.
    while (line != lines.end() && notice != notices.end())
        if (notice->time < line->time)
            merged.emplace_back(*notice++);
        else
            merged.emplace_back(*line++);
    merged.insert(merged.end(), line, lines.end());
    merged.insert(merged.end(), notice, notices.end());
    return merged;
}

Segments tickerRuns(const Segments& line, std::string_view name, Color nameColor, std::string_view ellipsis)
{
    Segments runs{{Strprintf("%s: ", name), nameColor}};
    // Counts the bytes of the line only; the name in front is extra.
    std::size_t total = 0;
    for (const SegmentAndColor& run : line) {
        if (total + run.text.size() < kTickerBytes) {
            total += run.text.size();
            runs.push_back(run);
            continue;
        }
        // Cut at the last character that ends within the limit.
        std::string kept;
        // With 70 bytes used and characters of three bytes each, three more fit (79) and the
        // fourth (82) is dropped whole, so no character is split.
        for (const std::string& character : utilString::Utf8StringSplit(run.text)) {
            if (total + kept.size() + character.size() > kTickerBytes)
                break;
            kept += character;
        }
        runs.push_back({kept + " " + std::string(ellipsis), run.color});
        // Later runs are dropped, even short ones that would have fitted.
        break;
    }
    return runs;
}

bool canSend(std::string_view text, float cooling)
{
    return cooling <= 0 && std::ranges::any_of(text, [](char c) { return c != ' '; });
}

int coolingSeconds(float cooling)
{
    // Rounding up keeps the caption at 1 until the cooling is really over: 9.2 gives 10, and 0.1
    // gives 1.
    return static_cast<int>(std::ceil(cooling));
}

bool endsInOpenFaceCode(std::string_view text)
{
    // A shorter text would make the start position below wrap round.
    if (text.size() < 4)
        return false;
    const std::string_view tail = text.substr(text.size() - 4);
    return tail[0] == '[' && std::ranges::all_of(tail.substr(1), [](char c) { return c >= '0' && c <= '9'; });
}

bool faceFits(int characters, int limit)
{
    // With a limit of 60 a face fits behind 55 characters (59) but not behind 56 (60).
    return characters + kFaceLength < limit;
}

} // namespace wuxia::chatRules
