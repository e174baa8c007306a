#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

/// A layer filled with its colour; window-sized unless given a size.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kBlack, std::uint8_t opacity = 0);
    ColorLayer(Color color, std::uint8_t opacity, Size size);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
};

} // namespace wuxia
