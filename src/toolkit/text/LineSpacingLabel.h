#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace wuxia {

/// Left-aligned wrapped text with a fixed distance between its lines. It hangs below and to the right of its position.
class LineSpacingLabel : public Layer {
public:
    LineSpacingLabel(std::string_view text, float fontSize, float lineDistance, Color color, float width);

    const std::string& getString() const { return m_text; }
    void setString(std::string_view text);

private:
    void updateContent();

    std::string m_text;
    float m_fontSize;
    float m_lineDistance;
    float m_width;
};

} // namespace wuxia
