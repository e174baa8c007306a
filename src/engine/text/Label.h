#pragma once

#include "engine/graph/Node.h"
#include "engine/text/TextLayout.h"

namespace wuxia {

struct Glyph;

/// Text drawn glyph by glyph, crisp at any view scale; anchored at the centre. Its content size follows its text at
/// once, and setting what is already set costs nothing.
class Label : public Node {
public:
    Label(std::string_view text, float fontSize) : Label(text, TextStyle{.size = fontSize}) {}
    explicit Label(std::string_view text = {}, TextStyle style = {});

    const std::string& getText() const { return m_text; }
    virtual void setText(std::string_view text);

    const TextStyle& getStyle() const { return m_style; }
    void setStyle(TextStyle style);
    float getFontSize() const { return m_style.size; }
    void setFontSize(float size);
    /// See TextStyle for these.
    void setBox(Size box);
    void setAlignment(HAlign align, VAlign verticalAlign = VAlign::Top);
    void setOutline(float points, Color color = kBlack);

    int lineCount() const { return m_layout.lineCount; }

    std::string_view shownText() const override { return m_text; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct LetterGlyphs {
        const Glyph* outline = nullptr;
        const Glyph* fill = nullptr;
    };

    void layOut();
    /// Has its glyphs rendered ahead, off the main thread, for its first drawing.
    void prepareGlyphs();
    void drawPass(Renderer& renderer, const Affine& toWorld, bool outline);

    std::string m_text;
    TextStyle m_style;
    std::shared_ptr<Font> m_font;
    TextLayout m_layout;
    /// One for each letter, looked up when it first shows, at m_glyphScale pixels a point.
    std::vector<LetterGlyphs> m_glyphs;
    float m_glyphScale = 0;
};

} // namespace wuxia
