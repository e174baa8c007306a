/*
 * Lays text out once per change and draws it from glyph images that it looks up in the font as
 * letters come into view. Changes to text, font, size, box or alignment go through layOut, which
 * empties m_glyphs, while draw refills that list with blank slots when it is empty or the pixel
 * scale has changed. drawPass then fills the slots and sends the quads.
 */
#include "engine/text/Label.h"

#include "engine/nodes/NodePaint.h"
#include "engine/text/Font.h"

namespace wuxia {

Label::Label(std::string_view text, TextStyle style) : m_text(text), m_style(std::move(style))
{
    setAnchor(kCenter);
    layOut();
}

void Label::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

void Label::setStyle(TextStyle style)
{
    if (style == m_style)
        return;
    m_style = std::move(style);
    layOut();
}

void Label::setFontSize(float size)
{
    if (std::exchange(m_style.size, size) != size)
        layOut();
}

void Label::setBox(Size box)
{
    if (std::exchange(m_style.box, box) != box)
        layOut();
}

void Label::setAlignment(HAlign align, VAlign verticalAlign)
{
    if (align == m_style.align && verticalAlign == m_style.verticalAlign)
        return;
    m_style.align = align;
    m_style.verticalAlign = verticalAlign;
    layOut();
}

void Label::setOutline(float points, Color color)
{
    m_style.outlineColor = color;
    // A new thickness needs new glyph images but no new layout; a new colour is simply read at the
    // next drawing.
    if (std::exchange(m_style.outline, points) != points) {
        m_glyphs.clear();
        prepareGlyphs();
    }
}

void Label::layOut()
{
    m_font = FontCache::instance()->get(m_style.font);
    m_layout = layOutText(m_text, *m_font, m_style);
    // These pointers belong to the previous font and letters, and draw takes an empty list as the
    // sign to start again.
    m_glyphs.clear();
    setContentSize(m_layout.size);
    prepareGlyphs();
}

void Label::prepareGlyphs()
{
    // At the scale at which labels were drawn last: a label that shows, shows mostly at it.
    const float scale = FontCache::instance()->pixelScale();
    // The scale is 0 until a label has been drawn; draw then looks the glyphs up itself.
    if (scale <= 0 || m_layout.letters.empty())
        return;
    std::u32string characters;
    characters.reserve(m_layout.letters.size());
    for (const TextLayout::Letter& letter : m_layout.letters)
        characters.push_back(letter.character);
    // In the order in which they are drawn.
    if (m_style.outline > 0)
        m_font->prepare(characters, m_style.size * scale, m_style.outline * scale);
    m_font->prepare(characters, m_style.size * scale, 0);
}

void Label::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!renderer.isRasterising())
        return;
    if (const float scale = renderer.pixelScale().y; m_glyphs.empty() || scale != m_glyphScale) {
        m_glyphs.assign(m_layout.letters.size(), {});
        m_glyphScale = scale;
        FontCache::instance()->setPixelScale(scale);
    }
    // All outlines first, so that none covers the neighbouring letter.
    if (m_style.outline > 0)
        drawPass(renderer, toWorld, true);
    drawPass(renderer, toWorld, false);
}

void Label::drawPass(Renderer& renderer, const Affine& toWorld, bool outline)
{
    Paint paint = paintOf(*this);
    paint.color = tinted(paint.color, outline ? m_style.outlineColor : m_style.fillColor);

    // Glyphs are measured in pixels. Unless the label is scaled or turned, they are also put on whole ones.
    const Point pixels = renderer.pixelScale();
    const bool snaps = toWorld.a == 1 && toWorld.d == 1 && toWorld.b == 0 && toWorld.c == 0;
    const Affine fromPixels = Affine::scaling(1 / pixels.x, 1 / pixels.y);
    const Affine glyphsToWorld = snaps ? fromPixels : toWorld * fromPixels;
    // When snapping, the translation is rounded here and left out of glyphsToWorld: 10.3 points at
    // 2 pixels a point become 21 pixels, drawn at 10.5.
    const Point origin = snaps ? Point{std::round(toWorld.tx * pixels.x), std::round(toWorld.ty * pixels.y)} : Point{};

    // The inverse brings the clip into the label's own space, where pens are measured.
    const Rect clip = toWorld.inverse().bounds(renderer.clipBounds());
    // A pen can lie outside the clip while its glyph reaches in, so size 20 with outline 2 widens
    // the clip by 42 on each side.
    const float reach = 2 * m_style.size + m_style.outline;
    const Rect nearClip{clip.x - reach, clip.y - reach, clip.width + 2 * reach, clip.height + 2 * reach};

    for (std::size_t i = 0; i < m_glyphs.size(); ++i) {
        const auto [character, pen] = m_layout.letters[i];
        if (!nearClip.contains(pen))
            continue;
        // A reference, so the lookup below is kept in the slot for later drawings.
        const Glyph*& glyph = outline ? m_glyphs[i].outline : m_glyphs[i].fill;
        if (!glyph)
            glyph =
                &m_font->glyph(character, m_style.size * m_glyphScale, outline ? m_style.outline * m_glyphScale : 0);
        paint.texture = glyph->texture.get();
        if (!paint.texture)
            continue;
        const Point corner = origin + Point{std::round(pen.x * pixels.x), std::round(pen.y * pixels.y)} + glyph->offset;
        renderer.drawQuad(paint, glyphsToWorld, {{corner, paint.texture->size()}, paint.texture->bounds()});
    }
}

} // namespace wuxia
