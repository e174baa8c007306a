/*
 * Turns UTF-8 into placed letters: the text is decoded, cut into paragraphs at line feeds, wrapped
 * to the box width, trimmed to its height and then placed line by line from the top. Wrapping and
 * placing both measure through advanceOf, so a line's width agrees with where its letters land.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <utf8.h>

namespace wuxia {
namespace {

struct Line {
    // A view into the decoded string, which must outlive the line.
    std::u32string_view text;
    float width = 0;
};

bool isWordLetter(char32_t character)
{
    constexpr char32_t kEndOfLatin = 0x250;
    return character > U' ' && character < kEndOfLatin;
}

float advanceOf(char32_t character, Font& font, float size)
{
    return character < U' ' ? 0 : font.advance(character, size);
}

/// Takes from the front of a paragraph what fits the width, and at least one character.
Line takeLine(std::u32string_view& paragraph, Font& font, const TextStyle& style)
{
    Line line;
    Line toLastBreak;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        // Remembers the line as it stood before this character, so that a later overflow can fall
        // back to it.
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i]))
            toLastBreak = line;
        const float width = line.width + advanceOf(paragraph[i], font, style.size);
        if (style.box.width > 0 && width > style.box.width && i > 0) {
            if (!toLastBreak.text.empty())
                line = toLastBreak;
            break;
        }
        line = {paragraph.substr(0, i + 1), width};
    }
    // One space at the break is dropped: "ab cd" with room for two letters gives "ab" and "cd".
    paragraph.remove_prefix(line.text.size());
    if (paragraph.starts_with(U' '))
        paragraph.remove_prefix(1);
    return line;
}

std::vector<Line> breakLines(std::u32string_view text, Font& font, const TextStyle& style)
{
    std::vector<Line> lines;
    while (!text.empty()) {
        std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        // Runs once even for an empty paragraph, so "a\n\nb" gives three lines, while a final line
        // feed adds none.
        do
            lines.push_back(takeLine(paragraph, font, style));
        while (!paragraph.empty());
    }
    return lines;
}

/// The share of the spare room that goes before the text.
float leadingShare(auto alignment)
{
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<int>(alignment) * 0.5f;
}

} // namespace

bool mayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’";
    return !(isWordLetter(before) && isWordLetter(after)) && kNeverFirst.find(after) == kNeverFirst.npos;
}

TextLayout layOutText(std::string_view utf8, Font& font, const TextStyle& style)
{
    std::string valid;
    // Malformed bytes must be replaced first, because the unchecked decoder below does not
    // validate.
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid));
    std::u32string text;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(text));

    std::vector<Line> lines = breakLines(text, font, style);
    const float lineHeight = font.lineHeight(style.size);
    // A line that shows at least half is kept, and so is the first.
    while (style.box.height > 0 && lines.size() > 1 && (lines.size() - 0.5f) * lineHeight > style.box.height)
        lines.pop_back();

    Size needed{0, lines.size() * lineHeight};
    for (const Line& line : lines)
        needed.width = std::max(needed.width, line.width);
    TextLayout layout{.size = {style.box.width > 0 ? style.box.width : needed.width,
                               style.box.height > 0 ? style.box.height : needed.height},
                      .lineCount = static_cast<int>(lines.size())};

    layout.letters.reserve(text.size());
    // Negative when the last kept line sticks out of the box; centred text then overflows at both
    // ends.
    const float above = std::floor((layout.size.height - needed.height) * leadingShare(style.verticalAlign));
    float baseline = layout.size.height - above - font.ascent(style.size);
    for (const Line& line : lines) {
        float x = std::floor((layout.size.width - line.width) * leadingShare(style.align));
        for (const char32_t character : line.text) {
            if (character > U' ')
                layout.letters.push_back({character, {x, baseline}});
            x += advanceOf(character, font, style.size);
        }
        baseline -= lineHeight;
    }
    return layout;
}

Size measureText(std::string_view utf8, const TextStyle& style)
{
    return layOutText(utf8, *FontCache::instance()->get(style.font), style).size;
}

} // namespace wuxia
