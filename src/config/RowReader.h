#pragma once

#include "base/Geometry.h"
#include "base/Goods.h"
#include "base/Xml.h"

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wuxia {

/// The name of a column with a number in it, such as "Good3_Num", made without allocating.
class Numbered {
public:
    /// The number lies between 0 and 99.
    Numbered(std::string_view prefix, int number, std::string_view suffix = {})
    {
        char* end = append(m_text.data(), prefix);
        if (number >= 10)
            *end++ = static_cast<char>('0' + number / 10);
        *end++ = static_cast<char>('0' + number % 10);
        m_size = static_cast<std::size_t>(append(end, suffix) - m_text.data());
    }

    operator std::string_view() const { return {m_text.data(), m_size}; }

private:
    static constexpr std::size_t kLongestAffix = 16;

    static char* append(char* to, std::string_view text)
    {
        for (const char letter : text.substr(0, kLongestAffix))
            *to++ = letter;
        return to;
    }

    std::array<char, 2 * kLongestAffix + 2> m_text;
    std::size_t m_size;
};

/// Reads the columns of one row after another. A missing column gives its fallback, and a list stops at its first
/// empty piece.
class RowReader {
public:
    /// The element's document must outlive the reader.
    void moveTo(XmlNode item);

    int integer(std::string_view name, int fallback = 0);
    /// For a column that a file may leave out altogether.
    int optionalInteger(std::string_view name);
    float real(std::string_view name);
    /// Lasts as long as the document.
    std::string_view value(std::string_view name, std::string_view fallback = {});
    std::string text(std::string_view name, std::string_view fallback = {});

    /// "1,2,3"
    std::vector<int> integers(std::string_view name, std::string_view separator = ",");
    /// "1:2;3:4". Each group has at least `width` numbers; missing ones are 0.
    std::vector<std::vector<int>> groups(std::string_view name, std::string_view outer, std::string_view inner,
                                         std::size_t width = 0);
    /// The first number of each group.
    std::vector<int> groupHeads(std::string_view name, std::string_view separator);
    /// "kind:id:count;kind:id:count"
    std::vector<Rewards> rewards(std::string_view name);
    /// "x,y"
    Point point(std::string_view name);
    /// As point(), but a row that leaves it empty takes that of the last row which had one.
    Point lastingPoint(std::string_view name);

    /// The results of read(1) to read(N).
    template <std::size_t N>
    static auto each(auto read)
    {
        std::array<decltype(read(1)), N> values;
        for (std::size_t i = 0; i < N; ++i)
            values[i] = read(static_cast<int>(i) + 1);
        return values;
    }

    /// The columns prefix1suffix to prefixNsuffix.
    template <std::size_t N>
    std::array<int, N> series(std::string_view prefix, std::string_view suffix = {})
    {
        return each<N>([&](int n) { return integer(Numbered(prefix, n, suffix)); });
    }

    /// Pairs of columns such as "Good1" and "Good1_Num".
    template <std::size_t N>
    std::array<RewardItem, N> items(std::string_view idPrefix, std::string_view countPrefix,
                                    std::string_view countSuffix = {})
    {
        return each<N>([&](int n) {
            return RewardItem{integer(Numbered(idPrefix, n)), integer(Numbered(countPrefix, n, countSuffix))};
        });
    }

    /// The columns that were asked for and that no row so far has had.
    std::vector<std::string> columnsNeverFound() const;
    /// How many numbers read so far did not fit an int; each reads as the nearest one that does.
    int numbersOutOfRange() const { return m_outOfRange; }

private:
    // Rows repeat one order of attributes and readers one order of questions, so each column remembers which came
    // after it the last time. A right guess costs one comparison.
    struct Column {
        std::string name;
        std::string_view value;
        int row = 0; ///< The last row that had it, from 1.
        bool required = false;
        Point lastPoint;
        Column* nextInFile = nullptr;
        Column* nextAsked = nullptr;
    };

    Column& follow(Column*& guess, std::string_view name);
    Column& lookUp(std::string_view name);
    Column& ask(std::string_view name);

    std::deque<Column> m_columns;
    std::unordered_map<std::string_view, Column*> m_byName;
    std::vector<XmlAttribute> m_attributes;
    Column m_start;
    Column* m_lastAsked = &m_start;
    int m_row = 0;
    int m_outOfRange = 0;
};

} // namespace wuxia
