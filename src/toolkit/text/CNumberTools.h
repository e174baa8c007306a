#pragma once

#include "engine/nodes/Sprite.h"

#include <cstdint>

namespace wuxia {

enum class NUMBER_ALIGNMENT { Left, Center, Right };

/// An integer in glyphs cut from a strip of thirteen cells: the digits, "+", "-" and ".". It counts as showing 0 from
/// the start, so a first value of 0 draws nothing.
class CNumberTools : public Node {
public:
    CNumberTools(std::int64_t value, Picture strip, NUMBER_ALIGNMENT alignment = NUMBER_ALIGNMENT::Left,
                 float spacing = 0);

    void SetAlignment(NUMBER_ALIGNMENT alignment);
    /// Setting the same value again is free.
    void SetValue(std::int64_t value, bool withPlus = false);

private:
    /// The glyph of a digit, and of a sign or the point; null for any other character.
    Sprite* IsNumber(char character) const;
    Sprite* IsSigned(char character) const;
    Sprite* glyph(std::size_t cell) const;

    std::int64_t m_value = 0;
    Picture m_strip;
    float m_spacing;
};

} // namespace wuxia
