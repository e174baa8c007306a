#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/graph/Node.h"

namespace wuxia {

/// A line of characters cut from a strip of equal cells, which stand for consecutive codes from `firstCharacter` on,
/// row by row from the top. Anchored at (0, 0). A character without a cell leaves a gap.
class DigitLabel : public Node {
public:
    DigitLabel(std::string_view text, Picture strip, Size cell, char firstCharacter = '0');

    const std::string& getText() const { return m_text; }
    void setText(std::string_view text);

    std::string_view shownText() const override { return m_text; }
    std::string_view shownPicture() const override { return m_strip.name(); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    std::string m_text;
    Picture m_strip;
    Size m_cell;
    unsigned char m_firstCharacter;
};

} // namespace wuxia
