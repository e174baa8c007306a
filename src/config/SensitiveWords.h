#pragma once

#include "config/Table.h"

#include <set>

namespace wuxia {

/// The words that names and chat must not hold.
class SensitiveWords : public TableOf<SensitiveWords> {
public:
    using Row = std::vector<std::string>;

    static constexpr std::string_view kPath = "config/SensitiveWords.xml";
    static constexpr bool kOptional = true;
    static Row read(RowReader& row);
    void insert(Row&& words);

    /// Whether the text holds a forbidden word. With replace, each of its characters becomes a "*". The server can
    /// switch the filter off: pass the player's word-filter flag.
    bool CheckSensitiveWords(std::string& text, bool replace, bool filterOn) const;

private:
    std::size_t matchAt(const std::vector<std::string>& characters, std::size_t first) const;

    std::set<std::string> m_words;
};

} // namespace wuxia
