#pragma once

#include "engine/text/Label.h"

namespace wuxia {

/// A label that shows only through a band, which sweeps across it again and again.
class LightLabel : public Label {
public:
    LightLabel(std::string_view text, float fontSize);

    void update(float dt) override;

protected:
    void drawTree(Renderer& renderer, const Affine& toWorld) override;

private:
    float m_offset = 0;
    bool m_resting = false;
};

/// A dark text with a band of light sweeping across it.
class RollingLightLabel : public Node {
public:
    RollingLightLabel(std::string_view text, float fontSize);
};

} // namespace wuxia
