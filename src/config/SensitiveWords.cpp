/*
 * Loads forbidden words into an ordered set and looks for them in a text. The check goes through
 * the text character by character; matchAt() grows a candidate from each position and uses the
 * set's order to give up early.
 */
#include "config/SensitiveWords.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/RowReader.h"

namespace wuxia {

SensitiveWords::Row SensitiveWords::read(RowReader& row)
{
    return utilString::Tokenize(row.text("ItemWords"), ",");
}

void SensitiveWords::insert(Row&& words)
{
    for (const std::string& word : words) {
        std::string whole;
        // Words pass through the same splitter as the checked text, so both are built from the
        // same pieces.
        for (const std::string& character : utilString::Utf8StringSplit(word))
            whole += character;
        if (check(!whole.empty(), "SensitiveWords"))
            m_words.insert(std::move(whole));
    }
}

/// The number of characters of the shortest word that starts there, or 0.
std::size_t SensitiveWords::matchAt(const std::vector<std::string>& characters, std::size_t first) const
{
    std::string candidate;
    for (std::size_t last = first; last < characters.size(); ++last) {
        candidate += characters[last];
        // If any word begins with the candidate, the first one not less than it does, so a single
        // lookup decides whether to go on.
        const auto word = m_words.lower_bound(candidate);
        if (word == m_words.end() || !word->starts_with(candidate))
            break;
        // The shortest word wins: with "ab" and "abc" listed, "abcd" becomes "**cd".
        if (*word == candidate)
            return last - first + 1;
    }
    return 0;
}

bool SensitiveWords::CheckSensitiveWords(std::string& text, bool replace, bool filterOn) const
{
    if (!filterOn)
        return false;
    const std::vector<std::string> characters = utilString::Utf8StringSplit(text);
    std::string masked;
    bool found = false;
    for (std::size_t at = 0; at < characters.size();) {
        if (const std::size_t length = matchAt(characters, at)) {
            found = true;
            masked.append(length, '*');
            at += length;
        } else {
            masked += characters[at++];
        }
    }
    // Without a hit, or without replace, the caller's text stays as it was.
    if (found && replace)
        text = std::move(masked);
    return found;
}

} // namespace wuxia
