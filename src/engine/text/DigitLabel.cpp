/*
 * Draws text as quads cut from a strip of cells; setText fixes the width, draw finds each
 * character's cell.
 */
#include "engine/text/DigitLabel.h"

#include "engine/nodes/NodePaint.h"

namespace wuxia {

DigitLabel::DigitLabel(std::string_view text, Picture strip, Size cell, char firstCharacter)
    : m_strip(std::move(strip)), m_cell(cell), m_firstCharacter(firstCharacter)
{
    setText(text);
}

void DigitLabel::setText(std::string_view text)
{
    m_text = text;
    setContentSize({m_cell.width * m_text.size(), m_cell.height});
}

void DigitLabel::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!m_strip || m_cell.empty())
        return;
    const Size strip = m_strip.size();
    // At least one column keeps the division below from failing when the strip is narrower than a
    // cell.
    const int columns = std::max(1, static_cast<int>(strip.width / m_cell.width));
    const Paint paint = paintOf(*this, m_strip->texture.get());
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        const int index = static_cast<unsigned char>(m_text[i]) - m_firstCharacter;
        if (index < 0)
            continue;
        // Here y counts upward while rows count downward: index 7 in 5 columns of 10 by 20 cells,
        // strip height 40, gives (20, 0).
        const Point cell{index % columns * m_cell.width, strip.height - (index / columns + 1) * m_cell.height};
        renderer.drawQuad(paint, toWorld, m_strip->quad({cell, m_cell}, {Point{i * m_cell.width, 0}, m_cell}));
    }
}

} // namespace wuxia
