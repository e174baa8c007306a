/*
 * Declares a label with an outline and a set of setters that forward to Label. Label sets some
 * properties in pairs, such as both alignments or outline width and colour, so a setter for one
 * half passes the current other half along from getStyle.
 */
#pragma once

#include "engine/text/Label.h"

namespace wuxia {

/// An outlined label. Text and outline have a colour each; the node's own colour tints both.
class StrokeLabel : public Label {
public:
    StrokeLabel(std::string_view text, float fontSize, Color textColor = kWhite, float outlineSize = 1,
                Color outlineColor = kBlack);

    void setString(std::string_view text) { setText(text); }
    using Label::setColor;
    void setColor(Color textColor, Color outlineColor);
    // Goes through the setColor with two colours, so the node's tint stays as it is.
    void setForegroundColor(Color color) { setColor(color, getStyle().outlineColor); }
    void setOutLineColor(Color color) { setColor(getStyle().fillColor, color); }
    void SetOutlineSize(float points) { setOutline(points, getStyle().outlineColor); }

    void setDimensions(Size box) { setBox(box); }
    void setHorizontalAlignment(HAlign align) { setAlignment(align, getStyle().verticalAlign); }
    void setVerticalAlignment(VAlign align) { setAlignment(getStyle().align, align); }
    void setFontName(std::string_view font);
};

StrokeLabel* strokeLabel(std::string_view text, float fontSize, Color textColor = kWhite, float outlineSize = 1,
                         Color outlineColor = kBlack);

} // namespace wuxia
