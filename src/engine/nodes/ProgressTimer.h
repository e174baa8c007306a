#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/graph/Node.h"

namespace wuxia {

/// Shows a share of a picture; anchored at the centre. It starts at 0 %, as a bar that fills from left to right.
class ProgressTimer : public Node {
public:
    enum class Type {
        Bar,   ///< Grows from the midpoint along the axes of the change rate.
        Radial ///< Sweeps clockwise round the picture's centre from twelve o'clock.
    };

    explicit ProgressTimer(Picture picture, Type type = Type::Bar);

    void setPicture(Picture picture);

    /// Kept within 0 to 100.
    float getPercentage() const { return m_percentage; }
    void setPercentage(float percentage);

    /// In fractions of the size: kLeft fills from the left end, kRight from the right.
    void setMidpoint(Point midpoint) { m_midpoint = midpoint; }
    /// 1 on an axis along which the bar grows, 0 on one that always shows whole.
    void setBarChangeRate(Point rate) { m_changeRate = rate; }
    /// Mirrors the picture, not the direction in which a bar fills.
    void setFlipX(bool flipped) { m_flipX = flipped; }
    /// Makes a radial timer sweep anticlockwise.
    void setReversed(bool reversed) { m_reversed = reversed; }

    std::string_view shownPicture() const override { return m_picture.name(); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void drawBar(Renderer& renderer, const Paint& paint, const Affine& toWorld) const;
    void drawRadial(Renderer& renderer, const Paint& paint, const Affine& toWorld) const;

    Picture m_picture;
    Type m_type;
    float m_percentage = 0;
    Point m_midpoint = kLeft;
    Point m_changeRate{1, 0};
    bool m_flipX = false;
    bool m_reversed = false;
};

} // namespace wuxia
