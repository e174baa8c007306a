#pragma once

#include "engine/assets/SpriteFrame.h"
#include "engine/graph/Node.h"

namespace wuxia {

/// Shows a picture at its own size, anchored at the centre: `create<Sprite>("head/7.png")`.
/// An empty sprite draws nothing, even when it is given a size.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});

    const Picture& getPicture() const { return m_picture; }
    /// Takes the picture's size too.
    void setPicture(Picture picture);

    /// The rectangle of the texture that shows (see SpriteFrame::rect). Setting it sets the size too.
    Rect getTextureRect() const { return m_picture ? m_picture->rect : Rect{}; }
    void setTextureRect(const Rect& rect) { setPicture(m_picture.withRect(rect)); }

    /// Mirrors the picture within its box; children and the anchor stay as they are.
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }
    void setFlipX(bool flipped) { m_flipX = flipped; }
    void setFlipY(bool flipped) { m_flipY = flipped; }

    void setBlend(Blend blend) { m_blend = blend; }
    /// Null brings the usual drawing back. A sprite with a shader takes a draw call of its own.
    void setShader(ShaderPtr shader) { m_shader = std::move(shader); }

    std::string_view shownPicture() const override { return m_picture.name(); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Picture m_picture;
    Quad m_quad;
    ShaderPtr m_shader;
    Blend m_blend = Blend::Normal;
    bool m_flipX = false;
    bool m_flipY = false;
};

/// A group of sprites of one picture. The renderer batches by itself, so this only saves naming the picture again
/// and passes grey mode on.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(Picture picture) : m_picture(std::move(picture)) {}

    const Picture& getPicture() const { return m_picture; }
    Sprite* addSprite();
    void setGray(bool gray) override;

private:
    Picture m_picture;
};

} // namespace wuxia
