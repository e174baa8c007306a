/*
 * Changes an outlined label's look by copying its current style, replacing the fields in question
 * and setting the whole style again, which keeps the rest, such as size and outline width.
 */
#include "toolkit/text/StrokeLabel.h"

namespace wuxia {

StrokeLabel::StrokeLabel(std::string_view text, float fontSize, Color textColor, float outlineSize, Color outlineColor)
    : Label(text, {.size = fontSize, .outline = outlineSize, .fillColor = textColor, .outlineColor = outlineColor})
{}

// Sets the two colours within the style; the inherited setColor with one colour sets the node's
// tint.
void StrokeLabel::setColor(Color textColor, Color outlineColor)
{
    TextStyle style = getStyle();
    style.fillColor = textColor;
    style.outlineColor = outlineColor;
    setStyle(std::move(style));
}

void StrokeLabel::setFontName(std::string_view font)
{
    TextStyle style = getStyle();
    style.font = font;
    setStyle(std::move(style));
}

StrokeLabel* strokeLabel(std::string_view text, float fontSize, Color textColor, float outlineSize, Color outlineColor)
{
    return create<StrokeLabel>(text, fontSize, textColor, outlineSize, outlineColor);
}

} // namespace wuxia
