/*
 * Wraps a text with layOutRuns and gives each piece a child label of its own, placed by line
 * number times the fixed distance. A changed text rebuilds all the children.
 */
#include "toolkit/text/LineSpacingLabel.h"

#include "toolkit/Layout.h"
#include "toolkit/text/RunLayout.h"

namespace wuxia {

LineSpacingLabel::LineSpacingLabel(std::string_view text, float fontSize, float lineDistance, Color color, float width)
    : m_text(text), m_fontSize(fontSize), m_lineDistance(lineDistance), m_width(width)
{
    setColor(color);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    updateContent();
}

void LineSpacingLabel::setString(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateContent();
}

void LineSpacingLabel::updateContent()
{
    removeAllChildren();
    const RunLayout layout =
        layOutRuns(Segments{{m_text}}, {.fontSize = m_fontSize, .width = m_width, .breaksAnywhere = true});
    for (const RunLayout::Piece& piece : layout.pieces)
        add(label(piece.text, m_fontSize), {.at = {0, -piece.line * m_lineDistance}, .anchor = kTopLeft});
    // Blank lines have no piece but count here: "a\n\nb" at a distance of 30 is 90 high, with b at
    // -60.
    setContentSize({m_width, layout.lineCount() * m_lineDistance});
}

} // namespace wuxia
