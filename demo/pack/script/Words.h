#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia::demo {

using Words = std::vector<std::string>;

/// Splits at blanks. Double quotes protect blanks, and a lone "#" starts a comment.
Words splitWords(std::string_view line);

/// Splits at every separator, keeping empty pieces.
Words splitAt(std::string_view text, char separator);

/// The UTF-8 characters of a text, without variation selectors.
Words splitCharacters(std::string_view text);

/// One line for each choice of "{a,b}", "{a,1;b,2}" or "{01..12}". All braces of a line advance together, and
/// shorter lists start over.
Words expandBraces(std::string_view line);

/// A hash that is the same on every run and machine.
std::uint64_t hashOf(std::string_view text, std::uint64_t seed = 0xcbf29ce484222325);

} // namespace wuxia::demo
