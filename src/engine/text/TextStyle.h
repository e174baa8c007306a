#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <string>

namespace wuxia {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    float size = 12;
    /// A width wraps the lines and a height drops those that do not fit; at 0 the text decides.
    Size box;
    HAlign align = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
    /// Points by which the outline reaches beyond the glyphs. It adds nothing to the text's size.
    float outline = 0;
    /// The node's colour multiplies both of these.
    Color fillColor = kWhite;
    Color outlineColor = kBlack;
    /// A font file. Empty or unknown names give the default font.
    std::string font;

    bool operator==(const TextStyle&) const = default;
};

} // namespace wuxia
