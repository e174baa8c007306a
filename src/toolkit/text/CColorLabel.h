#pragma once

#include "engine/graph/Node.h"
#include "toolkit/text/RunLayout.h"

namespace wuxia {

/// A text with colour codes, "white#ff0000red", that hangs below and to the right of its position.
/// The node itself has no size; see getLabelSize.
class CColorLabel : public Node {
public:
    /// A line width of 0 never wraps; a line height of 0 is 30.
    CColorLabel(std::string_view text, float fontSize, float lineWidth = 0, float lineHeight = 0,
                std::string_view colorFlag = "#");

    const std::string& getString() const { return m_text; }
    void setString(std::string_view text);
    void setFontSize(float size);
    float getLineWidth() const { return m_lineWidth; }
    void setLineWidth(float width);
    float getLineHeight() const { return m_lineHeight; }
    void setLineHeight(float height);
    const std::string& getColorFlag() const { return m_colorFlag; }
    void setColorFlag(std::string_view flag);

    int getLineNum() const { return m_lineCount; }
    /// With more than one line, as wide as the line width.
    Size getLabelSize() const { return m_labelSize; }

    /// The runs of a text. A flag without six hexadecimal digits behind it is plain text.
    static Segments getColorString(std::string_view text, std::string_view flag = "#");
    /// The six digits that follow the flag.
    static std::string colorByteToString(Color color);
    /// Empty unless the whole text is hexadecimal digits.
    static std::optional<unsigned> getByte(std::string_view digits);

private:
    template <class Field, class Value>
    void change(Field& field, const Value& value);
    void updateLabel();

    std::string m_text;
    std::string m_colorFlag;
    float m_fontSize;
    float m_lineWidth;
    float m_lineHeight;
    int m_lineCount = 1;
    Size m_labelSize;
};

} // namespace wuxia
