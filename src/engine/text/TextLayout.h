#pragma once

#include "engine/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace wuxia {

class Font;

/// Where the characters of a text stand.
struct TextLayout {
    struct Letter {
        char32_t character;
        Point pen; ///< On the baseline, from the bottom-left corner.
    };

    std::vector<Letter> letters;
    Size size;
    int lineCount = 0;
};

/// Whether a line may end between these two: between any two Chinese characters, but never inside a run of digits
/// or a Latin word, nor before closing punctuation.
bool mayBreakBetween(char32_t before, char32_t after);

/// Lines end at "\n" and, in a box, where `mayBreakBetween` allows.
TextLayout layOutText(std::string_view utf8, Font& font, const TextStyle& style);

/// The size of a label with that text. Trailing blanks count; an empty text has no size.
Size measureText(std::string_view utf8, const TextStyle& style);
inline Size measureText(std::string_view utf8, float fontSize)
{
    return measureText(utf8, TextStyle{.size = fontSize});
}

} // namespace wuxia
