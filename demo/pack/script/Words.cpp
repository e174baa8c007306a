/*
 * Cuts text into words, pieces and characters, and multiplies lines that hold braces. The
 * functions share no state and return new strings. expandBraces asks choicesOf for the list behind
 * each pair of braces, and choicesOf falls back on splitAt when there is no range.
 */
#include "demo/pack/script/Words.h"

#include <fmt/format.h>

#include <algorithm>

namespace wuxia::demo {

namespace {

Words choicesOf(const std::string& list)
{
    // The place of the dots is also the length of the first number, so "01..12" pads to two digits
    // and "1..12" does not.
    const size_t dots = list.find("..");
    if (dots == std::string::npos)
        return splitAt(list, list.find(';') == std::string::npos ? ',' : ';');
    Words numbers;
    for (int number = std::atoi(list.c_str()); number <= std::atoi(list.c_str() + dots + 2); ++number)
        numbers.push_back(fmt::format("{:0{}}", number, dots));
    // A range that runs backwards, such as "5..1", stays as one choice. The list is thus never
    // empty, and expandBraces can take a remainder by its size.
    return numbers.empty() ? Words{list} : numbers;
}

} // namespace

Words splitWords(std::string_view line)
{
    Words words;
    for (size_t at = line.find_first_not_of(' '); at < line.size(); at = line.find_first_not_of(' ', at)) {
        // The blank is part of the test, so a word like "#fff" is kept.
        if (line.substr(at, 2) == "# ")
            break;
        // Added before any letter is read, so a bare pair of quotes gives an empty word.
        std::string& word = words.emplace_back();
        for (bool quoted = false; at < line.size() && (quoted || line[at] != ' '); ++at) {
            if (line[at] == '"')
                quoted = !quoted;
            else
                word += line[at];
        }
    }
    return words;
}

Words splitAt(std::string_view text, char separator)
{
    Words pieces(1);
    for (char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

Words splitCharacters(std::string_view text)
{
    Words characters;
    for (char byte : text) {
        if ((byte & 0xc0) != 0x80 || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    std::erase(characters, "\uFE0F");
    return characters;
}

Words expandBraces(std::string_view line)
{
    std::vector<Words> pieces;
    size_t count = 1;
    for (size_t open, close; (close = line.find('}', open = line.find('{'))) != std::string_view::npos;) {
        pieces.push_back({std::string(line.substr(0, open))});
        pieces.push_back(choicesOf(std::string(line.substr(open + 1, close - open - 1))));
        count = std::max(count, pieces.back().size());
        line.remove_prefix(close + 1);
    }
    pieces.push_back({std::string(line)});

    Words lines(count);
    // "{a,b}{1..3}" gives "a1", "b2" and "a3".
    for (size_t index = 0; index < count; ++index)
        for (const Words& choices : pieces)
            lines[index] += choices[index % choices.size()];
    return lines;
}

std::uint64_t hashOf(std::string_view text, std::uint64_t seed)
{
    // Unsigned, because the sign of a plain char differs between machines.
    for (unsigned char byte : text)
        seed = (seed ^ byte) * 0x100000001b3;
    return seed;
}

} // namespace wuxia::demo
