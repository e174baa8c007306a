#pragma once

#include "data/social/ChatManager.h"
#include "toolkit/text/RunLayout.h"

#include <variant>

/// What the chat screens decide from plain values: colours, dates, the order of a rebuilt world view, the ticker's
/// cut and the send button.
namespace wuxia::chatRules {

inline constexpr int kInputLimit = 60;
inline constexpr float kSendCooling = 10;
/// The ticker shows this many bytes of a line at most.
inline constexpr std::size_t kTickerBytes = 80;
/// The length that a face code adds to the input.
inline constexpr int kFaceLength = 4;

/// The text of a player line, with its forbidden words starred; white, or gold for a VIP.
Segments lineRuns(std::string text, int vipLevel, bool filterOn);
/// A private or world line's colour.
Color lineColor(int vipLevel);

/// The last time of a view that shows no line yet.
inline constexpr std::int64_t kNoLineShown = 0;
/// A date line goes before the first line of a view, and before a line whose date (server local time) differs from
/// that of the last one shown.
bool needsDateLine(std::int64_t lastTime, std::int64_t time);
/// "year-month-day" of a server time.
std::string dateText(std::int64_t time);

/// The world view rebuilt from the stored lines and notices: by time, a player line first among equals.
using WorldEntry = std::variant<PlayerMsg, SystemMsg>;
std::vector<WorldEntry> mergeWorld(const std::vector<PlayerMsg>& lines, const std::vector<SystemMsg>& notices);

/// The ticker's runs: the name, then the line's runs up to kTickerBytes, cut whole by characters and ended by
/// " " and the ellipsis text.
Segments tickerRuns(const Segments& line, std::string_view name, Color nameColor, std::string_view ellipsis);

/// The send button: a line that holds more than blanks, once the cooling is over.
bool canSend(std::string_view text, float cooling);
/// The send button's caption during the cooling: whole seconds rounded up.
int coolingSeconds(float cooling);
/// Whether the text ends in "[" and three digits: a face code that lost its "]".
bool endsInOpenFaceCode(std::string_view text);
/// Whether a face still fits into an input of that length.
bool faceFits(int characters, int limit);

} // namespace wuxia::chatRules
