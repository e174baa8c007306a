/*
 * Keeps one Column record per name for the reader's whole life and reuses it from row to row.
 * moveTo() stores a row's attribute values and stamps their columns with the row number; the typed
 * readers go through ask() and trust a value only if its stamp is current. Both sides walk a chain
 * of remembered neighbours and fall back to a hash lookup when a guess is wrong. Numbers that do
 * not fit an int are clamped and counted on the way.
 */
#include "config/RowReader.h"

#include "base/Strings.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace wuxia {
namespace {

/// A number too large for the game's integers is held at the nearest that it has, and counted.
int narrowed(std::int64_t number, int& outOfRange)
{
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    if (number >= kLowest && number <= kHighest)
        return static_cast<int>(number);
    ++outOfRange;
    return static_cast<int>(std::clamp(number, kLowest, kHighest));
}

std::vector<int> splitIntegers(std::string_view text, std::string_view separator, int& outOfRange,
                               std::size_t width = 0)
{
    std::vector<int> numbers;
    // As utilString::Tokenize() cuts it, without a string for each piece.
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // An empty piece ends the list unless it is the first: "1,,3" gives one number, ",3" gives
        // two.
        if (piece.empty() && !numbers.empty())
            break;
        numbers.push_back(narrowed(utilString::ToInt64(piece), outOfRange));
        // The last piece has no separator after it, and removing more than is left would be
        // undefined.
        text.remove_prefix(std::min(piece.size() + separator.size(), text.size()));
    }
    // Pads with zeros but never cuts: with width 2, "7" gives 7 and 0, and an empty text gives two
    // zeros.
    numbers.resize(std::max(numbers.size(), width));
    return numbers;
}

/// Names are a few bytes long, which a loop compares sooner than a call of memcmp can start to.
[[gnu::always_inline]] inline bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    constexpr std::size_t kWord = 8;
    // Two compares of eight bytes cover any length from 8 to 16, overlapping in between: for 11
    // bytes they take 0 to 7 and 3 to 10.
    if (a.size() >= kWord && a.size() <= 2 * kWord)
        return std::memcmp(a.data(), b.data(), kWord) == 0 &&
               std::memcmp(&a[a.size() - kWord], &b[b.size() - kWord], kWord) == 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

/// Reads plain digits on the spot and leaves the rest to the general reader.
inline int toInteger(std::string_view text, int& outOfRange)
{
    // Nine digits reach at most 999999999, so the loop below cannot overflow an int; ten digits
    // could.
    constexpr std::size_t kSafeDigits = 9;
    if (text.size() > kSafeDigits)
        return narrowed(utilString::ToInt64(text), outOfRange);
    int number = 0;
    for (const char digit : text) {
        // A minus sign or any other character ends the short way, and the general reader starts
        // again from the whole text.
        if (digit < '0' || digit > '9')
            return narrowed(utilString::ToInt64(text), outOfRange);
        number = number * 10 + (digit - '0');
    }
    return number;
}

Point toPoint(std::string_view text, int& outOfRange)
{
    // The width of 2 makes both indexes valid even for an empty text.
    const std::vector<int> numbers = splitIntegers(text, ",", outOfRange, 2);
    return {numbers[0], numbers[1]};
}

} // namespace

void RowReader::moveTo(XmlNode item)
{
    // A new number makes all stored values stale at once, so none has to be cleared. The first row
    // is 1, which leaves 0 to mean "never found".
    ++m_row;
    // Questions start again at the head of the chain, so the first one of this row is guessed from
    // the first one of the last row.
    m_lastAsked = &m_start;
    item.listAttributes(m_attributes);
    Column* column = &m_start;
    for (const XmlAttribute& attribute : m_attributes) {
        column = &follow(column->nextInFile, attribute.name);
        // Stamps the column and takes the value only the first time, so the first of two
        // attributes with one name wins.
        if (std::exchange(column->row, m_row) != m_row)
            column->value = attribute.value;
    }
}

inline RowReader::Column& RowReader::follow(Column*& guess, std::string_view name)
{
    // The guess is a reference to the link in the previous column, so a wrong or null one is
    // corrected for the next row.
    if (!guess || !sameName(guess->name, name)) [[unlikely]]
        guess = &lookUp(name);
    return *guess;
}

RowReader::Column& RowReader::lookUp(std::string_view name)
{
    if (const auto known = m_byName.find(name); known != m_byName.end())
        return *known->second;
    // A deque does not move its elements when it grows at the end. The map's keys are views of
    // these names and the chains hold pointers to these columns, so a vector would break both.
    Column& column = m_columns.emplace_back(Column{.name = std::string(name)});
    m_byName.emplace(column.name, &column);
    return column;
}

inline RowReader::Column& RowReader::ask(std::string_view name)
{
    m_lastAsked = &follow(m_lastAsked->nextAsked, name);
    m_lastAsked->required = true;
    return *m_lastAsked;
}

std::string_view RowReader::value(std::string_view name, std::string_view fallback)
{
    const Column& column = ask(name);
    // The fallback is for an absent column; one that is present but empty gives an empty text.
    return column.row == m_row ? column.value : fallback;
}

int RowReader::integer(std::string_view name, int fallback)
{
    const Column& column = ask(name);
    // A column that is present but empty reads as 0 and not as the fallback.
    return column.row == m_row ? toInteger(column.value, m_outOfRange) : fallback;
}

int RowReader::optionalInteger(std::string_view name)
{
    const int number = integer(name);
    // integer() has just marked the column as required and left it in m_lastAsked, so the mark
    // must be taken back after the call.
    m_lastAsked->required = false;
    return number;
}

float RowReader::real(std::string_view name)
{
    return utilString::ToFloat(value(name));
}

std::string RowReader::text(std::string_view name, std::string_view fallback)
{
    return std::string(value(name, fallback));
}

std::vector<int> RowReader::integers(std::string_view name, std::string_view separator)
{
    return splitIntegers(value(name), separator, m_outOfRange);
}

std::vector<std::vector<int>> RowReader::groups(std::string_view name, std::string_view outer, std::string_view inner,
                                                std::size_t width)
{
    std::vector<std::vector<int>> result;
    for (const std::string& group : utilString::Tokenize(value(name), outer))
        result.push_back(splitIntegers(group, inner, m_outOfRange, width));
    return result;
}

std::vector<int> RowReader::groupHeads(std::string_view name, std::string_view separator)
{
    // A number ends at the first character that is no digit, so the rest of its group is never looked at.
    return integers(name, separator);
}

std::vector<Rewards> RowReader::rewards(std::string_view name)
{
    std::vector<Rewards> result;
    // The width of 3 fills short groups, so "2:15" is read with a count of 0.
    for (const std::vector<int>& numbers : groups(name, ";", ":", 3))
        result.push_back({static_cast<GoodsKind>(numbers[0]), numbers[1], numbers[2]});
    return result;
}

Point RowReader::point(std::string_view name)
{
    return toPoint(value(name), m_outOfRange);
}

Point RowReader::lastingPoint(std::string_view name)
{
    // Relies on value() leaving the asked column in m_lastAsked. The point is kept in the column,
    // which outlives the row; before any row has given one, it is a default Point.
    if (const std::string_view text = value(name); !text.empty())
        m_lastAsked->lastPoint = toPoint(text, m_outOfRange);
    return m_lastAsked->lastPoint;
}

std::vector<std::string> RowReader::columnsNeverFound() const
{
    std::vector<std::string> names;
    // Asking creates a column too, with row 0, so a name that no row has held still shows up here.
    for (const Column& column : m_columns)
        if (column.required && column.row == 0)
            names.push_back(column.name);
    return names;
}

} // namespace wuxia
